// Cost of laying out a label the first time it is drawn at a size: choosing its font, shrinking it to
// its box and evening its lines. A label that grows in (a popup's scale tween) pays it every frame.

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/sdl/text_cache.h"

namespace {

struct Fixture {
    Fixture() {
        TTF_Init();
        target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        cache = std::make_unique<sdl::TextCache>(renderer, sdl::DefaultFontFaces());
    }
    ~Fixture() {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        TTF_Quit();
    }
    SDL_Surface* target;
    SDL_Renderer* renderer;
    std::unique_ptr<sdl::TextCache> cache;
};

// {text, box width, box height} in pixels at the 540 × 1140 reference screen.
void Fit(benchmark::State& state, const std::string& text, int width, int height) {
    Fixture f;
    for (auto _ : state) {
        const int size = f.cache->FitSize(text, true, 28, width, height);
        benchmark::DoNotOptimize(f.cache->BalancedWrap(text, true, size, width));
    }
}

// A label growing in from nothing: every frame a size not seen before, more sizes than the fonts kept.
void GrowingIn(benchmark::State& state) {
    Fixture f;
    const std::string text = "Thanks for rating us. We'll keep making it better!";
    int frame = 0;
    for (auto _ : state) {
        const int size = 4 + frame++ % 60;
        const int fitted = f.cache->FitSize(text, true, size, size * 14, size * 4);
        benchmark::DoNotOptimize(f.cache->BalancedWrap(text, true, fitted, size * 14));
    }
}
BENCHMARK(GrowingIn);

BENCHMARK_CAPTURE(Fit, OneLineThatFits, std::string("Tap to start"), 360, 70);
BENCHMARK_CAPTURE(Fit, OneWordThatShrinks, std::string("Language"), 130, 50);
BENCHMARK_CAPTURE(Fit, TwoEnglishLines, std::string("Thanks for rating us. We'll keep making it better!"), 380, 100);
BENCHMARK_CAPTURE(Fit, TwoChineseLines, std::string("谢谢你的评价，我们会继续努力！"), 380, 100);
BENCHMARK_CAPTURE(Fit, PseudoThatShrinks, std::string("[Thanks for rating us. We'll keep making it better! lorem ipsum dolor]"), 380, 70);

}  // namespace
