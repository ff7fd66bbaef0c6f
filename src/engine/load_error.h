#pragma once
// An error in authored data, naming the file and the JSON path of the bad value.

#include <stdexcept>
#include <string>

namespace engine {

class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, std::string jsonPath, std::string message)
        : std::runtime_error(file + ": " + jsonPath + ": " + message),
          file_(std::move(file)), jsonPath_(std::move(jsonPath)), message_(std::move(message)) {}

    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return jsonPath_; }
    const std::string& message() const { return message_; }

private:
    std::string file_, jsonPath_, message_;
};

}  // namespace engine
