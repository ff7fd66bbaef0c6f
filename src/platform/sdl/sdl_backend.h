#pragma once
// The window backend on SDL2: a portrait window (or SDL's offscreen driver), mouse, touch and keys,
// drawing of the frame's draw list, text, images, SDL_mixer audio and PNG screenshots.

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/render/draw_list_builder.h"
#include "engine/screen.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/text_cache.h"

namespace sdl {

struct SdlConfig {
    std::string title = "Dralen";
    int width = 450;  // window size in points; a window larger than the desktop is shrunk, keeping its shape
    int height = 950;
    std::optional<engine::Insets> safeArea;  // simulated insets in pixels, in place of the display's
    bool offscreen = false;                  // SDL's offscreen video driver and dummy audio driver: nothing on the desktop
    bool fixedStep = false;                  // every frame advances exactly 1/60 s (a virtual clock) instead of the time measured
    bool drawFrames = true;                  // false: Present only keeps the frame's draw list, which screenshots draw
    // A browser page holds the window: its animation frames pace the frames (none waits), and the
    // page passes its insets as safeArea, since the display's bounds say nothing of them there.
    bool browserPage = false;
    std::vector<FontFace> fonts = DefaultFontFaces();  // in order of preference

    // Offscreen, with the fixed step, drawn with the software renderer: repeatable screenshots.
    static SdlConfig Offscreen(int width, int height);
    // Offscreen as above, drawing only the frames that are saved: a scripted run's screenshots at little cost.
    static SdlConfig Screenshots(int width, int height);
};

class SdlBackend final : public engine::Backend {
public:
    static constexpr float kFixedStep = 1.0f / 60.0f;

    // Starts SDL and opens the window; null, with the reason logged, when SDL cannot start.
    static std::unique_ptr<SdlBackend> Create(const SdlConfig& config);
    ~SdlBackend() override;

    void PollEvents(std::vector<engine::InputEvent>& out) override;
    // The fixed step, or the real time since the last frame after waiting out the world's target frame
    // rate (unless a browser page paces the frames).
    float NextFrameDelta() override;
    // Draws the frame unless it is the same as the one on screen and nothing uncovered the window.
    void Present(engine::World& world) override;
    float LastFrameFill() const override { return lastFill_; }
    void CountFill(bool on) override {
        if (drawer_) drawer_->CountFill(on);
    }
    // Draws the last presented frame again, at the screen's size, and writes it as a PNG.
    bool SaveScreenshot(const std::string& file) override;
    bool SaveStill(const std::string& file, int size) override;
    engine::AudioDevice& audio() override { return *audio_; }
    void ForgetImages() override {
        if (drawer_) drawer_->ForgetImages();
        stale_ = true;  // the same list may now draw other pixels
    }
    // SDL's list of the user's locales, as "language_COUNTRY".
    std::vector<std::string> PreferredLocales() const override;

    // The window, which the desktop may resize.
    SDL_Window* window() const { return window_; }

private:
    SdlBackend(const SdlConfig& config, SDL_Window* window, SDL_Renderer* renderer);
    // Gives the engine's screen the window's drawable size, its insets and the display's density.
    void FitScreen();

    SdlConfig config_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<DrawListRenderer> drawer_;
    std::unique_ptr<MixerAudio> audio_;
    engine::DrawListBuilder builder_;
    engine::DrawList shown_;  // the frame on screen
    bool stale_ = true;       // the window must be drawn again whatever the frame (new, resized, uncovered)
    float lastFill_ = 0;
    PointerTracker pointer_;
    int targetFrameRate_ = 60;
    uint64_t lastFrame_ = 0;  // performance counter at the start of the previous frame
};

}  // namespace sdl
