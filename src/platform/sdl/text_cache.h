#pragma once
// Draws text labels with one font file (Latin and CJK): each distinct label is rendered once to a
// texture, in white, and tinted when drawn; textures not drawn for a while are freed.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace sdl {

// The font the game's text is drawn with.
inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, std::string fontFile) : renderer_(renderer), fontFile_(std::move(fontFile)) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Draws a label inside the renderer's current clip.
    void Draw(const engine::TextLabel& label);
    // Ends a frame: frees the textures of labels that have not been drawn for two seconds of frames.
    void EndFrame();
    // Label textures kept now.
    size_t size() const { return textures_.size(); }

private:
    struct Rendered {
        SDL_Texture* texture;
        int width, height;
        uint64_t lastFrame;
    };
    TTF_Font* Font(bool bold);
    const Rendered* Render(const engine::TextLabel& label, int pixelSize, int wrapWidth);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    TTF_Font* fonts_[2] = {nullptr, nullptr};  // regular, bold
    bool fontFailed_ = false;
    std::unordered_map<std::string, Rendered> textures_;
    uint64_t frame_ = 0;
};

}  // namespace sdl
