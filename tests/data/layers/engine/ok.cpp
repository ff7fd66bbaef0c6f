// Package and standard headers in angle brackets are not layers of ours.
#include <SDL2/SDL.h>
#include <string>
