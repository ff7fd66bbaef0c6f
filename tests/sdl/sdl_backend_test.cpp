#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/sdl/heap_trim.h"
#include "platform/sdl/image_cache.h"
#include "platform/sdl/sdl_backend.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Rgb {
    int r, g, b;
};

std::shared_ptr<const Sprite> MakeSprite(const fs::path& file, float size) {
    auto s = std::make_shared<Sprite>();
    s->file = file.string();
    s->width = s->height = size;
    return s;
}

// A surface's pixels, row by row.
std::vector<Rgb> PixelsOf(SDL_Surface* surface) {
    // Converting to ARGB8888 first gives one known layout whatever the source was: red in bits 16
    // to 23, green in 8 to 15, blue in 0 to 7.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<Rgb> out;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows may be padded, so the step from row to row is the pitch in bytes over 4 bytes a
            // pixel, not the width.
            const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
            out.push_back({static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)});
        }
    SDL_FreeSurface(s);
    return out;
}

class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Lines left by an earlier test would upset the counts of errors below.
        Log::Clear();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("dralen-sdl-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        backend = sdl::SdlBackend::Create(sdl::SdlConfig::Offscreen(90, 190));
        ASSERT_TRUE(backend);
    }
    void TearDown() override {
        // The backend goes first, while the files it was given still exist. Creating it had set
        // the shared screen to 90 x 190, so the last step puts a portrait phone size back for
        // later tests.
        backend.reset();
        fs::remove_all(dir);
        Screen::Resize(1080, 2280);
    }
    // With equal anchors, size is the size of the rectangle itself. With stretched anchors it is
    // added to the stretch: x anchors from 0 to 1 and size {0, 240} give a band as wide as the
    // parent and 240 high.
    GameObject* AddUi(GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size, Vec2 position) {
        GameObject* o = world.CreateObject("ui", &parent->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(position);
        return o;
    }
    // Pixels of a PNG written by the backend.
    std::vector<Rgb> Screenshot(int& width, int& height) {
        const std::string file = (dir / "shot.png").string();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one.
        EXPECT_TRUE(backend->SaveScreenshot(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        EXPECT_TRUE(loaded);
        width = loaded->w;
        height = loaded->h;
        const std::vector<Rgb> out = PixelsOf(loaded);
        SDL_FreeSurface(loaded);
        return out;
    }

    fs::path dir;
    World world;
    std::unique_ptr<sdl::SdlBackend> backend;
};

void ExpectColour(const std::vector<Rgb>& pixels, int width, int x, int y, Rgb expected) {
    // Pixels lie row by row from the top, so x 45, y 95 in a 90-wide picture is entry 95 * 90 + 45
    // = 8595.
    const Rgb p = pixels[static_cast<size_t>(y * width + x)];
    SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y << " is " << p.r << " " << p.g << " " << p.b);
    // A margin of 3 per channel allows for rounding in blending and scaling.
    EXPECT_NEAR(p.r, expected.r, 3);
    EXPECT_NEAR(p.g, expected.g, 3);
    EXPECT_NEAR(p.b, expected.b, 3);
}

TEST_F(SdlBackendTest, OffscreenFrameShowsWorldAndCanvas) {
    EXPECT_EQ(Screen::width, 90);
    EXPECT_EQ(Screen::height, 190);
    EXPECT_FLOAT_EQ(backend->NextFrameDelta(), 1.0f / 60);

    const fs::path svg = dir / "green.svg";
    std::ofstream(svg)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#00ff00"/></svg>)";
    const fs::path png = dir / "yellow.png";
    SDL_Surface* yellow = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(yellow, nullptr, SDL_MapRGBA(yellow->format, 255, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(yellow, png.string().c_str()), 0);
    SDL_FreeSurface(yellow);

    // World: blue sky, a green sprite one unit square (19 pixels) at the centre.
    auto* camera = world.CreateObject("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = {0, 0, 1, 1};
    world.CreateObject("Sprite")->AddComponent<SpriteRenderer>()->sprite = MakeSprite(svg, 100);

    // Canvas at 1/12 scale: a red band 20 pixels high at the top, a yellow PNG band at the bottom,
    // a white disc half filled clockwise from the top, a missing picture, a label.
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    AddUi(canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 240}, {})->AddComponent<Image>()->color = {1, 0, 0, 1};
    AddUi(canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 240}, {})->AddComponent<Image>()->sprite = MakeSprite(png, 4);
    auto* half = AddUi(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {480, 480}, {0, 600})->AddComponent<Image>();
    half->type = Image::Type::Filled;
    half->fillMethod = Image::FillMethod::Radial360;
    half->fillAmount = 0.5f;
    AddUi(canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {0, 0})->AddComponent<Image>()->sprite = MakeSprite(dir / "missing.svg", 10);
    auto* label = AddUi(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 360}, {0, -600})->AddComponent<Text>();
    label->text = "关卡 12";
    label->fontSize = 300;
    label->color = {1, 1, 1, 1};

    backend->Present(world);
    backend->Present(world);
    int w = 0, h = 0;
    const std::vector<Rgb> pixels = Screenshot(w, h);
    ASSERT_EQ(w, 90);
    ASSERT_EQ(h, 190);
    ExpectColour(pixels, w, 45, 95, {0, 255, 0});      // sprite
    ExpectColour(pixels, w, 45, 110, {0, 0, 255});     // sky below the sprite
    ExpectColour(pixels, w, 45, 5, {255, 0, 0});       // top band
    ExpectColour(pixels, w, 10, 185, {255, 255, 0});   // bottom band, from the PNG
    ExpectColour(pixels, w, 55, 45, {255, 255, 255});  // filled half of the disc
    ExpectColour(pixels, w, 35, 45, {0, 0, 255});      // the half not yet filled

    // The label (centred 50 pixels below the middle, 30 high) puts light pixels on the sky.
    int bright = 0;
    for (int y = 130; y < 160; ++y)
        for (int x = 0; x < 90; ++x) bright += pixels[static_cast<size_t>(y * w + x)].r > 200;
    EXPECT_GT(bright, 20);

    // The missing picture is reported once, however often it is drawn.
    int missing = 0;
    for (const std::string& line : Log::Lines(LogLevel::Error)) missing += line.find("missing.svg") != std::string::npos;
    EXPECT_EQ(missing, 1);
}

TEST_F(SdlBackendTest, AResizedWindowIsANewScreenAndALandscapeOneShowsTheGamesColumnOverADimmedBackdrop) {
    // Blue sky; a red band 240 canvas units high at the top of the canvas.
    world.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = {0, 0, 1, 1};
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    AddUi(canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, 240}, {})->AddComponent<Image>()->color = {1, 0, 0, 1};

    // 380 x 200: the game takes a 3:4 column 150 wide in the middle, 115 pixels in; the world shows
    // dimmed beside it.
    SDL_Window* window = backend->window();
    SDL_SetWindowSize(window, 380, 200);
    const uint64_t before = Screen::generation();
    std::vector<InputEvent> events;
    backend->PollEvents(events);
    backend->Present(world);
    EXPECT_GT(Screen::generation(), before);
    EXPECT_EQ(Screen::width, 150);
    EXPECT_EQ(Screen::height, 200);
    EXPECT_EQ(Screen::surfaceWidth, 380);
    EXPECT_EQ(Screen::columnX, 115);
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->w, 380);
    const std::vector<Rgb> windowPixels = PixelsOf(shown);
    ExpectColour(windowPixels, 380, 50, 100, {0, 0, 115});  // the dimmed sky beside the column
    ExpectColour(windowPixels, 380, 190, 10, {255, 0, 0});  // the band, 33 pixels high in the column
    ExpectColour(windowPixels, 380, 190, 150, {0, 0, 255});
    ExpectColour(windowPixels, 380, 330, 10, {0, 0, 115});  // no band beside it

    // Screenshots show the whole surface.
    int w = 0, h = 0;
    const std::vector<Rgb> pixels = Screenshot(w, h);
    ASSERT_EQ(w, 380);
    ASSERT_EQ(h, 200);
    ExpectColour(pixels, w, 190, 10, {255, 0, 0});
    ExpectColour(pixels, w, 20, 10, {0, 0, 115});

    // A click and a touch at window point (215, 100) both land at pixel (100, 100) of the column.
    SDL_Event e{};
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 215;
        e.button.y = 100;
        SDL_PushEvent(&e);
    }
    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.windowID = SDL_GetWindowID(window);
    e.tfinger.x = 215.0f / 380;
    e.tfinger.y = 100.0f / 200;
    SDL_PushEvent(&e);
    events.clear();
    backend->PollEvents(events);
    ASSERT_EQ(events.size(), 3u);
    for (const InputEvent& event : events) {
        EXPECT_NEAR(event.position.x, 100, 0.5f);
        EXPECT_NEAR(event.position.y, 100, 0.5f);
    }
}

TEST_F(SdlBackendTest, SvgRastersStepUpInSizeAndAreReused) {
    EXPECT_EQ(sdl::ImageCache::SizeStep(3), 8);
    EXPECT_EQ(sdl::ImageCache::SizeStep(64), 64);
    EXPECT_EQ(sdl::ImageCache::SizeStep(65), 77);  // 2^(6.25)
    EXPECT_EQ(sdl::ImageCache::SizeStep(100), 108);
    EXPECT_EQ(sdl::ImageCache::SizeStep(1e6f), 4096);

    const fs::path svg = dir / "wide.svg";
    std::ofstream(svg)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"><rect width="200" height="100" fill="#fff"/></svg>)";
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        sdl::ImageCache cache(renderer);
        SDL_Texture* first = cache.Get(svg.string(), {100, 50});
        ASSERT_TRUE(first);
        int w = 0, h = 0;
        SDL_QueryTexture(first, nullptr, nullptr, &w, &h);
        EXPECT_NEAR(w, 108, 1);  // the rasteriser rounds up
        EXPECT_NEAR(h, 54, 1);
        EXPECT_EQ(cache.Get(svg.string(), {90, 45}), first);  // a little smaller: the same raster
        EXPECT_NE(cache.Get(svg.string(), {60, 60}), first);  // 60 high at 2:1 needs 120 wide: a bigger raster
        EXPECT_EQ(cache.RasterCount(), 2);
        EXPECT_NE(cache.Get(svg.string(), {20, 10}), first);  // much smaller: its own raster
        EXPECT_EQ(cache.RasterCount(), 3);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST_F(SdlBackendTest, ImageRastersStayWithinTheirBudgetLeastRecentlyDrawnFirst) {
    const fs::path svg = dir / "square.svg";
    std::ofstream(svg)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)";
    const fs::path png = dir / "square.png";
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(IMG_SavePNG(picture, png.string().c_str()), 0);
    SDL_FreeSurface(picture);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        // Room for two 64 x 64 rasters (16 KB each), not for a third of 27 x 27.
        sdl::ImageCache cache(renderer, 34 << 10);
        ASSERT_TRUE(cache.Get(svg.string(), {64, 64}));  // frame 1: the oldest
        cache.EndFrame(false);
        ASSERT_TRUE(cache.Get(png.string(), {64, 64}));
        cache.EndFrame(false);
        EXPECT_EQ(cache.RasterCount(), 2);
        ASSERT_TRUE(cache.Get(svg.string(), {24, 24}));  // its own raster: three, over the budget
        cache.EndFrame(false);
        EXPECT_EQ(cache.RasterCount(), 2);  // the raster of frame 1 went, the others were drawn later
        EXPECT_LE(cache.Bytes(), 34 << 10);

        // What one frame draws stays, even past the budget.
        for (const float size : {64.0f, 24.0f, 8.0f}) ASSERT_TRUE(cache.Get(svg.string(), {size, size}));
        ASSERT_TRUE(cache.Get(png.string(), {64, 64}));
        cache.EndFrame(false);
        EXPECT_EQ(cache.RasterCount(), 4);

        // After a level unloads, what the next frame leaves undrawn goes, and comes back when drawn again.
        const int64_t before = cache.Bytes();
        cache.TakeFreedBytes();
        ASSERT_TRUE(cache.Get(png.string(), {64, 64}));
        cache.EndFrame(true);
        EXPECT_EQ(cache.RasterCount(), 1);
        EXPECT_EQ(cache.Bytes(), 64 * 64 * 4);
        EXPECT_EQ(cache.TakeFreedBytes(), before - 64 * 64 * 4) << "what went is told, for the heap to hand back";
        EXPECT_EQ(cache.TakeFreedBytes(), 0);
        EXPECT_TRUE(cache.Get(svg.string(), {64, 64}));
        EXPECT_EQ(cache.RasterCount(), 2);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST(HeapTrimTest, FreedPagesGoBackOnlyOnceAFewMegabytesAddUp) {
    sdl::HeapTrim trim;
    EXPECT_FALSE(trim.Freed(sdl::HeapTrim::kThreshold - 1));
    EXPECT_TRUE(trim.Freed(1));
    EXPECT_FALSE(trim.Freed(sdl::HeapTrim::kThreshold / 2)) << "counting starts again";
    EXPECT_TRUE(trim.Freed(sdl::HeapTrim::kThreshold));
}

TEST_F(SdlBackendTest, AudioVoicesPlayPauseAndStopOnTheDummyDevice) {
    // Half a second of 16-bit mono silence.
    const fs::path wav = dir / "beep.wav";
    {
        const uint32_t rate = 22050, samples = rate / 2, bytes = samples * 2;
        std::ofstream out(wav, std::ios::binary);
        const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
        out.write("data", 4), u32(bytes);
        out.write(std::string(bytes, '\0').data(), bytes);
    }
    AudioClip clip{"Audio/Beep", wav.string(), 0.5f};
    AudioDevice& audio = backend->audio();
    const AudioDevice::Voice voice = audio.Play(clip, 0.5f, true);
    ASSERT_GE(voice, 0);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_LT(Mix_Volume(-1, -1), MIX_MAX_VOLUME);  // one channel at half volume pulls the average down
    audio.SetVolume(voice, 1.3f);                   // clamped to the mixer's full volume
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
    audio.Pause(voice);  // still in SDL's first millisecond here, where the mixer's pause mark is 0
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.Resume(voice);
    EXPECT_TRUE(audio.IsPlaying(voice));
    const AudioDevice::Voice other = audio.Play(clip, 1, false);
    audio.Stop(voice);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_TRUE(audio.IsPlaying(other));
    EXPECT_EQ(audio.Play({"Audio/None", (dir / "none.wav").string(), 1}, 1, false), -1);
}

TEST(SdlAudioTest, WithoutADevicePlaysSilentlyAndSaysSoOnce) {
    Log::SetEcho(false);
    Log::Clear();
    // Override priority is needed because SDL otherwise lets an environment variable win over the
    // hint, and a test run may name a working driver there.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    {
        // The mixer lives only in this scope, so it is gone before the hint is reset for later
        // tests.
        sdl::MixerAudio audio;
        EXPECT_FALSE(audio.available());
        const auto voice = audio.Play({"Audio/Beep", "beep.wav", 1}, 1, false);
        EXPECT_FALSE(audio.IsPlaying(voice));
        // A second attempt to play must not add a second warning.
        audio.Play({"Audio/Beep", "beep.wav", 1}, 1, false);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_EQ(Log::Lines(LogLevel::Warning).size(), 1u);
}

struct KeyCase {
    SDL_Keycode key;
    const char* name;
};

TEST(SdlInputTest, KeysAndPointersBecomeEngineEvents) {
    const KeyCase keys[] = {{SDLK_SPACE, "space"}, {SDLK_RETURN, "return"}, {SDLK_KP_ENTER, "return"}, {SDLK_ESCAPE, "escape"},
                            {SDLK_1, "1"},         {SDLK_9, "9"},           {SDLK_KP_3, "3"},          {SDLK_a, "a"}};
    for (const auto& k : keys) EXPECT_EQ(sdl::KeyName(k.key), k.name);

    sdl::PointerTracker pointer;
    const Vec2 screen{900, 1900};
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;  // not pressed: no event
    EXPECT_FALSE(pointer.Translate(e, screen, 0));
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 200;
    auto down = pointer.Translate(e, screen, 0);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->kind, InputEvent::Kind::PointerDown);
    EXPECT_EQ(down->position, (Vec2{100, 200}));
    e.button.which = SDL_TOUCH_MOUSEID;  // a touch's copy as a mouse event is dropped
    e.type = SDL_MOUSEBUTTONUP;
    EXPECT_FALSE(pointer.Translate(e, screen, 0));
    e.button.which = 0;
    EXPECT_EQ(pointer.Translate(e, screen, 0)->kind, InputEvent::Kind::PointerUp);

    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 7;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    EXPECT_EQ(pointer.Translate(e, screen, 0)->position, (Vec2{450, 475}));
    e.type = SDL_FINGERMOTION;  // on a wide surface, positions count from the game's column
    EXPECT_EQ(pointer.Translate(e, screen, 300)->position, (Vec2{150, 475}));
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 8;  // a second finger is ignored
    EXPECT_FALSE(pointer.Translate(e, screen, 0));
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 7;
    EXPECT_EQ(pointer.Translate(e, screen, 0)->kind, InputEvent::Kind::PointerUp);

    e = {};
    e.type = SDL_QUIT;
    EXPECT_EQ(pointer.Translate(e, screen, 0)->kind, InputEvent::Kind::Quit);

    // The window going out of sight (a hidden browser tab, a minimised window) is an event; its
    // other changes are not.
    e = {};
    e.type = SDL_WINDOWEVENT;
    for (const Uint8 hidden : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED}) {
        e.window.event = hidden;
        EXPECT_EQ(pointer.Translate(e, screen, 0)->kind, InputEvent::Kind::Hidden);
    }
    for (const Uint8 other : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESIZED, SDL_WINDOWEVENT_FOCUS_LOST}) {
        e.window.event = other;
        EXPECT_FALSE(pointer.Translate(e, screen, 0));
    }
}

}  // namespace
