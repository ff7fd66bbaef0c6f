// The album's stills in play: a gag's own moment is kept when its chain asks for it, its last
// picture otherwise, and a kept still is never taken again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scratch_dir.h"
#include "engine/stills.h"
#include "flow_world.h"
#include "game/core/gag_collector.h"
#include "game/core/gag_still.h"

namespace {
using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::IsEmpty;

class GagStillTest : public FlowWorld {
protected:
    void SetUp() override {
        FlowWorld::SetUp();
        engine::Stills::SetFolder(folder.Path());
        // The fixture scene has no collector of its own.
        world.CreateObject("Collector")->AddComponent<GagCollector>();
    }
    void TearDown() override {
        engine::Stills::SetFolder({});
        FlowWorld::TearDown();
    }
    ScratchDir folder;
};

TEST_F(GagStillTest, TheGagsOwnMomentIsKeptAndItsEndTakesNoOther) {
    PlayToFirstChoice();
    auto* still = Obj("Stage1/Wrong").AddComponent<GagStill>();
    still->Take();
    const auto file = folder / "gag_0_0_Wrong.png";
    EXPECT_THAT(engine::Stills::TakeRequests(), ElementsAre(file));
    std::ofstream(file) << "taken";  // as the program writes it after the frame

    PlayChoice("Stage1", 1, "Wrong");
    EXPECT_THAT(engine::Stills::TakeRequests(), IsEmpty());
    still->Take();
    EXPECT_THAT(engine::Stills::TakeRequests(), IsEmpty()) << "kept once";
    EXPECT_THAT(Errors(), testing::Not(testing::Contains(testing::HasSubstr("GagStill"))));
}

TEST_F(GagStillTest, WithoutOneTheEndOfTheGagIsKept) {
    PlayToFirstChoice();
    PlayChoice("Stage1", 1, "Wrong");
    EXPECT_THAT(engine::Stills::TakeRequests(), ElementsAre(folder / "gag_0_0_Wrong.png"));
}

TEST_F(GagStillTest, OneOutsideAStageSaysWhereItIs) {
    PlayToFirstChoice();
    engine::Log::Clear();
    world.CreateObject("Loose")->AddComponent<GagStill>()->Take();
    EXPECT_THAT(engine::Stills::TakeRequests(), IsEmpty());
    EXPECT_THAT(Errors(), ElementsAre(testing::HasSubstr("'Loose' is not a wrong item's clip")));
}

}  // namespace
