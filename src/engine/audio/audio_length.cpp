/*
 * Works out a sound's playing time from a few header fields. ReadAudioLength loads the whole file
 * and picks the parser by extension; the parser then checks the signature, so a misnamed file
 * gives null.
 */
#include "engine/audio/audio_length.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "engine/file_bytes.h"

namespace engine {
namespace {

// The top byte is widened first, because shifting it by 24 as an int could reach the sign bit.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint64_t Le64(const unsigned char* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

// Walks the chunks and divides the data size by the byte rate: 352800 bytes at 176400 per second
// last 2 seconds. A data chunk met before fmt gives null.
std::optional<float> WavLength(std::span<const unsigned char> d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return std::nullopt;
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= d.size();) {
        const uint32_t size = Le32(&d[at + 4]);
        if (std::memcmp(&d[at], "fmt ", 4) == 0 && at + 20 <= d.size()) byteRate = Le32(&d[at + 16]);
        if (std::memcmp(&d[at], "data", 4) == 0) return byteRate ? std::optional<float>(static_cast<float>(size) / byteRate) : std::nullopt;
        // Chunks are padded to an even length: size 5 moves on by 14 bytes.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The sample rate is in the identification header; the last page's granule position is the sample count.
std::optional<float> OggLength(std::span<const unsigned char> d) {
    if (d.size() < 58 || std::memcmp(d.data(), "OggS", 4) != 0) return std::nullopt;
    const unsigned char* ident = d.data() + 28;  // after a 27-byte page header with one segment
    if (std::memcmp(ident, "\x01vorbis", 7) != 0) return std::nullopt;
    const uint32_t rate = Le32(ident + 12);
    if (rate == 0) return std::nullopt;
    // Searches backwards for the last page; starting 15 bytes before the end keeps the 8-byte read
    // at offset 6 inside the file.
    for (size_t at = d.size() - 14; at-- > 0;)
        if (std::memcmp(&d[at], "OggS", 4) == 0) return static_cast<float>(Le64(&d[at + 6])) / static_cast<float>(rate);
    return std::nullopt;
}

}  // namespace

std::optional<float> ReadAudioLength(const std::filesystem::path& file) {
    const FileBytes read = ReadFileBytes(file);
    if (read.error) return std::nullopt;
    const std::span<const unsigned char> data(reinterpret_cast<const unsigned char*>(read.bytes.data()), read.bytes.size());
    if (file.extension() == ".wav") return WavLength(data);
    if (file.extension() == ".ogg") return OggLength(data);
    return std::nullopt;
}

}  // namespace engine
