#pragma once
// What a platform backend provides to the app's frame loop: input, the frame clock, drawing, audio,
// and what the system says of the user's languages.

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/input_event.h"

namespace engine {

class World;

class Backend {
public:
    virtual ~Backend() = default;

    // Input that arrived since the last call, oldest first.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Real seconds the next frame advances the clocks by (virtual: a fixed step; window: measured).
    virtual float NextFrameDelta() = 0;
    // Draws the world as it is now; a frame the same as the last one shown may be left undrawn.
    virtual void Present(World& world) = 0;
    // The pixels the last Present filled, as a multiple of the screen's pixels: 0 when it drew nothing.
    virtual float LastFrameFill() const = 0;
    // Whether Present counts the pixels it fills; off by default, as the count costs a little a frame.
    virtual void CountFill(bool /*on*/) {}
    // Writes a PNG of the last presented frame; false with an error logged when it cannot.
    virtual bool SaveScreenshot(const std::string& file) = 0;
    // Writes a `size` × `size` PNG of the middle of the view in the last presented frame; false
    // where nothing is drawn (headless) or with an error logged when it cannot.
    virtual bool SaveStill(const std::string& /*file*/, int /*size*/) { return false; }
    virtual AudioDevice& audio() = 0;
    // Drops every image read so far, so that files changed on disk are read again when next drawn.
    virtual void ForgetImages() = 0;
    // The user's preferred locales, most preferred first ("zh_CN", "en"); empty when the system names none.
    virtual std::vector<std::string> PreferredLocales() const = 0;
};

}  // namespace engine
