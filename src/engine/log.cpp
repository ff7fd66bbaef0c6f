/*
 * Keeps log entries in one process-wide list guarded by a mutex, and echoes each to stderr while
 * echo is on. Readers get copies made under the lock, so their results stay valid while other
 * threads append or clear.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;  // the analytics start-up check may log from its worker thread
    std::vector<LogEntry> entries;
    bool echo = true;
};
LogState& State() {
    // Built on the first call, so code running during static initialisation can log too.
    static LogState state;
    return state;
}
}  // namespace

std::string Excerpt(std::string_view value, size_t keep) {
    size_t end = 0;
    // Counts UTF-8 characters, not bytes: the inner loop runs past continuation bytes (10xxxxxx)
    // so the cut never splits one. With keep = 1, "éa" stops at end = 2 and gives "é… (3 bytes)".
    for (size_t chars = 0; end < value.size() && chars < keep; ++chars) do
            ++end;
        while (end < value.size() && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80);
    if (end == value.size()) return std::string(value);
    return fmt::format("{}… ({} bytes)", value.substr(0, end), value.size());
}

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Must come before the push_back below, which moves `text` away.
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
    s.entries.push_back({level, std::move(text)});
}

std::vector<std::string> Log::Lines(LogLevel level) {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> out;
    for (const auto& e : State().entries)
        if (e.level == level) out.push_back(e.text);
    return out;
}

size_t Log::Count() {
    std::lock_guard lock(State().mutex);
    return State().entries.size();
}

std::vector<LogEntry> Log::Slice(size_t begin, size_t end) {
    std::lock_guard lock(State().mutex);
    const auto& entries = State().entries;
    // An `end` past the list is clamped; a `begin` at or beyond it yields an empty result.
    end = std::min(end, entries.size());
    if (begin >= end) return {};
    return {entries.begin() + static_cast<std::ptrdiff_t>(begin), entries.begin() + static_cast<std::ptrdiff_t>(end)};
}

void Log::Clear() {
    std::lock_guard lock(State().mutex);
    State().entries.clear();
}
void Log::SetEcho(bool echo) { State().echo = echo; }

}  // namespace engine
