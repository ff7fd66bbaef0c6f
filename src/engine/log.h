#pragma once
// The engine's log: info, warning and error entries, echoed to stderr and kept for the state dump.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string text);
    static void Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
    static void Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
    static void Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

    template <class... A>
    static void InfoF(fmt::format_string<A...> f, A&&... a) {
        Info(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void WarningF(fmt::format_string<A...> f, A&&... a) {
        Warning(fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void ErrorF(fmt::format_string<A...> f, A&&... a) {
        Error(fmt::format(f, std::forward<A>(a)...));
    }

    // The texts of every entry of `level` written since start-up (or the last Clear), oldest first.
    static std::vector<std::string> Lines(LogLevel level);
    // The number of entries, and a copy of entries [begin, end): safe while another thread logs.
    static size_t Count();
    static std::vector<LogEntry> Slice(size_t begin, size_t end);
    static void Clear();
    // Whether entries are echoed to stderr (on by default; tests turn it off).
    static void SetEcho(bool echo);
};

const char* LogLevelName(LogLevel level);

// How a log line quotes a value it did not make (a stored setting, an argument): whole when short,
// else its first `keep` characters, "…" and its length, so one line never carries megabytes.
std::string Excerpt(std::string_view value, size_t keep = 40);

}  // namespace engine
