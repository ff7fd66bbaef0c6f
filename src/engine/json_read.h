#pragma once
// The one way the program reads JSON (scenes, templates, configuration, services settings, skeletons,
// saved records): any failure becomes a LoadError naming the file and the place, never another exception.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

// Arrays and objects nested deeper than this are refused: every reader of a document walks it by
// recursion, so an unbounded depth would be a stack overflow waiting for a hostile file.
inline constexpr int kJsonMaxDepth = 128;

// Parses `text`. A syntax error, a number beyond double's range (1e309), nesting deeper than
// kJsonMaxDepth or a key given twice in one object throws LoadError(file, JSON path of the place,
// message with the line where it can tell). Messages quote no values.
nlohmann::json ParseJson(std::string_view text, const std::string& file);

// Reads and parses a whole file; `shown` names it in errors. An unreadable file throws LoadError too.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& shown);

}  // namespace engine
