/*
 * Forwards text to the engine's log, formatting it first where arguments are given.
 */
#include "game/util/kelo_logger.h"

#include <fmt/format.h>

#include "engine/log.h"

namespace Torvane::Core {

void KeloLogger::Log(std::string_view text) { engine::Log::Info(std::string(text)); }

void KeloLogger::LogError(std::string_view text) { engine::Log::Error(std::string(text)); }

void KeloLogger::LogFormatted(std::string_view format, fmt::format_args args) {
    // The format is parsed only at run time, so "{1}" with a single argument throws here; catching
    // it spares the caller.
    try {
        engine::Log::Info(fmt::vformat(format, args));
    } catch (const fmt::format_error& e) {
        engine::Log::ErrorF("KeloLogger: bad format \"{}\": {}", format, e.what());
    }
}

}  // namespace Torvane::Core
