#include "skeleton/skeleton_component.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine_types.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/world.h"
#include "skeleton/canvas_skeleton.h"
#include "skeleton/hero_data.h"
#include "skeleton/scene_skeleton.h"
#include "skeleton/skeleton_types.h"

namespace skeleton {
namespace {

using test::HeroData;

class SkeletonComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    template <class T = SceneSkeleton>
    T* Add(const char* name, engine::Transform* parent = nullptr) {
        return world.CreateObject(name, parent)->AddComponent<T>(HeroData());
    }
    static float ArmRotation(const SkeletonComponent& c) { return c.skeleton()->pose().bones[test::kArm].rotation; }
    static float TrackTime(const SkeletonComponent& c) { return c.state()->GetCurrent(0)->trackTime(); }

    engine::World world;
};

TEST_F(SkeletonComponentTest, BuildsWhenFirstActiveWithTheInitialSkin) {
    engine::GameObject* level = world.CreateObject("Level");
    level->SetActive(false);
    auto* hero = Add("Hero", &level->transform());
    EXPECT_EQ(hero->skeleton(), nullptr);
    EXPECT_EQ(hero->state(), nullptr);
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
    EXPECT_EQ(quads.size(), 4u);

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
    frozen->timeScale = 0;
    UpdateAll(0.25f);
    EXPECT_EQ(TrackTime(*walker), 0.5f);
    EXPECT_NEAR(ArmRotation(*walker), 130, 1e-4);
    // Posed and its world transforms brought up to date.
    EXPECT_NEAR(walker->skeleton()->boneWorld(test::kArm).c, std::cos(40 * 3.14159265f / 180), 1e-5);
    // Time scale 0 holds the pose where it was.
    EXPECT_EQ(TrackTime(*frozen), 0.25f);
    EXPECT_NEAR(ArmRotation(*frozen), 110, 1e-4);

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
    first->state()->SetAnimation(0, "walk", true)->notices.event.Add([&](TrackEntry&, const Event&) {
        second->gameObject().SetActive(false);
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

TEST_F(SkeletonComponentTest, WithoutSkeletonDataThereIsNothingToPlayUntilDataArrives) {
    engine::GameObject* object = world.CreateObject("Ghost");
    auto* ghost = object->AddComponent<SceneSkeleton>();
    EXPECT_EQ(ghost->state(), nullptr);
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error), std::vector<std::string>{"Ghost: skeleton component without skeleton data"});
    UpdateAll(0.25f);
    std::vector<Quad> quads;
    ghost->CollectQuads(quads);
    EXPECT_TRUE(quads.empty());
    ghost->SetSkeletonData(HeroData());
    ASSERT_NE(ghost->state(), nullptr);
    ghost->CollectQuads(quads);
    EXPECT_EQ(quads.size(), 3u);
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
        engine::Template::Parse(doc, "Level.json", "Level");
        FAIL() << "no error";
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.jsonPath(), "$.children[0].components[0].skeletonData");
        EXPECT_NE(e.message().find("skeleton/Nobody"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace skeleton
