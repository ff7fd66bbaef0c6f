#pragma once
// Textures for image files. An SVG is rasterised at the size it is drawn, rounded up to one of four
// steps per doubling, and each size is kept; a PNG is loaded once. A missing or broken file is
// logged once and drawn as nothing. The rasters are bounded in bytes: past the budget the least
// recently drawn go first, and after a level unloads every raster its first frame does not draw. A
// picture with no see-through pixels gets a texture that does not blend (SDL_BLENDMODE_NONE), which
// the renderer turns back on only while it draws it faded.

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace sdl {

// A picture a frame is about to draw, and the size it is drawn at in pixels.
struct ImageRequest {
    const std::string* file;
    engine::Vec2 drawn;
};

class ImageCache {
public:
    // Raster bytes kept by default: the menu, the popups and the largest level fit with room.
    static constexpr int64_t kDefaultBudget = 96ll << 20;

    explicit ImageCache(SDL_Renderer* renderer, int64_t budgetBytes = kDefaultBudget) : renderer_(renderer), budget_(budgetBytes) {}
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture for an image drawn `drawn` pixels wide and high; null when it cannot be loaded.
    // It stays valid until the next EndFrame.
    SDL_Texture* Get(const std::string& file, engine::Vec2 drawn);
    // Makes the rasters these pictures lack side by side on worker threads, so that a frame which
    // first shows many pictures waits for the slowest of them rather than for their sum.
    void Prepare(const std::vector<ImageRequest>& requests);
    // Ends a frame's drawing: frees rasters past the budget, least recently drawn first, or with
    // `releaseUndrawn` every raster this frame did not draw. What this frame drew is always kept.
    void EndFrame(bool releaseUndrawn);
    // Rasters kept now (all files, all sizes).
    int RasterCount() const;
    // Bytes of pixels the kept rasters hold.
    int64_t Bytes() const { return bytes_; }
    // Drops every texture; files are read again at their next use.
    void Clear();
    // Bytes of pixels freed since the last call.
    int64_t TakeFreedBytes() { return std::exchange(freed_, 0); }

    // The raster width an SVG drawn `pixels` wide gets: the next of 2^(k/4), at least 8, at most 4096.
    static int SizeStep(float pixels);

private:
    struct Raster {
        int width;
        int64_t bytes;
        uint64_t lastDrawn;  // the frame that last drew it
        SDL_Texture* texture;
    };
    struct Entry {
        bool svg = false;
        bool broken = false;
        engine::Vec2 nativeSize;  // SVG: its own size, for the proportions
        std::string svgText;      // SVG: the document, rasterised again for each new size
        std::vector<Raster> rasters;
    };
    Entry& Open(const std::string& file);
    SDL_Texture* LoadPng(const std::string& file, Entry& entry);
    // A surface from a rasteriser run, or why there is none. Safe on any thread.
    struct Made {
        SDL_Surface* surface = nullptr;
        std::string error;
    };
    static Made RasteriseSurface(const Entry& entry, int width);
    // Turns a rasteriser's surface into a kept texture (or logs why not), on the render thread.
    SDL_Texture* Adopt(const std::string& file, Entry& entry, int width, Made made);
    static int StepFor(const Entry& entry, engine::Vec2 drawn);
    // The kept raster that serves `step` without shimmering, or null.
    static Raster* Fitting(Entry& entry, int step);
    SDL_Texture* Upload(const std::string& file, SDL_Surface* surface);
    void Keep(Entry& entry, int width, SDL_Texture* texture);
    SDL_Texture* Drawn(Raster& raster);
    void Free(Entry& entry, size_t raster);

    SDL_Renderer* renderer_;
    int64_t budget_;
    int64_t bytes_ = 0;
    int64_t freed_ = 0;
    uint64_t frame_ = 1;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace sdl
