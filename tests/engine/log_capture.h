#pragma once
// LogCapture: silences the log's echo for one test and gives the error lines written meanwhile.

#include <string>
#include <vector>

#include "engine/log.h"

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    ~LogCapture() {
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }
    std::vector<std::string> Errors() const { return engine::Log::Lines(engine::LogLevel::Error); }
};
