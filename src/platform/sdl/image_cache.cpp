/*
 * Turns image files into SDL textures and keeps them by file and width. Open reads a file at its
 * first use; Get then returns a kept raster that fits, or has RasteriseSurface and Adopt make one.
 * Prepare takes the same path ahead of drawing, with the rasterising spread over threads and the
 * texture work left on the caller's. Keep and Free hold bytes_ in step with the rasters, and the
 * frame_ stamp on a raster tells EndFrame what may go, so EndFrame has to follow the frame's last
 * Get.
 */
#include "platform/sdl/image_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/image_info.h"
#include "engine/log.h"

namespace sdl {
namespace {

// Sizes of one SVG kept at once; beyond it the size furthest from the one wanted is dropped.
constexpr size_t kMaxRasters = 6;
// Threads that rasterise a frame's new pictures side by side, this one included.
constexpr size_t kMaxRasterThreads = 8;

bool IsSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char may hold.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

// Whether a picture hides what lies under it: every pixel opaque but for its outermost ring, where
// the rasteriser's coverage of a fractional edge may leave it half opaque. Such a picture is drawn
// without blending, which software GL does at a fraction of the cost.
bool HidesWhatIsUnder(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (!f->Amask) return true;
    // The scan below reads whole 32-bit pixels, so other layouts with alpha are simply blended.
    if (f->BytesPerPixel != 4) return false;
    const int w = surface->w, h = surface->h;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        const bool edgeRow = y == 0 || y == h - 1;
        for (int x = 0; x < w; ++x) {
            const Uint32 alpha = (row[x] & f->Amask) >> f->Ashift;
            // Alpha 200 passes in column 0 but not in column 1 of a wider picture, where only 255
            // will do.
            if (alpha < (edgeRow || x == 0 || x == w - 1 ? 128u : 255u)) return false;
        }
    }
    return true;
}

}  // namespace

ImageCache::~ImageCache() { Clear(); }

// Forgets broken files too, so they are tried, and logged, once more. Unlike Free, it adds nothing
// to freed_.
void ImageCache::Clear() {
    for (auto& [file, entry] : entries_)
        for (const Raster& r : entry.rasters) SDL_DestroyTexture(r.texture);
    entries_.clear();
    bytes_ = 0;
}

void ImageCache::Keep(Entry& entry, int width, SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const int64_t bytes = int64_t{w} * h * 4;
    // Stamped with the current frame, so a raster made ahead by Prepare outlives this frame's
    // EndFrame even if nothing draws it.
    entry.rasters.push_back({width, bytes, frame_, texture});
    bytes_ += bytes;
}

SDL_Texture* ImageCache::Drawn(Raster& raster) {
    raster.lastDrawn = frame_;
    return raster.texture;
}

// The index is dead afterwards, and so are pointers to this entry's later rasters, because erase
// shifts them down.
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
    // Candidates name a raster by file and width, not by position, since each Free shifts the
    // positions. The file pointers are the map's own keys, which hold because entries are erased
    // only after the loop.
    std::vector<Candidate> undrawn;
    if (releaseUndrawn || bytes_ > budget_)
        for (const auto& [file, entry] : entries_)
            for (const Raster& r : entry.rasters)
                if (r.lastDrawn != frame_) undrawn.push_back({r.lastDrawn, &file, r.width});
    std::sort(undrawn.begin(), undrawn.end(), [](const Candidate& a, const Candidate& b) { return a.lastDrawn < b.lastDrawn; });
    for (const Candidate& c : undrawn) {
        // With a budget of 96 MiB, 100 kept and undrawn rasters of 3 MiB each, two go (97, then
        // 94) and the loop stops.
        if (!releaseUndrawn && bytes_ <= budget_) break;
        const auto it = entries_.find(*c.file);
        auto& rasters = it->second.rasters;
        const auto r = std::find_if(rasters.begin(), rasters.end(), [&](const Raster& k) { return k.width == c.width; });
        Free(it->second, static_cast<size_t>(r - rasters.begin()));
    }
    // A file with nothing left is read again when next drawn; a broken one stays, so it is logged once.
    std::erase_if(entries_, [](const auto& item) { return item.second.rasters.empty() && !item.second.broken; });
    // Last, because the test for undrawn rasters above compares with the frame that is ending.
    ++frame_;
}

int ImageCache::SizeStep(float pixels) {
    // Written as a negation so that NaN also ends up at 8.
    if (!(pixels > 8)) return 8;
    if (pixels >= 4096) return 4096;
    // For 100 pixels, 4 * log2 is about 26.6, which rounds up to 27, and 2^(27/4) is about 107.6,
    // giving 108. The small subtractions here and below keep float error from pushing an exact
    // step to the next one.
    const float quarterSteps = std::ceil(4 * std::log2(pixels) - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(quarterSteps / 4) - 1e-3f)));
}

int ImageCache::RasterCount() const {
    int n = 0;
    for (const auto& [file, entry] : entries_) n += static_cast<int>(entry.rasters.size());
    return n;
}

// Takes over the surface and frees it on success and failure alike; the opacity scan has to come
// before that, as it reads the pixels.
SDL_Texture* ImageCache::Upload(const std::string& file, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    const bool opaque = HidesWhatIsUnder(surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        engine::Log::ErrorF("Cannot make a texture of image {}: {}", file, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

ImageCache::Entry& ImageCache::Open(const std::string& file) {
    auto [it, added] = entries_.try_emplace(file);
    Entry& entry = it->second;
    // A broken entry is returned as it stands, which is what keeps its error from being logged at
    // each draw.
    if (!added) return entry;
    entry.svg = IsSvg(file);
    if (entry.svg) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        entry.svgText = text.str();
        const auto size = engine::ReadImageSize(file);
        // Both sides must be positive because StepFor divides by the height and scales by the
        // width.
        if (!in || entry.svgText.empty() || !size || size->x <= 0 || size->y <= 0) {
            engine::Log::ErrorF("Cannot load image {}: {}", file,
                                !in || entry.svgText.empty() ? "missing or empty" : "an SVG without a width and height");
            entry.broken = true;
        } else {
            entry.nativeSize = *size;
        }
        return entry;
    }
    LoadPng(file, entry);
    return entry;
}

// Gets every file not named .svg. The picture is kept once, at its own width, whatever size it is
// drawn at.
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

// Touches no member state and only reads the entry, so several threads may run it on one entry.
// The stream reads svgText in place, so the text must not change meanwhile. Height 0 lets
// SDL_image derive it from the proportions.
ImageCache::Made ImageCache::RasteriseSurface(const Entry& entry, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(entry.svgText.data(), static_cast<int>(entry.svgText.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    // SDL keeps its error text per thread, so it is copied here, on the thread that failed, for
    // Adopt to log later.
    return {surface, surface ? std::string() : std::string(IMG_GetError())};
}

// Consumes the surface. A failure at one size marks the whole file broken, and Get then returns
// null for it at every size.
SDL_Texture* ImageCache::Adopt(const std::string& file, Entry& entry, int width, Made made) {
    if (!made.surface) {
        engine::Log::ErrorF("Cannot rasterise image {}: {}", file, made.error);
        entry.broken = true;
        return nullptr;
    }
    const int madeWidth = made.surface->w;  // the rasteriser may round up by a pixel
    SDL_Texture* texture = Upload(file, made.surface);
    if (!texture) {
        entry.broken = true;
        return nullptr;
    }
    if (entry.rasters.size() >= kMaxRasters) {
        // With 77, 91, 108, 128, 256 and 512 kept and 153 wanted, 512 is furthest off, by 359, and
        // is dropped.
        auto worst = std::max_element(entry.rasters.begin(), entry.rasters.end(), [&](const Raster& a, const Raster& b) {
            return std::abs(a.width - width) < std::abs(b.width - width);
        });
        Free(entry, static_cast<size_t>(worst - entry.rasters.begin()));
    }
    // Filed under the width really made, which Fitting compares with the step.
    Keep(entry, madeWidth, texture);
    return texture;
}

// A square picture drawn into 50 by 100 needs width 100 for its height, hence step 108.
int ImageCache::StepFor(const Entry& entry, engine::Vec2 drawn) {
    // The width that gives enough pixels in both directions at the picture's own proportions.
    return SizeStep(std::max(drawn.x, drawn.y * entry.nativeSize.x / entry.nativeSize.y));
}

// Picks the narrowest raster that is wide enough: for step 108 with 128 and 256 kept, 128; with
// only 256 kept, null, as that exceeds 216. The pointer lasts until the entry's rasters change.
ImageCache::Raster* ImageCache::Fitting(Entry& entry, int step) {
    Raster* best = nullptr;
    for (Raster& r : entry.rasters)
        if (r.width >= step && (!best || r.width < best->width)) best = &r;
    // A raster more than twice too big would shimmer when shrunk: one closer in size is made.
    return best && best->width <= 2 * step ? best : nullptr;
}

void ImageCache::Prepare(const std::vector<ImageRequest>& requests) {
    struct Job {
        const std::string* file;
        Entry* entry;
        int width;
        Made made;
    };
    std::vector<Job> jobs;
    for (const ImageRequest& r : requests) {
        // The entry pointers stored in jobs survive later calls of Open, since an unordered_map
        // does not move its elements when it grows.
        Entry& entry = Open(*r.file);
        if (entry.broken || !entry.svg) continue;
        const int step = StepFor(entry, r.drawn);
        if (Fitting(entry, step)) continue;
        // One SVG drawn 100 and 105 wide needs step 108 both times, so it is queued once.
        const bool queued = std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.entry == &entry && j.width == step; });
        if (!queued) jobs.push_back({r.file, &entry, step, {}});
    }
    // One alone is made where it is drawn; the thread would only add its own start.
    if (jobs.size() < 2) return;
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // The shared counter hands out each index once, so no two threads write the same job, and
        // any number of threads finishes the list.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i].made = RasteriseSurface(*jobs[i].entry, jobs[i].width);
    };
    // Five jobs on four cores give three helpers plus this thread. hardware_concurrency may report
    // 0, which counts as one core.
    const size_t helpers = std::min<size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), kMaxRasterThreads}) - 1;
    std::vector<std::thread> threads;
    try {
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    } catch (const std::system_error&) {
        // No threads to be had (a browser build without them): this one does the rest.
    }
    work();
    // Helpers started before a failed thread start are joined too; only after this are all results
    // complete for Adopt.
    for (std::thread& t : threads) t.join();
    for (Job& j : jobs) Adopt(*j.file, *j.entry, j.width, std::move(j.made));
}

SDL_Texture* ImageCache::Get(const std::string& file, engine::Vec2 drawn) {
    Entry& entry = Open(file);
    if (entry.broken) return nullptr;
    // front() exists: a picture that loaded has its one raster, and EndFrame erases the entry once
    // that raster is freed.
    if (!entry.svg) return Drawn(entry.rasters.front());
    const int step = StepFor(entry, drawn);
    if (Raster* fitting = Fitting(entry, step)) return Drawn(*fitting);
    return Adopt(file, entry, step, RasteriseSurface(entry, step));
}

}  // namespace sdl
