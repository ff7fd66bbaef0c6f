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

// Pixels near `colour` in the rectangle [x0, x1) × [y0, y1).
inline int Ink(const std::vector<Rgb>& pixels, int width, Rgb colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Distance(pixels[static_cast<size_t>(y * width + x)], colour) < 60 ? 1 : 0;
    return n;
}

// Ink in a band `margin` pixels wide around the rectangle: a text that spilled out of its box.
inline int InkAround(const std::vector<Rgb>& pixels, int width, Rgb colour, int x0, int y0, int x1, int y1, int margin) {
    return Ink(pixels, width, colour, x0 - margin, y0 - margin, x1 + margin, y1 + margin) - Ink(pixels, width, colour, x0, y0, x1, y1);
}
