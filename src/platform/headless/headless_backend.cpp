#include "platform/headless/headless_backend.h"

#include "engine/log.h"

namespace headless {

HeadlessBackend::HeadlessBackend(int width, int height, engine::Insets safeArea) {
    engine::Screen::dpi = 160;
    engine::Screen::Resize(width, height, safeArea);
}

void HeadlessBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

bool HeadlessBackend::SaveScreenshot(const std::string& file) {
    engine::Log::ErrorF("Cannot write screenshot {}: the headless backend draws nothing", file);
    return false;
}

}  // namespace headless
