#pragma once
// The pixels of a screenshot, for tests that check what a screen shows.

#include <SDL2/SDL_image.h>

#include <cmath>
#include <filesystem>
#include <vector>

struct Rgb {
    int r, g, b;
};

inline double Distance(Rgb a, Rgb b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

// The RGB pixels of a PNG, row by row; empty when it cannot be read.
inline std::vector<Rgb> ReadPng(const std::filesystem::path& file, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return {};
    width = s->w;
    height = s->h;
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            pixels.push_back({static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)});
        }
    SDL_FreeSurface(s);
    return pixels;
}

