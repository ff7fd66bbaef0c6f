#pragma once
// `dralen validate`'s checks of the texts: the language catalogues against each other, and against
// the keys the scenes, templates and code name.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct TextProblem {
    bool error;        // false: a warning
    std::string text;  // names the file, and the key or JSON path
};

// Every catalogue readable, English's among them, every entry within the bounds of length and width
// the game loads, every key in all of them with the same arguments, every key a template or
// the code names in the catalogues, and (warnings) every catalogue key used and no literal texts.
std::vector<TextProblem> CheckTexts(const std::filesystem::path& assets);

}  // namespace app
