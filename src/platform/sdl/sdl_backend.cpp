#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/log.h"
#include "engine/screen.h"
#include "engine/world.h"

namespace sdl {
namespace {

// The longest frame step a slow or stalled frame may cause.
constexpr float kMaxStep = 0.25f;

// Pixels per inch assumed, per unit of pixel density, where the display reports none.
constexpr float kBaseDpi = 160;

// The window's size in points: as configured, shrunk to 90% of the desktop's usable area when larger,
// keeping its shape.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double fit = std::min({1.0, usable.w * 0.9 / width, usable.h * 0.9 / height});
    if (fit >= 1.0) return;
    width = std::max(1, static_cast<int>(width * fit));
    height = std::max(1, static_cast<int>(height * fit));
}

// How far the window reaches past the display's usable bounds (status bar, notch, task bar) at each
// edge, in points.
engine::Insets UsableBoundsInsets(SDL_Window* window) {
    SDL_Rect usable;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0) return {};
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    const auto beyond = [](int by) { return static_cast<float>(std::max(0, by)); };
    return {beyond(usable.y - y), beyond(y + h - usable.y - usable.h), beyond(usable.x - x), beyond(x + w - usable.x - usable.w)};
}

}  // namespace

SdlConfig SdlConfig::Offscreen(int width, int height) {
    SdlConfig c;
    c.width = width;
    c.height = height;
    c.offscreen = true;
    c.fixedStep = true;
    return c;
}

SdlConfig SdlConfig::Screenshots(int width, int height) {
    SdlConfig c = Offscreen(width, height);
    c.drawFrames = false;
    return c;
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlConfig& config) {
    if (config.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The window's surface stays in plain memory: no GL driver is loaded to present frames
        // nobody sees, which saves start-up time and tens of megabytes.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::ErrorF("Cannot start SDL video: {}", SDL_GetError());
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) engine::Log::ErrorF("Cannot start SDL_ttf: {}; text is not drawn", TTF_GetError());

    int width = config.width, height = config.height;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.offscreen) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        FitToDesktop(width, height);
    }
    SDL_Window* window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    SDL_Renderer* renderer = nullptr;
    if (window) {
        // The software renderer draws the same pixels everywhere, which offscreen screenshots rely on.
        if (!config.offscreen) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!window || !renderer) {
        engine::Log::ErrorF("Cannot open a {} window: {}", config.offscreen ? "offscreen" : "desktop", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(config, window, renderer));
}

SdlBackend::SdlBackend(const SdlConfig& config, SDL_Window* window, SDL_Renderer* renderer)
    : config_(config),
      window_(window),
      renderer_(renderer),
      drawer_(std::make_unique<DrawListRenderer>(renderer, config.fonts)),
      audio_(std::make_unique<MixerAudio>()) {
    FitScreen();
}

void SdlBackend::FitScreen() {
    // The drawing counts in the window's pixels; SDL maps the mouse into them.
    int w = 0, h = 0, points = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_RenderSetLogicalSize(renderer_, w, h);
    SDL_GetWindowSize(window_, &points, nullptr);
    const float density = points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.0f;
    float ddpi = 0;
    engine::Screen::dpi = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0
                              ? ddpi * density
                              : kBaseDpi * density;
    // The offscreen driver's display is make-believe: its bounds say nothing about a device.
    engine::Insets insets = config_.safeArea.value_or(engine::Insets{});
    if (!config_.safeArea && !config_.offscreen && !config_.browserPage) {
        const engine::Insets byPoints = UsableBoundsInsets(window_);
        insets = {byPoints.top * density, byPoints.bottom * density, byPoints.left * density, byPoints.right * density};
    }
    engine::Screen::Resize(w, h, insets);
}

SdlBackend::~SdlBackend() {
    audio_.reset();
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void SdlBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A resized window is a new screen: the game fits itself to it, as on a rotated phone.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) stale_ = true;
        const engine::Vec2 surface{static_cast<float>(engine::Screen::surfaceWidth), static_cast<float>(engine::Screen::surfaceHeight)};
        if (auto input = pointer_.Translate(event, surface, static_cast<float>(engine::Screen::columnX))) out.push_back(std::move(*input));
    }
}

float SdlBackend::NextFrameDelta() {
    if (config_.fixedStep) return kFixedStep;
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t now = SDL_GetPerformanceCounter();
    if (lastFrame_ == 0) {
        lastFrame_ = now;
        return 1.0f / static_cast<float>(targetFrameRate_);
    }
    const double period = 1.0 / targetFrameRate_;
    const double elapsed = static_cast<double>(now - lastFrame_) / ticksPerSecond;
    if (elapsed < period && !config_.browserPage) {
        // The kernel's sleep is precise to a fraction of a millisecond; spinning the rest cost a core.
        std::this_thread::sleep_for(std::chrono::duration<double>(period - elapsed));
        now = SDL_GetPerformanceCounter();
    }
    const float delta = static_cast<float>(static_cast<double>(now - lastFrame_) / ticksPerSecond);
    lastFrame_ = now;
    return std::min(delta, kMaxStep);
}

void SdlBackend::Present(engine::World& world) {
    const int fps = world.time().targetFrameRate;
    targetFrameRate_ = fps > 0 ? fps : 60;
    const engine::DrawList& list = builder_.Build(world);
    lastFill_ = 0;
    if (!config_.drawFrames) return;
    // A still screen costs no drawing: the window keeps showing the last frame.
    if (!stale_ && list == shown_) return;
    drawer_->Draw(list);
    SDL_RenderPresent(renderer_);
    lastFill_ = drawer_->LastFill();
    shown_ = list;
    stale_ = false;
}

bool SdlBackend::SaveScreenshot(const std::string& file) {
    // Drawn into a picture of the whole surface, column and backdrop.
    const int w = engine::Screen::surfaceWidth, h = engine::Screen::surfaceHeight;
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = target && surface && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        drawer_->Draw(builder_.list());
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (ok) ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) engine::Log::ErrorF("Cannot write screenshot {}: {}", file, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

bool SdlBackend::SaveStill(const std::string& file, int size) {
    // The middle of the column, as wide as it is but no taller than half of it: the title above and
    // the choice cards below stay out, on a squat column too. Drawn small.
    const int side = std::min(engine::Screen::width, engine::Screen::height / 2);
    const SDL_Rect from{engine::Screen::columnX + (engine::Screen::width - side) / 2, (engine::Screen::height - side) / 2, side, side};
    SDL_Texture* frame = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, engine::Screen::surfaceWidth,
                                           engine::Screen::surfaceHeight);
    SDL_Texture* still = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size, size);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = frame && still && surface && side > 0 && SDL_SetRenderTarget(renderer_, frame) == 0;
    if (ok) {
        drawer_->Draw(builder_.list());
        SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
        ok = SDL_SetRenderTarget(renderer_, still) == 0 && SDL_RenderCopy(renderer_, frame, &from, nullptr) == 0 &&
             SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (ok) ok = IMG_SavePNG(surface, file.c_str()) == 0;
    // Once a run: a build that cannot write them would say so at every first sighting.
    static bool told = false;
    if (!ok && !std::exchange(told, true)) engine::Log::ErrorF("Cannot write the still {}: {}", file, SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    if (still) SDL_DestroyTexture(still);
    if (frame) SDL_DestroyTexture(frame);
    return ok;
}

std::vector<std::string> SdlBackend::PreferredLocales() const {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    for (const SDL_Locale* l = list; l && l->language; ++l)
        locales.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(list);
    return locales;
}

}  // namespace sdl
