#pragma once
// Stills: small square pictures of what the view shows, asked for by the game and taken by the
// program once the frame is drawn, kept as PNG files in a folder of the user's data.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Stills {
public:
    Stills() = delete;

    // The side of a still in pixels.
    static constexpr int kSize = 256;

    // Where stills are kept; none (the default) keeps none.
    static void SetFolder(std::filesystem::path folder);
    // The file of the still called `name` (letters, digits, '_' and '-'; anything else becomes '_'),
    // empty without a folder.
    static std::filesystem::path FileOf(const std::string& name);
    // Asks for a still of the next drawn frame under `name`, replacing one of that name.
    static void Request(const std::string& name);
    // The files asked for since the last call, in order, each once.
    static std::vector<std::filesystem::path> TakeRequests();
};

}  // namespace engine
