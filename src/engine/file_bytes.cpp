#include "engine/file_bytes.h"

#include <fstream>
#include <system_error>

namespace engine {

FileBytes ReadFileBytes(const std::filesystem::path& file) {
    FileBytes out;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.error = "cannot open the file";
        return out;
    }
    // The size is only a hint (a folder has none): the reads below take what is there.
    std::error_code ec;
    if (const auto size = std::filesystem::file_size(file, ec); !ec) out.bytes.reserve(static_cast<size_t>(size));
    char chunk[16384];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) out.bytes.append(chunk, static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        out.bytes.clear();
        out.error = "cannot read the file";
    }
    return out;
}

}  // namespace engine
