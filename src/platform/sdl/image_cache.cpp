#include "platform/sdl/image_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/image_info.h"
#include "engine/log.h"

namespace sdl {
namespace {

// Sizes of one SVG kept at once; beyond it the size furthest from the one wanted is dropped.
constexpr size_t kMaxRasters = 6;

bool IsSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

}  // namespace

ImageCache::~ImageCache() {
    for (auto& [file, entry] : entries_)
        for (const Raster& r : entry.rasters) SDL_DestroyTexture(r.texture);
}

void ImageCache::Keep(Entry& entry, int width, SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int64_t bytes = int64_t{w} * h * 4;
    entry.rasters.push_back({width, bytes, frame_, texture});
    bytes_ += bytes;
}

SDL_Texture* ImageCache::Drawn(Raster& raster) {
    raster.lastDrawn = frame_;
    return raster.texture;
}

void ImageCache::Free(Entry& entry, size_t raster) {
    SDL_DestroyTexture(entry.rasters[raster].texture);
    bytes_ -= entry.rasters[raster].bytes;
    freed_ += entry.rasters[raster].bytes;
    entry.rasters.erase(entry.rasters.begin() + static_cast<std::ptrdiff_t>(raster));
}

void ImageCache::EndFrame(bool releaseUndrawn) {
    struct Candidate {
        uint64_t lastDrawn;
        const std::string* file;
        int width;
    };
    std::vector<Candidate> undrawn;
    if (releaseUndrawn || bytes_ > budget_)
        for (const auto& [file, entry] : entries_)
            for (const Raster& r : entry.rasters)
                if (r.lastDrawn != frame_) undrawn.push_back({r.lastDrawn, &file, r.width});
    std::sort(undrawn.begin(), undrawn.end(), [](const Candidate& a, const Candidate& b) { return a.lastDrawn < b.lastDrawn; });
    for (const Candidate& c : undrawn) {
        if (!releaseUndrawn && bytes_ <= budget_) break;
        const auto it = entries_.find(*c.file);
        auto& rasters = it->second.rasters;
        const auto r = std::find_if(rasters.begin(), rasters.end(), [&](const Raster& k) { return k.width == c.width; });
        Free(it->second, static_cast<size_t>(r - rasters.begin()));
    }
    // A file with nothing left is read again when next drawn; a broken one stays, so it is logged once.
    std::erase_if(entries_, [](const auto& item) { return item.second.rasters.empty() && !item.second.broken; });
    ++frame_;
}

int ImageCache::SizeStep(float pixels) {
    if (!(pixels > 8)) return 8;
    if (pixels >= 4096) return 4096;
    const float quarterSteps = std::ceil(4 * std::log2(pixels) - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(quarterSteps / 4) - 1e-3f)));
}

int ImageCache::RasterCount() const {
    int n = 0;
    for (const auto& [file, entry] : entries_) n += static_cast<int>(entry.rasters.size());
    return n;
}

SDL_Texture* ImageCache::Upload(const std::string& file, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        engine::Log::ErrorF("Cannot make a texture of image {}: {}", file, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

ImageCache::Entry& ImageCache::Open(const std::string& file) {
    auto [it, added] = entries_.try_emplace(file);
    Entry& entry = it->second;
    if (!added) return entry;
    entry.svg = IsSvg(file);
    if (entry.svg) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        entry.svgText = text.str();
        const auto size = engine::ReadImageSize(file);
        if (!in || entry.svgText.empty() || !size || size->x <= 0 || size->y <= 0) {
            engine::Log::ErrorF("Cannot load image {}: {}", file, !in || entry.svgText.empty() ? "missing or empty" : "an SVG without a width and height");
            entry.broken = true;
        } else {
            entry.nativeSize = *size;
        }
        return entry;
    }
    LoadPng(file, entry);
    return entry;
}

SDL_Texture* ImageCache::LoadPng(const std::string& file, Entry& entry) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    SDL_Texture* texture = surface ? Upload(file, surface) : nullptr;
    if (!surface) engine::Log::ErrorF("Cannot load image {}: {}", file, IMG_GetError());
    if (!texture) {
        entry.broken = true;
        return nullptr;
    }
    int w = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, nullptr);
    Keep(entry, w, texture);
    return texture;
}

SDL_Texture* ImageCache::Rasterise(const std::string& file, Entry& entry, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(entry.svgText.data(), static_cast<int>(entry.svgText.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        engine::Log::ErrorF("Cannot rasterise image {}: {}", file, IMG_GetError());
        entry.broken = true;
        return nullptr;
    }
    const int made = surface->w;  // the rasteriser may round up by a pixel
    SDL_Texture* texture = Upload(file, surface);
    if (!texture) {
        entry.broken = true;
        return nullptr;
    }
    if (entry.rasters.size() >= kMaxRasters) {
        auto worst = std::max_element(entry.rasters.begin(), entry.rasters.end(),
                                      [&](const Raster& a, const Raster& b) { return std::abs(a.width - width) < std::abs(b.width - width); });
        Free(entry, static_cast<size_t>(worst - entry.rasters.begin()));
    }
    Keep(entry, made, texture);
    return texture;
}

SDL_Texture* ImageCache::Get(const std::string& file, engine::Vec2 drawn) {
    Entry& entry = Open(file);
    if (entry.broken) return nullptr;
    if (!entry.svg) return Drawn(entry.rasters.front());
    // The width that gives enough pixels in both directions at the picture's own proportions.
    const float wanted = std::max(drawn.x, drawn.y * entry.nativeSize.x / entry.nativeSize.y);
    const int step = SizeStep(wanted);
    Raster* best = nullptr;
    for (Raster& r : entry.rasters)
        if (r.width >= step && (!best || r.width < best->width)) best = &r;
    // A raster more than twice too big would shimmer when shrunk: make one closer in size.
    if (best && best->width <= 2 * step) return Drawn(*best);
    return Rasterise(file, entry, step);
}

}  // namespace sdl
