// Labels drawn with the shipped fonts: the face a text takes by its glyphs, and the size it shrinks
// to so that it fits its box.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/sdl/text_cache.h"

namespace {

// Each test builds its own software renderer, which draws into a 16 by 16 surface in memory, so no
// window is needed. The tests measure the surfaces SDL_ttf renders, not what lands on that target.
class TextFitTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_TRUE(renderer_) << SDL_GetError();
        cache = std::make_unique<sdl::TextCache>(renderer_, sdl::DefaultFontFaces());
    }
    void TearDown() override {
        // The order matters: the cache was built on the renderer, so it goes first, and fonts must
        // be closed before TTF_Quit ends the library. The null check covers a SetUp that stopped
        // early, since TearDown still runs then.
        cache.reset();
        fonts.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        TTF_Quit();
    }

    std::unique_ptr<sdl::TextCache> cache;
    // A second font set beside the cache's lets the tests measure independently of it. It is
    // constructed before SetUp calls TTF_Init, so a FontSet must not need SDL_ttf until For is
    // called.
    std::unique_ptr<sdl::FontSet> fonts = std::make_unique<sdl::FontSet>(sdl::DefaultFontFaces());

private:
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(TextFitTest, EachTextTakesTheFirstFaceThatHasAllItsGlyphs) {
    const struct {
        const char* text;
        const char* family;
    } cases[] = {{"Settings", "Comfortaa"},
                 {"Loading…", "Comfortaa"},
                 {"设置", "WenQuanYi Micro Hei"},
                 {"关卡 12", "WenQuanYi Micro Hei"},
                 {"4 秒后获得奖励：continue × 1", "WenQuanYi Micro Hei"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // One face serves the whole string: in "关卡 12" the digits come from the Chinese face too,
        // because the first face lacks the other two characters.
        TTF_Font* font = fonts->For(c.text, true, 40);
        ASSERT_TRUE(font);
        EXPECT_EQ(std::string(TTF_FontFaceFamilyName(font)), c.family);
    }
}

TEST_F(TextFitTest, ATextTooLongForItsBoxShrinksUntilItFitsWithoutSplittingAWord) {
    const struct {
        const char* text;
        int size, width, height;
        bool shrinks;
    } cases[] = {
        {"Tap to start", 32, 360, 70, false},
        {"Language", 30, 130, 50, true},                                             // one word wider than the box
        {"Oops, wrong choice", 36, 280, 60, true},                                   // two lines would be too tall
        {"Thanks for rating us. We'll keep making it better!", 28, 380, 70, false},  // wraps onto two lines
        {"[Thanks for rating us. We'll keep making it better! lorem ipsum dolor]", 28, 380, 70, true},
        {"谢谢你的评价，我们会继续努力！", 28, 380, 100, false},
        {"谢谢你的评价，我们会继续努力！谢谢你的评价，我们会继续努力！", 28, 200, 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int fitted = cache->FitSize(c.text, true, c.size, c.width, c.height);
        EXPECT_EQ(fitted < c.size, c.shrinks) << "fitted at " << fitted;
        TTF_Font* font = fonts->For(c.text, true, fitted);
        ASSERT_TRUE(font);
        // Drawing at the fitted size with the box width as wrap width gives the real line count,
        // so the height check covers wrapping as well.
        SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, c.text, SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(c.width));
        ASSERT_TRUE(drawn);
        EXPECT_LE(drawn->w, c.width);
        EXPECT_LE(drawn->h, c.height);
        SDL_FreeSurface(drawn);
        // SDL_ttf splits a word wider than the wrap width, and the surface would still be narrow
        // enough. Only measuring each word alone shows that none was split.
        std::istringstream words(c.text);
        for (std::string word; words >> word;) {
            // In UTF-8 a byte of 0x80 or more belongs to a non-ASCII character. The cast is needed
            // because char may be signed, which would make such bytes negative.
            if (static_cast<unsigned char>(word[0]) >= 0x80) continue;  // CJK lines break between characters
            int w = 0, h = 0;
            TTF_SizeUTF8(font, word.c_str(), &w, &h);
            EXPECT_LE(w, c.width) << word << " would be split";
        }
    }
    EXPECT_EQ(cache->FitSize("Language", true, 30, 4, 2), 6) << "the smallest size, when nothing fits";
    EXPECT_EQ(cache->FitSize("Language", true, 3, 4, 2), 3) << "never larger than asked";
}

TEST_F(TextFitTest, ATextTheBoxCannotHoldEvenAtTheSmallestSizeShowsTheLinesThatFit) {
    // A surface that could not be rendered counts as height 0, which passes an upper limit but
    // fails the check that longer text is too tall.
    const auto drawnHeight = [&](const std::string& text, int size, int width) {
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(fonts->For(text, true, size), text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(width));
        const int h = s ? s->h : 0;
        SDL_FreeSurface(s);
        return h;
    };
    std::string words, characters;
    while (words.size() < 100000) words += "Tap to start ";
    while (characters.size() < 100000) characters += "谢谢你的评价";
    for (const std::string& text : {words, characters}) {
        // Twelve bytes are either "Tap to start" or four Chinese characters of three bytes each,
        // so the label does not end inside a character.
        SCOPED_TRACE(text.substr(0, 12));
        const int size = cache->FitSize(text, true, 28, 380, 70);
        ASSERT_EQ(size, 6);
        const std::string shown = cache->ShownText(text, true, size, 380, 70);
        ASSERT_TRUE(shown.ends_with("…"));
        const std::string start = shown.substr(0, shown.size() - std::string("…").size());
        EXPECT_TRUE(text.starts_with(start));
        EXPECT_LE(drawnHeight(shown, size, 380), 70);
        // The 42 extra bytes are fourteen three-byte characters or a little over three repeats of
        // the 13-byte phrase. That little more text must already need another line.
        EXPECT_GT(drawnHeight(text.substr(0, start.size() + 42) + "…", size, 380), 70) << "the box's lines are filled";
    }
    const struct {
        const char* text;
        int size, width, height;
    } whole[] = {{"Tap to start", 32, 360, 70}, {"Language", 6, 20, 40}};  // the second only breaks its word
    for (const auto& c : whole) EXPECT_EQ(cache->ShownText(c.text, true, c.size, c.width, c.height), c.text);
    EXPECT_EQ(cache->ShownText("Language", true, 6, 4, 2), "…") << "not a character fits";
}

TEST_F(TextFitTest, WrappedLinesComeOutEvenAtTheNarrowestWidthThatKeepsTheirCount) {
    const auto height = [&](const char* text, int width) {
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(fonts->For(text, true, 28), text, SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(width));
        const int h = s->h;
        SDL_FreeSurface(s);
        return h;
    };
    for (const char* text : {"谢谢你的评价，我们会继续努力！", "Thanks for rating us. We'll keep making it better!"}) {
        SCOPED_TRACE(text);
        // The result is checked from both sides: at the balanced width the height equals that at
        // 380, and one pixel less makes the text taller.
        const int balanced = cache->BalancedWrap(text, true, 28, 380);
        EXPECT_LT(balanced, 380);
        EXPECT_EQ(height(text, balanced), height(text, 380)) << "as many lines";
        EXPECT_GT(height(text, balanced - 1), height(text, 380)) << "and no narrower";
    }
    EXPECT_EQ(cache->BalancedWrap("Tap to start", true, 28, 380), 380) << "one line keeps its box";
}

}  // namespace
