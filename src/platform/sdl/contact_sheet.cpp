/*
 * Loads all the pictures before drawing, because the tallest one, once scaled, sets the height of
 * every row; then it fills one surface tile by tile and saves it. A picture that cannot be read
 * ends the call before the output file is touched. Captions are optional: without a font, or when
 * one cannot be rendered, the tile goes without.
 */
#include "platform/sdl/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "platform/sdl/text_cache.h"

namespace sdl {
namespace {

constexpr int kTileWidth = 270;
constexpr int kCaptionHeight = 26;
constexpr int kGap = 8;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

}  // namespace

bool WriteContactSheet(const std::vector<SheetTile>& tiles, int columns, const std::string& file, std::string& error) {
    if (tiles.empty()) {
        error = "no pictures";
        return false;
    }
    std::vector<Surface> pictures;
    int tileHeight = 0;
    for (const auto& tile : tiles) {
        Surface picture(IMG_Load(tile.picture.c_str()));
        if (!picture) {
            error = tile.picture + ": " + IMG_GetError();
            return false;
        }
        // Scaled to the tile's width with the proportions kept, in whole pixels: 1080 by 2280
        // becomes 270 by 570. The blit below repeats this sum, so the two must agree.
        tileHeight = std::max(tileHeight, picture->h * kTileWidth / std::max(picture->w, 1));
        pictures.push_back(std::move(picture));
    }
    // The early return for no tiles keeps the upper bound at 1 or more, as clamp requires. Rows
    // round up: 7 tiles in 3 columns take (7 + 2) / 3 = 3.
    columns = std::clamp(columns, 1, static_cast<int>(tiles.size()));
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    const int cellHeight = tileHeight + kCaptionHeight + kGap;
    Surface sheet(
        SDL_CreateRGBSurfaceWithFormat(0, kGap + columns * (kTileWidth + kGap), kGap + rows * cellHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 40, 48));

    // TTF is started only if nobody has done so yet; a failure costs the captions, not the sheet.
    const bool ttfStarted = TTF_WasInit() || TTF_Init() == 0;
    std::unique_ptr<TTF_Font, FontClose> font(ttfStarted ? TTF_OpenFont(kDefaultFont, 16) : nullptr);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int x = kGap + static_cast<int>(i) % columns * (kTileWidth + kGap);
        const int y = kGap + static_cast<int>(i) / columns * cellHeight;
        SDL_Surface* picture = pictures[i].get();
        SDL_Rect to{x, y, kTileWidth, picture->h * kTileWidth / std::max(picture->w, 1)};
        SDL_BlitScaled(picture, nullptr, sheet.get(), &to);
        if (!font) continue;
        Surface caption(TTF_RenderUTF8_Blended(font.get(), tiles[i].caption.c_str(), SDL_Color{240, 240, 240, 255}));
        if (!caption) continue;
        // Captions line up below the tallest picture's height, even under shorter ones. One wider
        // than the tile is cut off, not shrunk, since source and target share the reduced width.
        SDL_Rect at{x + 2, y + tileHeight + 4, std::min(caption->w, kTileWidth - 4), caption->h};
        SDL_Rect from{0, 0, at.w, caption->h};
        SDL_BlitSurface(caption.get(), &from, sheet.get(), &at);
    }
    if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) {
        error = file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace sdl
