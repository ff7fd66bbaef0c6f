#pragma once
// Textures for image files. An SVG is rasterised at the size it is drawn, rounded up to one of four
// steps per doubling, and each size is kept; a PNG is loaded once. A missing or broken file is
// logged once and drawn as nothing.

#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.h"

namespace sdl {

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture for an image drawn `drawn` pixels wide and high; null when it cannot be loaded.
    SDL_Texture* Get(const std::string& file, engine::Vec2 drawn);
    // Rasters made so far (all files, all sizes).
    int RasterCount() const;
    // Drops every texture; files are read again at their next use.
    void Clear();

    // The raster width an SVG drawn `pixels` wide gets: the next of 2^(k/4), at least 8, at most 4096.
    static int SizeStep(float pixels);

private:
    struct Raster {
        int width;
        SDL_Texture* texture;
    };
    struct Entry {
        bool svg = false;
        bool broken = false;
        engine::Vec2 nativeSize;   // SVG: its own size, for the proportions
        std::string svgText;       // SVG: the document, rasterised again for each new size
        std::vector<Raster> rasters;
    };
    Entry& Open(const std::string& file);
    SDL_Texture* Rasterise(const std::string& file, Entry& entry, int width);
    SDL_Texture* Upload(const std::string& file, SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace sdl
