#pragma once
// The null backend: no window, a virtual clock of fixed 1/60 s steps, simulated audio.

#include <vector>

#include "engine/backend.h"
#include "engine/screen.h"
#include "platform/headless/simulated_audio.h"

namespace headless {

class HeadlessBackend final : public engine::Backend {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    // A screen of this size in pixels, with these insets, as a phone's would be.
    explicit HeadlessBackend(int width = 1080, int height = 2280, engine::Insets safeArea = {});

    // No input of its own: scripts tap and press keys through the event system.
    void PollEvents(std::vector<engine::InputEvent>&) override {}
    float NextFrameDelta() override { return kFrameStep; }
    void Present(engine::World&) override {}
    float LastFrameFill() const override { return 0; }
    bool SaveScreenshot(const std::string& file) override;
    engine::AudioDevice& audio() override { return audio_; }
    // From the environment: the first of LC_ALL, LC_MESSAGES and LANG that is set, then LANGUAGE's list.
    std::vector<std::string> PreferredLocales() const override;

private:
    SimulatedAudio audio_;
};

}  // namespace headless
