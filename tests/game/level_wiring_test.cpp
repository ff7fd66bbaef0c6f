// The wiring check that `dralen validate` runs on level templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/json_read.h"
#include "flow_world.h"
#include "game/core/level_wiring.h"

namespace {
using namespace Torvane::Dralen;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Runs the checks on templates as loaded from the fixture files; the cases that alter a template
// first use StageLogicTest below.
class LevelWiringTest : public FlowWorld {};

TEST_F(LevelWiringTest, NamesClipsNothingEndsAndStagesOutOfPlace) {
    const auto level = engine::Template::Load("Wiring/Miswired");
    // Counted after the template is loaded and before the check, so a difference could only come
    // from the check's own copy.
    const size_t objects = world.ObjectCount();
    EXPECT_THAT(CheckLevelWiring(*level),
                ElementsAre("StageB/Silent: the clip never reaches its end: no callback calls its OnEndClip",
                            "StageB: stage id 5 differs from its position 1 among the stages; starting play and continuing a "
                            "failed stage would pick different stages"))
        << "a stage that is not a child of the root never registers, so its id does not matter";
    // Compared by address: the test's world must be the current one again, or later code would act
    // on the wrong world.
    EXPECT_EQ(&engine::World::Current(), &world) << "the check's scratch copy is gone";
    EXPECT_EQ(world.ObjectCount(), objects) << "and nothing of it reached the running world";
}

TEST_F(LevelWiringTest, AllStagesInPlaceLeaveOnlyTheClipsWithoutAnEnd) {
    // The fixture levels end their clips from the tests, so every clip is reported and no stage.
    const auto problems = CheckLevelWiring(*engine::Template::Load("LevelNormal/Level1"));
    // Each also passes on an empty list, so the count is what proves that the clips were looked
    // at.
    EXPECT_THAT(problems, SizeIs(11));
    EXPECT_THAT(problems, Each(HasSubstr("never reaches its end")));
}

TEST_F(LevelWiringTest, ARootWithoutALevelControllerIsTheOneProblem) {
    // Without the controller the check stops at this one line and adds nothing about stages or
    // clips.
    EXPECT_THAT(CheckLevelWiring(*engine::Template::Load("LevelNormal/Level3")),
                ElementsAre("(root): no LevelController; the game refuses to start this level"));
}

// Stage logic, on a fixture of two stages (Ladder wins stage 1 over Balloons, Kite wins stage 2 over
// Rope) whose every clip ends through an action; each case breaks it in one place.
using Json = nlohmann::json;

// One way to break the sound fixture, together with everything the check must then say.
struct StageFault {
    // Becomes part of the test's name, where GoogleTest allows only letters, digits and
    // underscores.
    const char* name;
    // Changes the parsed JSON in place, before a template is made from it.
    std::function<void(Json& level)> breakIt;
    // The complete list in the order reported, so a follow-on problem has to be listed as well.
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument type and prints the name; without it a failure would show the
// struct as raw bytes.
void PrintTo(const StageFault& fault, std::ostream* out) { *out << fault.name; }

// The component of the fixture's object at `path` ("Stage1/Ladder").
Json& ComponentAt(Json& level, const std::string& path) {
    // Goes down one level for each part of the path. For "Stage1/Ladder" the first part is
    // characters 0 to 5 and start becomes 7; no further slash is found, so end is the size, 13,
    // and start becomes 14, which ends the loop.
    Json* node = &level;
    for (size_t start = 0; start < path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        // The range is bound before the loop starts, so moving node to a child does not disturb
        // the walk over its siblings. Each part must name an existing child, since an unmatched
        // one leaves node where it was.
        for (Json& child : (*node)["children"])
            if (child["name"] == name) node = &child;
        start = end + 1;
    }
    // A reference to the first component, so that an assignment or erase by a case changes the
    // level itself.
    return (*node)["components"][0];
}

// FlowWorld already is a GoogleTest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StageLogicTest : public FlowWorld, public ::testing::WithParamInterface<StageFault> {
protected:
    // Reads the file anew on each call, so a case never sees what another one broke.
    static Json Fixture() { return engine::ReadJsonFile(std::string(DRALEN_TEST_DATA) + "/levels/Wiring/Staged.json", "Staged.json"); }
};

// The baseline for the cases below: the unbroken fixture gives no problems, so whatever a case
// reports comes from its own change.
TEST_F(LevelWiringTest, TheStageFixtureIsSound) {
    EXPECT_THAT(CheckStageLogic(*engine::Template::Load("Wiring/Staged")), ElementsAre());
    EXPECT_THAT(CheckLevelWiring(*engine::Template::Load("Wiring/Staged")), ElementsAre());
}

TEST_P(StageLogicTest, NamesTheLevelStageAndItem) {
    Json level = Fixture();
    GetParam().breakIt(level);
    // Parsed from the changed JSON instead of loaded by name, which would give the unbroken level
    // from the file.
    const auto loaded = engine::Template::Parse(level, "Staged.json", "Wiring/Staged");
    EXPECT_EQ(CheckStageLogic(*loaded), GetParam().expected);
}

// A single change can give two problems. Making Balloons a Pass clip leaves stage 1 with two
// winners, and Balloons, until then a wrong item, has no nextStage. Erasing Ladder's nextStage
// both lets the level be won in stage 1 and cuts off the only way to stage 2. References to other
// objects are written as "@" and a path, such as "@Stage1/Intro", and index 1 in lstChooseItem is
// Balloons.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageLogicTest,
    ::testing::Values(
        StageFault{"TwoRightItems",
                   [](Json& l) { ComponentAt(l, "Stage1/Balloons")["clipType"] = "Pass"; },
                   {"Staged stage 1: the right item Balloons (Stage1/Balloons) has no nextStage: the level would be won here and "
                    "stage 2 never played",
                    "Staged stage 1: items Ladder and Balloons both win"}},
        StageFault{"NoRightItem",
                   [](Json& l) { ComponentAt(l, "Stage2/Kite")["clipType"] = "Fail"; },
                   {"Staged stage 2: no item wins (no Pass clip among the items)"}},
        StageFault{"MissingNextStage",
                   [](Json& l) { ComponentAt(l, "Stage1/Ladder").erase("nextStage"); },
                   {"Staged stage 1: the right item Ladder (Stage1/Ladder) has no nextStage: the level would be won here and stage 2 "
                    "never played",
                    "Staged stage 2: no right item leads here: the stage is never played"}},
        StageFault{"NextStageOnTheLastStage",
                   [](Json& l) { ComponentAt(l, "Stage2/Kite")["nextStage"] = "@Stage1"; },
                   {"Staged stage 2: the right item Kite (Stage2/Kite) of the last stage has a nextStage (Stage1): the level could "
                    "never be won"}},
        StageFault{"NextStageOnAWrongItem",
                   [](Json& l) { ComponentAt(l, "Stage1/Balloons")["nextStage"] = "@Stage2"; },
                   {"Staged stage 1: the wrong item Balloons (Stage1/Balloons) has a nextStage: only a right item's clip leads on"}},
        StageFault{"FailPathNeverEnds",
                   [](Json& l) { ComponentAt(l, "Stage2/Rope/End")["CallBackEvent"] = Json::array(); },
                   {"Staged stage 2: item Rope (Stage2/Rope) never ends: its actions do not lead to its OnEndClip, so the fail popup "
                    "never comes"}},
        StageFault{"ItemClipNotStarted",
                   [](Json& l) { ComponentAt(l, "Stage1/Balloons").erase("eventStartCall"); },
                   {"Staged stage 1: item Balloons (Stage1/Balloons) has no eventStartCall: picking it would play nothing"}},
        StageFault{"IntroNotStarted",
                   [](Json& l) { ComponentAt(l, "Stage2")["eventStartClip"] = Json::array(); },
                   {"Staged stage 2: eventStartClip does not call its own StartIntroClip: the stage would never begin"}},
        StageFault{"IntroOfAnotherStage",
                   [](Json& l) { ComponentAt(l, "Stage2")["stageIntroClip"] = "@Stage1/Intro"; },
                   {"Staged stage 2: the intro Stage1/Intro is not a direct child of the stage: its end would show no choices"}},
        StageFault{"IntroOfTheWrongType",
                   [](Json& l) { ComponentAt(l, "Stage1/Intro")["clipType"] = "LevelIntro"; },
                   {"Staged stage 1: the intro Stage1/Intro is not a StageIntro clip"}},
        StageFault{"ItemWithoutPicture",
                   [](Json& l) { ComponentAt(l, "Stage1")["lstChooseItem"][1]["spriteItem"] = nullptr; },
                   {"Staged stage 1: item Balloons (Stage1/Balloons) has no spriteItem: its button would be blank"}},
        StageFault{"NothingStartsTheLevel",
                   [](Json& l) { l["components"][0].erase("eventStartCallStage"); },
                   {"Staged: eventStartCallStage is empty: nothing starts the level"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
