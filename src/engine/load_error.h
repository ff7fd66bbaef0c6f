#pragma once
// An error in authored data, naming the file and the JSON path of the bad value (and, in a template,
// the object that holds it by its path of names).

#include <stdexcept>
#include <string>

namespace engine {

class LoadError : public std::runtime_error {
public:
    // `place` is the JSON path as shown, when it says more than `jsonPath` alone.
    LoadError(std::string file, std::string jsonPath, std::string message, const std::string& place = {})
        : std::runtime_error(file + ": " + (place.empty() ? jsonPath : place) + ": " + message),
          file_(std::move(file)),
          jsonPath_(std::move(jsonPath)),
          message_(std::move(message)) {}

    const std::string& file() const { return file_; }
    const std::string& jsonPath() const { return jsonPath_; }
    const std::string& message() const { return message_; }

private:
    std::string file_, jsonPath_, message_;
};

}  // namespace engine
