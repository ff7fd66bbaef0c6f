#pragma once
// Draws text labels: each distinct label is rendered once to a texture, in white, and tinted when drawn;
// textures not drawn for a while are freed. A label too long for its rectangle is drawn smaller until
// it fits, wrapped between words (and between CJK characters) into lines of even length, never clipped
// or split inside a word; one that does not fit even at the smallest size shows as many of its lines as
// the box holds, ended by "…".

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/draw_list.h"
#include "platform/sdl/font_set.h"

namespace sdl {

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::vector<FontFace> faces) : renderer_(renderer), fonts_(std::move(faces)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Draws a label inside the renderer's current clip; where its text went, empty when nothing was drawn.
    SDL_FRect Draw(const engine::TextLabel& label);
    // Ends a frame: frees the textures of labels that have not been drawn for two seconds of frames.
    void EndFrame();
    // Bytes of label pixels freed since the last call.
    int64_t TakeFreedBytes() { return std::exchange(freed_, 0); }
    // The narrowest wrap width, at most `wrap`, at which `text` takes no more lines than at `wrap`: lines
    // of even length, with no lone word or character left on the last one.
    int BalancedWrap(const std::string& text, bool bold, int pixelSize, int wrap);
    // The size in pixels, at most `pixelSize`, at which `text` fits a box of width × height pixels; never
    // below 6 pixels unless `pixelSize` is.
    int FitSize(const std::string& text, bool bold, int pixelSize, int width, int height);
    // What of `text` is drawn at `pixelSize` in a box of width × height pixels: all of it when it fits,
    // else its start that fills the box's lines, ended by "…", so that no text lays out past its box.
    std::string ShownText(const std::string& text, bool bold, int pixelSize, int width, int height);

private:
    struct Rendered {
        SDL_Texture* texture;
        int width, height;
        uint64_t lastFrame;
    };
    const Rendered* Render(const engine::TextLabel& label, int pixelSize, int wrapWidth, int height);
    // Whether `text` at `pixelSize` fits width × height pixels, with no word wider than the box.
    bool Fits(const std::string& text, bool bold, int pixelSize, int width, int height);
    // `text` drawn white in the label's style at a size, wrapped at `wrap`; null when it cannot be.
    SDL_Surface* Surface(const engine::TextLabel& label, const std::string& text, int pixelSize, int wrap);

    SDL_Renderer* renderer_;
    FontSet fonts_;
    std::unordered_map<std::string, Rendered> textures_;
    uint64_t frame_ = 0;
    int64_t freed_ = 0;
};

}  // namespace sdl
