#pragma once
// One picture of many screenshots, each shrunk to a tile with its caption under it: a level's
// playthrough to review at a glance.

#include <string>
#include <vector>

namespace sdl {

struct SheetTile {
    std::string picture;  // a PNG file
    std::string caption;
};

// Writes the tiles, in order and `columns` to a row, as one PNG; false, with the reason in
// `error`, when a picture cannot be read or the sheet cannot be written.
bool WriteContactSheet(const std::vector<SheetTile>& tiles, int columns, const std::string& file, std::string& error);

}  // namespace sdl
