#include "engine/device_id.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Longer than any id plus a line end; a bigger file cannot hold one.
constexpr std::streamsize kMaxFileSize = 64;

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The id stored in `file`, or empty with `problem` set.
std::string ReadId(const fs::path& file, std::string& problem) {
    std::ifstream in(file, std::ios::binary);
    std::string text(kMaxFileSize + 1, '\0');
    // A file shorter than the buffer sets both the fail and end-of-file bits, so that is the
    // normal case. Failure without end-of-file, as after a failed open, is the real error.
    if (!in.read(text.data(), kMaxFileSize + 1) && !in.eof()) {
        problem = "cannot be read";
        return {};
    }
    text.resize(static_cast<size_t>(in.gcount()));
    const std::string_view id = TrimSpace(text);
    if (!DeviceId::IsUuid(id)) {
        problem = "does not hold a device id";
        return {};
    }
    return std::string(id);
}

// Writes the id beside the file and renames it into place, so a crash never leaves half an id.
bool SaveId(const fs::path& file, const std::string& id, std::string& problem) {
    fs::path temp = file;
    temp += ".tmp";
    std::error_code ec;
    fs::remove(temp, ec);  // a leftover of ours, or a FIFO that the write would wait on for ever
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out << id << '\n' && out.flush()) out.close();
        if (!out) {
            problem = "cannot be written";
            out.close();
            fs::remove(temp, ec);  // a full disk leaves no half-written id behind
            return false;
        }
    }
    fs::rename(temp, file, ec);
    if (ec) {
        problem = ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

fs::path DeviceId::FileIn(const fs::path& dataDir) { return dataDir / "device_id"; }

std::string DeviceId::LoadOrCreate(const fs::path& dataDir) {
    const fs::path file = FileIn(dataDir);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec))) {
        // A FIFO would block the start for ever; whatever it is, it is not ours to replace.
        if (!fs::is_regular_file(fs::status(file, ec))) {
            Log::ErrorF("Device id file {} is not a regular file and is left as it is; a new id holds for this run only", file.string());
            return NewUuid();
        }
        std::string problem;
        if (std::string id = ReadId(file, problem); !id.empty()) return id;
        Log::ErrorF("Device id file {} {}; making a new id", file.string(), problem);
    }
    std::string id = NewUuid();
    if (std::string problem; !SaveId(file, id, problem))
        Log::ErrorF("Device id file {} {}; the new id holds for this run only", file.string(), problem);
    return id;
}

std::string DeviceId::NewUuid() {
    std::random_device source;
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t bits = source();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(bits >> (8 * k));
    }
    // Keeps the low four bits and forces the high ones: 0xff becomes 0x4f, so the third group
    // starts with 4.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at characters 8, 13, 18 and 23, the places
        // IsUuid checks.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", bytes[i]);
    }
    return text;
}

// Checks the shape only: upper case and other UUID versions pass, so such an id found in the file
// is kept as it is.
bool DeviceId::IsUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace engine
