#include "platform/headless/headless_backend.h"

#include "engine/log.h"

namespace headless {

void HeadlessBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

bool HeadlessBackend::SaveScreenshot(const std::string& file) {
    engine::Log::ErrorF("Cannot write screenshot {}: the headless backend draws nothing", file);
    return false;
}

}  // namespace headless
