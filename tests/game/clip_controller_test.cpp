// Clips, stages and levels of the fixture templates: what each clip type's end does, how stages
// register and number their items, and the level's start state.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow_world.h"

namespace {
using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::IsEmpty;

class ClipControllerTest : public FlowWorld {};

TEST_F(ClipControllerTest, StagesRegisterInTemplateOrderAndNumberTheirItemClips) {
    // The signal is shared by the whole process and the fixture's recorder already listens to it,
    // so the count is taken before Boot and only the difference belongs to the level.
    const int listeners = Signals::Get<StartNextStageEvent>().ListenerCount();
    Boot();
    ASSERT_EQ(level().lstStageController.size(), 3u);
    EXPECT_EQ(level().lstStageController[0], &Stage("Stage1"));
    EXPECT_EQ(level().lstStageController[1], &Stage("Stage2"));
    EXPECT_EQ(level().lstStageController[2], &Stage("Stage3"));
    EXPECT_EQ(Stage("Stage3").levelController, &level());
    EXPECT_EQ(Clip("Stage3/Wrong").id, 0);
    EXPECT_EQ(Clip("Stage3/AlsoWrong").id, 1);
    EXPECT_EQ(Clip("Stage3/Right").id, 2);
    EXPECT_EQ(Signals::Get<StartNextStageEvent>().ListenerCount() - listeners, 2) << "only the two Pass clips with a next stage listen";

    // level() looks up the hosted level afresh on each call, so from here it means the newly
    // loaded one, not the level that Boot brought up.
    ASSERT_TRUE(gameplay().LoadLevel(1));
    EXPECT_EQ(level().lstStageController.size(), 1u) << "the story stage does not register";
    EXPECT_EQ(level().transform().Find("Story")->gameObject().GetComponent<StoryStageController>()->id, 99);
}

TEST_F(ClipControllerTest, ALevelOpensWithItsStoryOnlyWhenItsStoryClipIsAStoryAction) {
    Boot();
    level().storyActionClip = &Clip("Intro");  // present, but a LevelIntro clip
    level().GameOn();
    EXPECT_EQ(state(), GameState::LevelIntro);
    // A clip that is no intro at all is given the StoryAction type, which shows that the type
    // decides and not the clip's place in the level.
    level().storyActionClip = &Clip("Stage1/Right");
    Clip("Stage1/Right").clipType = ClipType::StoryAction;
    level().GameOn();
    EXPECT_EQ(state(), GameState::StoryIntro);
}

TEST_F(ClipControllerTest, ALevelIntroThatEndsDuringPlayStartsPlayAtOnce) {
    Boot();
    // Without this the end of the intro would lead to the menu, which waits for a tap as in
    // TapToPlay.
    manager().currentState = GameState::GamePlay;
    Clip("Intro").OnEndClip();
    EXPECT_FALSE(menu().UIMenu->activeSelf()) << "no menu in between";
    EXPECT_TRUE(Played("Stage1/Intro"));
    EXPECT_TRUE(menu().UIGamePlay->activeSelf());
}

TEST_F(ClipControllerTest, OnlyAStageIntroClipPlaysAsTheStagesIntro) {
    Boot();
    StageController& stage = Stage("Stage1");
    stage.stageIntroClip = &Clip("Stage1/Right");
    stage.StartIntroClip();
    EXPECT_FALSE(Played("Stage1/Right"));
    // A stage may have no intro clip; starting it must then simply return.
    stage.stageIntroClip = nullptr;
    stage.StartIntroClip();
    stage.stageIntroClip = &Clip("Stage1/Intro");
    stage.StartIntroClip();
    EXPECT_TRUE(Played("Stage1/Intro"));
}

TEST_F(ClipControllerTest, AStageWithoutAStartCallbackDoesNotBecomeCurrent) {
    Boot();
    StageController& stage = Stage("Stage2");
    // Stage2 has id 1, so currentStage staying 0 below shows that the stage gave up before making
    // itself current.
    stage.eventStartClip = {};
    stage.OnStartStage();
    EXPECT_EQ(level().currentStage, 0);
    EXPECT_FALSE(Played("Stage2/Intro"));
}

TEST_F(ClipControllerTest, ANextStageEventStartsOnlyTheStageWithThatId) {
    PlayToFirstChoice();
    bus.events.clear();
    // No stage has id 7: the recorder hears the event, but no stage moves and no StartAnimation
    // follows, unlike for id 1 below.
    Signals::Get<StartNextStageEvent>().Dispatch(7);
    EXPECT_EQ(level().currentStage, 0);
    EXPECT_THAT(bus.events, ElementsAre("NextStage 7"));
    Signals::Get<StartNextStageEvent>().Dispatch(1);
    EXPECT_EQ(level().currentStage, 1);
    EXPECT_TRUE(Played("Stage2/Intro"));
    EXPECT_FALSE(Played("Stage3/Intro"));
    EXPECT_THAT(bus.events, ElementsAre("NextStage 7", "NextStage 1", "StartAnimation"));
}

TEST_F(ClipControllerTest, AFailClipLosesWithItsOwnWordingOfTheContinueOffer) {
    struct Case {
        bool isSaveHim;
        const char* event;
    };
    Boot();
    // The clip is failed directly, without a choice or an outcome delay, so the same one serves
    // both rounds once the recorded events are cleared.
    for (const Case& c : {Case{true, "Lose true"}, Case{false, "Lose false"}}) {
        SCOPED_TRACE(c.event);
        bus.events.clear();
        ClipController& wrong = Clip("Stage1/Wrong");
        wrong.isSaveHim = c.isSaveHim;
        wrong.InvokeOnFail();
        EXPECT_THAT(bus.events, ElementsAre(c.event));
    }
}

TEST_F(ClipControllerTest, OutcomeDelaysStopWithTheClipsObject) {
    PlayToFirstChoice();
    bus.events.clear();
    Choose(0);
    Clip("Stage1/Right").OnEndClip();
    // The two events expected below are already sent by now; what is still pending is the 0.5 s
    // delay before the next stage. Waiting 1 s is long enough for a surviving delay to show itself
    // as a NextStage event.
    Obj("Stage1/Right").SetActive(false);
    Seconds(1);
    EXPECT_THAT(bus.events, ElementsAre("Progress Pass", "Success 0")) << "the delay belongs to the clip's object";
    EXPECT_EQ(level().currentStage, 0);
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
