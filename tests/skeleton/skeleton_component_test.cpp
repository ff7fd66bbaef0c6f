/*
 * Drives skeleton components inside a live engine world, from building and choosing a skin,
 * through UpdateAll, to the quads and draw commands that come out. The base fixture holds the
 * world and clears the shared log, so tests can compare whole lists of error lines. Time moves by
 * calling UpdateAll by hand, after which the pose and the time on track 0 are read back. One
 * derived fixture registers the types and builds the components from a JSON level. The other
 * points the resources at a scratch folder, fixes the screen at 1080 by 2280 and checks vertices
 * in pixels.
 */
#include "skeleton/skeleton_component.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "engine/engine_types.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/render/draw_list_builder.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/scratch_dir.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "skeleton/canvas_skeleton.h"
#include "skeleton/hero_data.h"
#include "skeleton/scene_skeleton.h"
#include "skeleton/skeleton_loader.h"
#include "skeleton/skeleton_types.h"

namespace skeleton {
namespace {

using test::HeroData;

class SkeletonComponentTest : public ::testing::Test {
protected:
    // The log outlives a single test, so lines left by an earlier one would break the checks that
    // compare the error list as a whole. The derived fixtures call this before their own setup.
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    // The component is built at once on an active object; under an inactive parent it has no
    // skeleton or state until the parent is switched on. The components made here share the one
    // SkeletonData that HeroData() holds.
    template <class T = SceneSkeleton>
    T* Add(const char* name, engine::Transform* parent = nullptr) {
        return world.CreateObject(name, parent)->AddComponent<T>(HeroData());
    }
    // The local rotation in degrees, before any parent's rotation is added. The skeleton must
    // already be built.
    static float ArmRotation(const SkeletonComponent& c) { return c.skeleton()->pose().bones[test::kArm].rotation; }
    // Needs a built state with an entry on track 0. The time runs on past the end of a looping
    // animation instead of wrapping to 0.
    static float TrackTime(const SkeletonComponent& c) { return c.state()->GetCurrent(0)->trackTime(); }

    engine::World world;
};

TEST_F(SkeletonComponentTest, BuildsWhenFirstActiveWithTheInitialSkin) {
    engine::GameObject* level = world.CreateObject("Level");
    level->SetActive(false);
    auto* hero = Add("Hero", &level->transform());
    EXPECT_EQ(hero->skeleton(), nullptr);
    EXPECT_EQ(hero->state(), nullptr);
    // Nothing is built yet, so the name has to be kept and applied when the level is switched on.
    hero->SetInitialSkinName("Lupin");
    level->SetActive(true);
    ASSERT_NE(hero->state(), nullptr);
    EXPECT_EQ(hero->skeleton()->skin().name, "Lupin");
    EXPECT_EQ(hero->skeleton()->SlotAttachment(test::kHatSlot)->image, "Sprites/Hero/hat");
}

TEST_F(SkeletonComponentTest, AnInitialSkinSetOnABuiltSkeletonShowsAtOnce) {
    auto* hero = Add("Hero");
    ASSERT_NE(hero->skeleton(), nullptr);
    EXPECT_EQ(hero->skeleton()->skin().name, "default");
    hero->SetInitialSkinName("Lupin");
    EXPECT_EQ(hero->skeleton()->skin().name, "Lupin");
    std::vector<Quad> quads;
    hero->CollectQuads(quads);
    // One quad for each of the four slots. The fourth is the hat, which the default skin lacks, so
    // changing the skin must also attach what the new skin brings.
    EXPECT_EQ(quads.size(), 4u);

    // An unknown name leaves the current skin on and logs one error, which names the data's path
    // and the skin.
    hero->SetInitialSkinName("Wizard");
    EXPECT_EQ(hero->skeleton()->skin().name, "Lupin");
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error), std::vector<std::string>{"Skeleton skeleton/Hero has no skin \"Wizard\""});
}

TEST_F(SkeletonComponentTest, UpdateAllAdvancesEnabledSkeletonsByTheirTimeScale) {
    auto* walker = Add("Walker");
    auto* frozen = Add<CanvasSkeleton>("Frozen");
    walker->state()->SetAnimation(0, "walk", true);
    frozen->state()->SetAnimation(0, "walk", true);
    UpdateAll(0.25f);
    // Both stand at 0.25 s now, halfway from walk's key of 90 degrees at 0 s to its key of 130 at
    // 0.5 s, so frozen must stay at 110.
    frozen->timeScale = 0;
    UpdateAll(0.25f);
    EXPECT_EQ(TrackTime(*walker), 0.5f);
    // Two steps of 0.25 s land exactly on the 130 degree key. The world transform holds the sine
    // of that angle, and sin 130 equals cos 40, the value compared below.
    EXPECT_NEAR(ArmRotation(*walker), 130, 1e-4);
    // Posed and its world transforms brought up to date.
    EXPECT_NEAR(walker->skeleton()->boneWorld(test::kArm).c, std::cos(40 * 3.14159265f / 180), 1e-5);
    // Time scale 0 holds the pose where it was.
    EXPECT_EQ(TrackTime(*frozen), 0.25f);
    EXPECT_NEAR(ArmRotation(*frozen), 110, 1e-4);

    // While inactive the walker stays at 0.5 s, and the missed time is not made up. Its next step
    // counts double: 0.5 + 2 * 0.25 = 1.0.
    walker->timeScale = 2;
    frozen->timeScale = 1;
    walker->gameObject().SetActive(false);
    UpdateAll(0.25f);
    EXPECT_EQ(TrackTime(*walker), 0.5f);
    EXPECT_EQ(TrackTime(*frozen), 0.5f);
    walker->gameObject().SetActive(true);
    UpdateAll(0.25f);
    EXPECT_EQ(TrackTime(*walker), 1.0f);
}

TEST_F(SkeletonComponentTest, NoticesMayEnableAndDisableSkeletonsDuringUpdateAll) {
    auto* first = Add("First");
    auto* second = Add("Second");
    engine::GameObject* thirdObject = world.CreateObject("Third");
    thirdObject->SetActive(false);
    auto* third = thirdObject->AddComponent<SceneSkeleton>(HeroData());
    // The event fires inside the first UpdateAll, so this handler changes which skeletons are
    // enabled while the pass over them is still running.
    first->state()->SetAnimation(0, "walk", true)->notices.event.Add([&](TrackEntry&, const Event&) {
        second->gameObject().SetActive(false);
        // Switching the object on builds the component at once. It has to come before the next
        // line, because state() is null until then.
        thirdObject->SetActive(true);
        third->state()->SetAnimation(0, "walk", true);
    });
    second->state()->SetAnimation(0, "walk", true);
    UpdateAll(0.25f);
    EXPECT_EQ(TrackTime(*first), 0.25f);
    EXPECT_EQ(TrackTime(*second), 0);  // disabled before its turn came
    EXPECT_EQ(TrackTime(*third), 0);   // enabled during the pass: advances from the next one
    UpdateAll(0.125f);
    EXPECT_EQ(TrackTime(*third), 0.125f);
}

TEST_F(SkeletonComponentTest, WithoutSkeletonDataThereIsNothingToPlay) {
    engine::GameObject* object = world.CreateObject("Ghost");
    auto* ghost = object->AddComponent<SceneSkeleton>();
    EXPECT_EQ(ghost->state(), nullptr);
    // The one error names the object, as there is no data path to name. Updating and collecting
    // quads must still work on the component and yield nothing.
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error), std::vector<std::string>{"Ghost: skeleton component without skeleton data"});
    UpdateAll(0.25f);
    std::vector<Quad> quads;
    ghost->CollectQuads(quads);
    EXPECT_TRUE(quads.empty());
}

TEST_F(SkeletonComponentTest, QuadsAreInWorldSpaceThroughTheObjectTransform) {
    auto* hero = Add("Hero");
    hero->transform().SetLocalPosition({2, 0, 0});
    hero->transform().SetLocalScale({3, 3, 1});
    std::vector<Quad> quads;
    hero->CollectQuads(quads);
    ASSERT_FALSE(quads.empty());
    // The body image is 1 wide and 2 high, centred on the body bone at (0, 1).
    EXPECT_NEAR(quads[0].corners[0].x, 2 - 3 * 0.5f, 1e-5);
    // The body reaches from y 0 to y 2 and is scaled about the object's origin, so its lower edge
    // stays at 0 and its upper edge comes to 6. Corner 0 is the lower left one, and corner 2 lies
    // on the upper edge.
    EXPECT_NEAR(quads[0].corners[0].y, 0, 1e-5);
    EXPECT_NEAR(quads[0].corners[2].y, 3 * 2, 1e-5);
}

class SkeletonTemplateTest : public SkeletonComponentTest {
protected:
    void SetUp() override {
        SkeletonComponentTest::SetUp();
        engine::RegisterEngineTypes();
        RegisterSkeletonTypes();
        engine::Resources::SetRoot(DRALEN_TEST_DATA);
    }
    // The hero leaves out startingLoop and is expected to loop, while GameOver turns looping off.
    // The order of the children matters too: the missing file test patches and names
    // children[0].components[0].
    static nlohmann::json Level() {
        return nlohmann::json::parse(R"({ "name": "Level", "children": [
          { "name": "Hero", "components": [ { "type": "SceneSkeleton", "skeletonData": "skeleton/Hero",
              "initialSkinName": "Lupin", "startingAnimation": "walk", "timeScale": 0.5, "sortingOrder": 3 } ] },
          { "name": "GameOver", "components": [ { "type": "CanvasSkeleton", "skeletonData": "skeleton/Hero",
              "startingAnimation": "animation", "startingLoop": false } ] } ] })");
    }
};

TEST_F(SkeletonTemplateTest, AuthoredFieldsBuildTheSkeletonWhenInstantiated) {
    const auto level = engine::Template::Parse(Level(), "Level.json", "Level");
    engine::GameObject* root = level->Instantiate(nullptr);
    auto* hero = root->transform().Find("Hero")->gameObject().GetComponent<SceneSkeleton>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->state(), nullptr);
    EXPECT_EQ(hero->skeletonData()->path, "skeleton/Hero");
    EXPECT_EQ(hero->skeleton()->skin().name, "Lupin");
    EXPECT_EQ(hero->sortingOrder, 3);
    EXPECT_EQ(hero->timeScale, 0.5f);
    EXPECT_TRUE(hero->state()->GetCurrent(0)->loop());
    EXPECT_EQ(hero->state()->GetCurrent(0)->animation().name, "walk");

    // Either kind is found as a skeleton component, as lists of characters hold them.
    auto* gameOver = root->transform().Find("GameOver")->gameObject().GetComponent<SkeletonComponent>();
    ASSERT_NE(dynamic_cast<CanvasSkeleton*>(gameOver), nullptr);
    int completions = 0;
    gameOver->state()->notices.complete.Add([&](TrackEntry&) { ++completions; });
    // 180 frames of 1/60 s make 3 s. That takes GameOver past the end of its 2 s animation, and
    // the hero, at time scale 0.5, to 1.5 s, beyond walk's length of 1 s.
    for (int frame = 0; frame < 180; ++frame) UpdateAll(1 / 60.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(TrackTime(*hero), 1.5f, 1e-4);

    // The state dump shows the data by its resource path.
    const engine::FieldInfo* field = hero->type()->FindField("skeletonData");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->codec->Dump(field->access(hero)), "skeleton/Hero");
}

TEST_F(SkeletonTemplateTest, AMissingSkeletonFileIsALoadError) {
    nlohmann::json doc = Level();
    doc["children"][0]["components"][0]["skeletonData"] = "skeleton/Nobody";
    try {
        // The file is loaded while the template is parsed, so the error comes before anything is
        // instantiated, and it points at the field that names the skeleton.
        engine::Template::Parse(doc, "Level.json", "Level");
        FAIL() << "no error";
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.jsonPath(), "$.children[0].components[0].skeletonData");
        EXPECT_NE(e.message().find("skeleton/Nobody"), std::string::npos) << e.what();
    }
}

// Both skeleton kinds draw their attachments where the object is: in canvas units under a canvas,
// in world units through the camera.
class SkeletonDrawTest : public SkeletonComponentTest {
protected:
    // The image is a real 50 by 20 file in the scratch folder. The root and the screen size set
    // here are global, so TearDown has to undo them.
    void SetUp() override {
        SkeletonComponentTest::SetUp();
        engine::RegisterEngineTypes();
        std::filesystem::create_directories(scratch / "Sprites");
        std::ofstream(scratch / "Sprites/dot.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20"/>)";
        engine::Resources::SetRoot(scratch.Path());
        engine::Screen::width = 1080;
        engine::Screen::height = 2280;
    }
    void TearDown() override {
        // HeroData() sets the root on its first call alone, so without this line a later test
        // relying on that would look for files in the scratch folder.
        engine::Resources::SetRoot(DRALEN_TEST_DATA);
        engine::Screen::width = screenWidth_;
        engine::Screen::height = screenHeight_;
    }
    // The arm bone sits 100 to the right of the root and carries the dot. The ghost slot names an
    // image that has no file, which the parser accepts; the gap shows up at drawing time.
    // HeroData() is no substitute here, since its first call would move the resource root away
    // from the scratch folder.
    static std::shared_ptr<const SkeletonData> Data() {
        return ParseSkeletonData(R"({ "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 100 } ],
            "slots": [ { "name": "arm", "bone": "arm", "attachment": "dot" }, { "name": "ghost", "bone": "root", "attachment": "ghost" } ],
            "skins": { "default": { "arm": { "dot": { "image": "Sprites/dot", "width": 50, "height": 20 } },
                                    "ghost": { "ghost": { "image": "Sprites/none", "width": 10, "height": 10 } } } } })",
                                 "Skeletons/Dot.json", "Skeletons/Dot");
    }

    ScratchDir scratch;
    // These initialisers run when the fixture is constructed, before SetUp changes the screen, so
    // they hold the size to go back to.
    int screenWidth_ = engine::Screen::width, screenHeight_ = engine::Screen::height;
};

TEST_F(SkeletonDrawTest, ACanvasSkeletonDrawsUnderItsCanvasAndNamesAMissingImageOnce) {
    engine::GameObject* canvas = world.CreateObject("UI");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();  // 1080 wide: one canvas unit is one pixel
    engine::GameObject* holder = world.CreateObject("GameOver", &canvas->transform());
    holder->AddComponent<engine::RectTransform>()->SetAnchoredPosition({-200, 300});
    holder->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    holder->AddComponent<CanvasSkeleton>(Data());

    engine::DrawListBuilder builder;
    // Two builds, so that an error logged on each frame would show up as two lines in the check
    // after the loop.
    for (int frame = 0; frame < 2; ++frame) {
        const engine::DrawList& list = builder.Build(world);
        // The ghost gives no command, which leaves the dot's two triangles, six vertices.
        ASSERT_EQ(list.commands.size(), 1u);
        const engine::DrawCommand& c = list.commands[0];
        ASSERT_EQ(c.count, 6u);
        EXPECT_EQ(list.images.at(c.image), (scratch / "Sprites/dot.svg").string());
        // Bone at x 100 from the object, which sits 200 left of and 300 above the screen's centre.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (uint32_t i = c.first; i < c.first + c.count; ++i) {
            const engine::Vertex& v = list.vertices[i];
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
            EXPECT_FLOAT_EQ(v.color.a, 0.5f);
        }
        EXPECT_FLOAT_EQ(x0, 540 - 200 + 100 - 25);
        EXPECT_FLOAT_EQ(x1, 540 - 200 + 100 + 25);
        // Pixel y grows downwards from the top of the screen, so 300 units up is subtracted from
        // the centre at 1140: the dot covers y 830 to 850 and x 415 to 465.
        EXPECT_FLOAT_EQ(y0, 1140 - 300 - 10);
        EXPECT_FLOAT_EQ(y1, 1140 - 300 + 10);
        // The image's top row is at the top of the quad on screen.
        const auto top = std::find_if(list.vertices.begin() + c.first, list.vertices.begin() + c.first + c.count,
                                      [&](const engine::Vertex& v) { return v.position.y == y0; });
        // y0 was copied from one of these vertices, so the exact comparison above is sure to find
        // one.
        EXPECT_EQ(top->uv.y, 0);
    }
    const auto errors = engine::Log::Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sprites/none"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("GameOver"), std::string::npos) << errors[0];
}

TEST_F(SkeletonDrawTest, ASceneSkeletonDrawsThroughTheCameraAtItsSortingOrder) {
    engine::GameObject* cam = world.CreateObject("Camera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 11.4f;  // 2280 / 22.8: 100 pixels per unit
    const auto dot = engine::Resources::Load<engine::Sprite>("Sprites/dot");
    for (const int order : {0, 10}) {
        auto* sprite = world.CreateObject("Sprite" + std::to_string(order))->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = dot;
        sprite->sortingOrder = order;
    }
    engine::GameObject* hero = world.CreateObject("Hero");
    hero->transform().SetLocalPosition({2, 1, 0});
    hero->AddComponent<SceneSkeleton>(Data())->sortingOrder = 5;

    engine::DrawListBuilder builder;
    const engine::DrawList& list = builder.Build(world);
    // Two sprites and the dot; the ghost again adds no command.
    ASSERT_EQ(list.commands.size(), 3u);
    const engine::DrawCommand& c = list.commands[1];  // between the sprites at orders 0 and 10
    ASSERT_EQ(c.count, 6u);
    float x0 = 1e9f, y1 = -1e9f;
    for (uint32_t i = c.first; i < c.first + c.count; ++i) {
        x0 = std::min(x0, list.vertices[i].position.x);
        y1 = std::max(y1, list.vertices[i].position.y);
    }
    // The dot's left edge is at world x 77, which gives pixel 8240, far beyond the 1080 wide
    // screen. The test therefore needs the builder to keep quads that lie off screen.
    EXPECT_FLOAT_EQ(x0, 540 + (2 + 100 - 25) * 100.0f);
    // y1 is the largest pixel y and so the lower edge: world y 1 - 10 = -9 lies 900 pixels below
    // the centre, at 2040.
    EXPECT_FLOAT_EQ(y1, 1140 - (1 - 10) * 100.0f);
}

}  // namespace
}  // namespace skeleton
