/*
 * Stands in for a window and a player: it gives the shared Screen a fixed size at construction and
 * hands the engine the same step every frame, whatever time has passed. In real-time mode
 * NextFrameDelta also does the pacing, sleeping until the frame is due before it returns. The
 * language preference is read from the environment at each call.
 */
#include "platform/headless/headless_backend.h"

#include <cstdlib>
#include <string_view>
#include <thread>

#include "engine/log.h"

namespace headless {

HeadlessBackend::HeadlessBackend(int width, int height, engine::Insets safeArea, bool realTime) : realTime_(realTime) {
    engine::Screen::dpi = 160;
    engine::Screen::Resize(width, height, safeArea);
}

float HeadlessBackend::NextFrameDelta() {
    if (!realTime_) return kFrameStep;
    // The step stays fixed, so that a paced run plays as any other; only its wall time is kept.
    const auto now = std::chrono::steady_clock::now();
    // The first call, or one more than a second behind, starts the schedule afresh from now. A
    // smaller lag is caught up instead: 0.2 s late, about 12 frames pass without sleeping.
    if (nextFrame_ == std::chrono::steady_clock::time_point{} || now - nextFrame_ > std::chrono::seconds(1)) nextFrame_ = now;
    std::this_thread::sleep_until(nextFrame_);
    nextFrame_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(kFrameStep));
    return kFrameStep;
}

bool HeadlessBackend::SaveScreenshot(const std::string& file) {
    engine::Log::ErrorF("Cannot write screenshot {}: the headless backend draws nothing", file);
    return false;
}

std::vector<std::string> HeadlessBackend::PreferredLocales() const {
    std::vector<std::string> locales;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            locales.emplace_back(value);
            break;
        }
    }
    if (const char* list = std::getenv("LANGUAGE")) {
        for (std::string_view rest = list; !rest.empty();) {
            const size_t colon = rest.find(':');
            // A colon at 0 marks an empty entry, which is skipped: "de::en" gives de and en.
            // Without a colon substr takes all that is left.
            if (colon != 0) locales.emplace_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    return locales;
}

}  // namespace headless
