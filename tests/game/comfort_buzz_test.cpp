// The vibration switch in play: a short buzz on a pick and a longer one on a failure, none with the
// switch off.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow_world.h"
#include "game/util/comfort.h"

namespace {
using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::IsEmpty;

class ComfortBuzzTest : public FlowWorld {
protected:
    void TearDown() override {
        Comfort::SetVibrator({});
        Comfort::SetVibration(true);
        FlowWorld::TearDown();
    }
    // Fails stage 1 of the fixture level with its wrong item.
    void FailFirstStage() {
        PlayToFirstChoice();
        PlayChoice("Stage1", 1, "Wrong");
        ASSERT_EQ(gameplay().gameStatus, GameStatus::Lose);
    }
    std::vector<int> buzzes;
};

TEST_F(ComfortBuzzTest, APickBuzzesShortAndAFailureLong) {
    Comfort::SetVibrator([this](int ms) { buzzes.push_back(ms); });
    FailFirstStage();
    EXPECT_THAT(buzzes, ElementsAre(Comfort::kPickBuzzMs, Comfort::kFailBuzzMs));
    EXPECT_LT(Comfort::kPickBuzzMs, Comfort::kFailBuzzMs);
}

TEST_F(ComfortBuzzTest, TheSwitchOffSilencesEveryBuzz) {
    Comfort::SetVibrator([this](int ms) { buzzes.push_back(ms); });
    Comfort::SetVibration(false);
    FailFirstStage();
    EXPECT_THAT(buzzes, IsEmpty());
}

}  // namespace
