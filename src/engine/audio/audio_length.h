#pragma once
// Reads the playing time of an OGG Vorbis or WAV file from its headers, without decoding it.

#include <filesystem>
#include <optional>

namespace engine {

// Seconds, or null when the file is missing or not a readable OGG Vorbis or PCM WAV file.
std::optional<float> ReadAudioLength(const std::filesystem::path& file);

}  // namespace engine
