// The wiring check that `dralen validate` runs on level templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow_world.h"
#include "game/core/level_wiring.h"

namespace {
using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::Each;
using testing::HasSubstr;
using testing::SizeIs;

class LevelWiringTest : public FlowWorld {};

// Expects exactly two problems: a clip whose end nothing calls, and a stage whose id, 5, is not
// its position, 1. ElementsAre also fixes their order, clips before stages.
TEST_F(LevelWiringTest, NamesClipsNothingEndsAndStagesOutOfPlace) {
    const auto level = engine::Template::Load("Wiring/Miswired");
    // Taken before the check, which builds its own copy of the template; an equal count afterwards
    // shows that the copy left no objects here.
    const size_t objects = world.ObjectCount();
    EXPECT_THAT(CheckLevelWiring(*level),
                ElementsAre("StageB/Silent: the clip never reaches its end: no callback calls its OnEndClip",
                            "StageB: stage id 5 differs from its position 1 among the stages; starting play and continuing a "
                            "failed stage would pick different stages"))
        << "a stage that is not a child of the root never registers, so its id does not matter";
    EXPECT_EQ(&engine::World::Current(), &world) << "the check's scratch copy is gone";
    EXPECT_EQ(world.ObjectCount(), objects) << "and nothing of it reached the running world";
}

TEST_F(LevelWiringTest, AllStagesInPlaceLeaveOnlyTheClipsWithoutAnEnd) {
    // The fixture levels end their clips from the tests, so every clip is reported and no stage.
    const auto problems = CheckLevelWiring(*engine::Template::Load("LevelNormal/Level1"));
    // The count matters, since Each alone would also pass on an empty list.
    EXPECT_THAT(problems, SizeIs(11));
    EXPECT_THAT(problems, Each(HasSubstr("never reaches its end")));
}

// Without a controller at the root the check stops at that single line and reports no clips or
// stages.
TEST_F(LevelWiringTest, ARootWithoutALevelControllerIsTheOneProblem) {
    EXPECT_THAT(CheckLevelWiring(*engine::Template::Load("LevelNormal/Level3")),
                ElementsAre("(root): no LevelController; the game refuses to start this level"));
}

}  // namespace
