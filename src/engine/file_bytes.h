#pragma once
// A file's bytes read in one go, for the loaders that parse a whole file.

#include <filesystem>
#include <string>

namespace engine {

struct FileBytes {
    std::string bytes;
    const char* error = nullptr;  // "cannot open the file" or "cannot read the file"; null when read
};

// Every byte of `file`, or why they could not be read.
FileBytes ReadFileBytes(const std::filesystem::path& file);

}  // namespace engine
