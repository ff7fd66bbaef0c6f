#pragma once
// KeloLogger: the game's logging facade, writing straight to the engine's log.

#include <fmt/core.h>

#include <string_view>

namespace Torvane::Core {

class KeloLogger {
public:
    KeloLogger() = delete;

    // An information entry.
    static void Log(std::string_view text);
    // An error entry.
    static void LogError(std::string_view text);
    // An information entry of `format` with "{0}", "{1}", ... filled from `args`; a bad format logs an error.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        LogFormatted(format, fmt::make_format_args(args...));
    }

private:
    static void LogFormatted(std::string_view format, fmt::format_args args);
};

}  // namespace Torvane::Core
