// The gameplay controller hosting the fixture levels: loading, start-up resume, outcomes, continues,
// the interstitial pacing rule and the story path.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/player_prefs.h"
#include "flow_world.h"
#include "game/ui/coming_soon_popup.h"
#include "game/ui/fail_popup.h"
#include "game/ui/loading_panel.h"
#include "game/ui/progress_bar_item.h"
#include "game/ui/win_popup.h"

namespace {
using namespace Torvane::Dralen;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads results back from the scene the player would see: bar cells, popups and hosted level
// objects. The tests drive clips and choices by hand and then compare this view with the
// controller's state and the recorded events.
class GameplayFlowTest : public FlowWorld {
protected:
    // A cell is judged by the sprite it shows. A sprite that is neither pass nor fail must be the
    // normal one; otherwise the test is marked failed, though it goes on with Normal.
    ProgressBarItemType Cell(size_t index) {
        const ProgressBarItem& cell = *menu().progressBarItems.at(index);
        if (cell.image->sprite == cell.imagePass) return ProgressBarItemType::Pass;
        if (cell.image->sprite == cell.imageFail) return ProgressBarItemType::Fail;
        EXPECT_EQ(cell.image->sprite, cell.imageNormal);
        return ProgressBarItemType::Normal;
    }
    // Counts whole strings only, so an event with other arguments is not included.
    int Count(const std::vector<std::string>& events, const std::string& event) {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    bool ComingSoonOpen() { return menu().comingSoonPopup->IsOpening(); }
    // A replaced level stays a child until the end of its frame, so callers run a frame before
    // they expect a count of one.
    int LevelObjects() { return world.Find("Flow/Levels")->transform().childCount(); }
};

// --- Loading -----------------------------------------------------------------------------------------

struct ResumeCase {
    // Also becomes the suffix of the test's name, so it may hold only letters and digits.
    const char* name;
    // When false nothing is saved and the two ids below are not used.
    bool saved;
    int current, lastProcessing;
    int levelId;       // the level that ends up hosted and current
    const char* root;  // its template's root
    GameState state;
    bool comingSoon;
    const char* error;  // part of an error line, or null for none
    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }
};

class StartUpResumeTest : public GameplayFlowTest, public testing::WithParamInterface<ResumeCase> {};

// Progress is saved before Boot, because the start-up is what picks the level. The chosen id must
// then agree in four places: the hosted level, its template, the saved data in memory and the
// level manager.
TEST_P(StartUpResumeTest, LoadsTheFurthestLevelReachedOrFallsBack) {
    const ResumeCase& c = GetParam();
    if (c.saved) SaveProgress(c.current, c.lastProcessing);
    Boot();
    EXPECT_EQ(level().gameObject().name(), c.root);
    EXPECT_EQ(level().levelId, c.levelId);
    EXPECT_EQ(manager().levelData.Current, c.levelId);
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(LevelManager::instance->currentLevel, nullptr);
    EXPECT_EQ(LevelManager::instance->currentLevel->id, c.levelId);
    EXPECT_EQ(state(), c.state);
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Playing);
    EXPECT_EQ(ComingSoonOpen(), c.comingSoon);
    Frames(1);
    EXPECT_EQ(LevelObjects(), 1) << "a level that failed to start left nothing behind";
    if (c.error)
        EXPECT_THAT(Errors(), Contains(HasSubstr(c.error)));
    else
        EXPECT_THAT(Errors(), IsEmpty());
}

// Template numbers are the id plus one: a last processing id of 1 hosts Level2. With 2 the start
// tries Level3, which has no controller, logs that and falls back to id 1. With 3 and 5 saved it
// ends at id 0 with coming soon open; the empty error log also shows that Level4, whose load logs
// an error, was not tried.
INSTANTIATE_TEST_SUITE_P(Cases, StartUpResumeTest,
                         testing::Values(ResumeCase{"FirstLaunch", false, 0, 0, 0, "Level1", GameState::LevelIntro, false, nullptr},
                                         ResumeCase{"FurthestUnlockedWins", true, 0, 1, 1, "Level2", GameState::StoryIntro, false, nullptr},
                                         ResumeCase{"UnstartableFurthestFallsBackToThePrevious", true, 0, 2, 1, "Level2",
                                                    GameState::StoryIntro, false, "has no LevelController"},
                                         ResumeCase{"NothingToResumeStartsOver", true, 3, 5, 0, "Level1", GameState::LevelIntro, true,
                                                    nullptr},
                                         // Ids at the int limit: the template numbers are counted past it, not wrapped.
                                         ResumeCase{"ProgressAtTheIntLimitStartsOver", true, 2147483647, 2147483647, 0, "Level1",
                                                    GameState::LevelIntro, true, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayFlowTest, LoadLevelReplacesTheHostedLevel) {
    // Paths count from one and ids from zero.
    EXPECT_EQ(GamePlayController::LevelPath(4), "LevelNormal/Level5");
    Boot();
    // A Ref turns false once its object is destroyed, so it can watch the old level go without
    // keeping it.
    const engine::Ref<engine::GameObject> previous = &level().gameObject();
    // Set to Lose so that the later check for Playing proves the load resets the status.
    gameplay().gameStatus = GameStatus::Lose;

    ASSERT_TRUE(gameplay().LoadLevel(1));
    EXPECT_EQ(level().gameObject().name(), "Level2");
    EXPECT_EQ(level().levelId, 1);
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Playing);
    EXPECT_EQ(state(), GameState::StoryIntro) << "Level2 has a story action clip";
    EXPECT_EQ(menu().progressBarItems.size(), 1u) << "the bar is rebuilt for the new level's stage count";
    EXPECT_TRUE(previous) << "destroyed at the end of the frame";
    Frames(1);
    EXPECT_FALSE(previous);
    EXPECT_EQ(LevelObjects(), 1);
}

TEST_F(GameplayFlowTest, ABadOrMissingTemplateOpensComingSoonAndKeepsTheLevel) {
    struct Case {
        int levelId;
        const char* error;  // null: a missing template is no error
    };
    Boot();
    const engine::Ref<LevelController> hosted = gameplay().currentLevel;
    // Three ways to fail: Level3 exists without a controller, Level4 gives an error naming its
    // file, and Level5 is simply not there. Only the last is silent, as running out of levels is a
    // normal end.
    for (const Case& c : {Case{2, "LevelNormal/Level3.json: $.components: the root has no LevelController"},
                          Case{3, "LevelNormal/Level4.json"}, Case{4, nullptr}}) {
        SCOPED_TRACE(c.levelId);
        // The log and the popup are reset on each pass, so what is seen afterwards comes from this
        // load alone.
        engine::Log::Clear();
        menu().comingSoonPopup->gameObject().SetActive(false);
        EXPECT_FALSE(gameplay().LoadLevel(c.levelId));
        EXPECT_TRUE(ComingSoonOpen());
        Frames(1);
        EXPECT_EQ(gameplay().currentLevel, hosted.Get());
        EXPECT_TRUE(hosted);
        EXPECT_EQ(LevelObjects(), 1);
        if (c.error)
            EXPECT_THAT(Errors(), ElementsAre(HasSubstr(c.error)));
        else
            EXPECT_THAT(Errors(), IsEmpty());
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

// A level still downloading (a web page's later levels): the loading panel until it is here, then
// the level; a truly missing one is still coming soon, and a later choice replaces the one waited for.
TEST_F(GameplayFlowTest, ALevelStillArrivingShowsTheLoadingPanelUntilItIsHere) {
    std::set<std::string> arriving{"LevelNormal/Level2", "LevelNormal/Level5"};
    // The check reads the set by reference, so erasing a path from it stands for that download
    // finishing.
    engine::Resources::SetArrivingCheck([&](std::string_view path) { return arriving.count(std::string(path)) > 0; });
    // The check refers to the local set, so it has to be removed however the test ends, including
    // an ASSERT that returns early. Being declared after the set, this object is destroyed before
    // it.
    struct Reset {
        ~Reset() { engine::Resources::SetArrivingCheck(nullptr); }
    } reset;
    Boot();
    const auto loadingOpen = [&] { return menu().loadingPanel->IsOpening(); };

    // True here means the request was accepted; the swap itself comes later.
    EXPECT_TRUE(gameplay().LoadLevel(1));
    Seconds(1);
    EXPECT_TRUE(loadingOpen());
    EXPECT_EQ(level().gameObject().name(), "Level1") << "the hosted level stays while the next one comes";
    arriving.erase("LevelNormal/Level2");
    Frames(2);
    EXPECT_FALSE(loadingOpen());
    EXPECT_EQ(level().gameObject().name(), "Level2");
    EXPECT_FALSE(ComingSoonOpen());

    // Level5 has no template: once its download is over it is coming soon, as any missing level.
    EXPECT_TRUE(gameplay().LoadLevel(4));
    Frames(1);
    arriving.erase("LevelNormal/Level5");
    Frames(2);
    EXPECT_FALSE(loadingOpen());
    EXPECT_TRUE(ComingSoonOpen());
    menu().comingSoonPopup->gameObject().SetActive(false);

    arriving.insert("LevelNormal/Level2");
    EXPECT_TRUE(gameplay().LoadLevel(1));
    // Level1 is ready, so it loads at once and cancels the wait. When the set is cleared below,
    // Level2 becomes available, yet it must not replace the level chosen last.
    ASSERT_TRUE(gameplay().LoadLevel(0)) << "chosen while Level2 was still coming";
    Frames(1);
    arriving.clear();
    Frames(2);
    EXPECT_EQ(level().gameObject().name(), "Level1");
    EXPECT_EQ(level().levelId, 0);
    EXPECT_FALSE(loadingOpen());
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(GameplayFlowTest, TheLevelCameraTakesTheComputedSizeJustAfterTheFirstFrame) {
    Boot();
    // A value different from the 9.6 the camera has on loading, so the moment of the change can be
    // seen. The level is loaded again below because Boot has already hosted one.
    manager().mainCameraOthorSize = 7.3f;
    ASSERT_TRUE(gameplay().LoadLevel(0));
    const engine::Camera& camera = *level().cameraLevel;
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.6f);
    Frames(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.6f) << "the level's first frame only schedules it";
    Frames(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.3f);
}

// --- From the intro to the choices ------------------------------------------------------------------------

TEST_F(GameplayFlowTest, TheIntroLeadsToTheMenuAndTheTapToTheStageChoices) {
    Boot();
    analytics.Answer(services::DependencyStatus::Available);
    EXPECT_EQ(state(), GameState::LevelIntro);
    EXPECT_TRUE(Played("Intro")) << "the level's start callback plays its intro";
    EXPECT_FALSE(menu().UIMenu->activeSelf());

    // Calling the end callback directly stands for the animation reaching its end, so the test
    // need not wait out the clip's length.
    Clip("Intro").OnEndClip();
    EXPECT_TRUE(menu().UIMenu->activeSelf()) << "the intro ended while waiting: the menu shows";
    EXPECT_FALSE(Played("Stage1/Intro"));

    TapToPlay();
    EXPECT_EQ(state(), GameState::GamePlay);
    EXPECT_FALSE(menu().UIMenu->activeSelf());
    EXPECT_TRUE(menu().UIGamePlay->activeSelf());
    EXPECT_TRUE(Played("Stage1/Intro"));

    // Taps outside the waiting states do nothing.
    for (GameState other : {GameState::GamePlay, GameState::SessionStart}) {
        // Clears the record of the earlier play; otherwise Played would still report the one from
        // the first tap.
        Forget("Stage1/Intro");
        manager().currentState = other;
        menu().HandleTapToStartLevel();
        EXPECT_FALSE(Played("Stage1/Intro"));
        EXPECT_EQ(state(), other);
    }
    // The loop leaves the state at SessionStart, and the stage has to go on from GamePlay.
    manager().currentState = GameState::GamePlay;

    EndStageIntro("Stage1");
    ASSERT_TRUE(choices().IsOpening());
    ASSERT_EQ(choices().lstItemChoose.size(), 2u);
    // Compares addresses: the item must drive the level's own clip, and the items must keep the
    // order of the stage's choices.
    EXPECT_EQ(choices().lstItemChoose[0]->chooseItem.clipControl, &Clip("Stage1/Right"));
    EXPECT_EQ(choices().lstItemChoose[1]->chooseItem.clipControl, &Clip("Stage1/Wrong"));
    EXPECT_THAT(analytics.Calls(), Contains("event next_stage CurStage=1.1"));
}

TEST_F(GameplayFlowTest, AStageIntroThatEndsBeforeItsFirstFrameStillOffersTheChoices) {
    Boot();
    // A new load gives clips that have not had a frame yet, whereas those of Boot may have.
    ASSERT_TRUE(gameplay().LoadLevel(0));
    ClipController& intro = Clip("Stage1/Intro");
    EXPECT_FALSE(intro.curentStage) << "not looked up before the clip's first frame";
    // With no stage looked up so far, the callback has to find it itself, or the choices would
    // never open.
    intro.OnEndClip();
    EXPECT_TRUE(choices().IsOpening());
    EXPECT_EQ(choices().lstItemChoose.size(), 2u);
}

// --- Outcomes ---------------------------------------------------------------------------------------------

TEST_F(GameplayFlowTest, ARightChoiceMarksItsCellAndStartsTheNextStageHalfASecondLater) {
    PlayToFirstChoice();
    // Emptied so that the checks below can demand the exact sequence, with no events left from the
    // start-up.
    bus.events.clear();
    Choose(0);
    EXPECT_TRUE(Played("Stage1/Right"));
    Choose(1);
    EXPECT_FALSE(Played("Stage1/Wrong")) << "one choice per showing";

    Clip("Stage1/Right").OnEndClip();
    EXPECT_THAT(bus.events, ElementsAre("Progress Pass", "Success 0"));
    EXPECT_EQ(Cell(0), ProgressBarItemType::Pass);
    EXPECT_TRUE(choices().lstItemChoose[0]->SuccessCollect->activeSelf());

    // 0.4 s falls short of the 0.5 s delay, and the further 0.15 s makes 0.55 s, just past it.
    Seconds(0.4f);
    EXPECT_EQ(level().currentStage, 0);
    EXPECT_EQ(bus.events.size(), 2u) << "nothing more before the 0.5 s delay";
    Seconds(0.15f);
    // The old stage's animation stops before the next stage is announced, and the new one starts
    // after it.
    EXPECT_THAT(bus.events, ElementsAre("Progress Pass", "Success 0", "StopAnimation", "NextStage 1", "StartAnimation"));
    EXPECT_EQ(level().currentStage, 1);
    EXPECT_TRUE(Played("Stage2/Intro"));
    EXPECT_TRUE(menu().UIGamePlay->activeSelf());
    EXPECT_FALSE(choices().IsOpening());
    EXPECT_EQ(Cell(1), ProgressBarItemType::Normal);
}

TEST_F(GameplayFlowTest, AFadingHandOverStartsTheNextStageBehindThePanel) {
    PlayToFirstChoice();
    PlayChoice("Stage1", 0, "Right");
    EndStageIntro("Stage2");
    bus.events.clear();
    Choose(1);
    Clip("Stage2/Right").OnEndClip();
    // Steps one frame at a time so that the fade is timed from the very frame of the event. The
    // limit of 60 frames turns an event that never comes into a failed ASSERT instead of an
    // endless loop.
    for (int i = 0; i < 60 && Count(bus.events, "NextStage 2") == 0; ++i) Frames(1);
    ASSERT_EQ(Count(bus.events, "NextStage 2"), 1);
    EXPECT_TRUE(menu().panel->activeSelf());
    EXPECT_FALSE(Played("Stage3/Intro"));
    // The announcement comes first: the stage number moves only when the panel covers the screen.
    EXPECT_EQ(level().currentStage, 1);

    // Still nothing at 0.2 s, but started by 0.3 s, so the switch falls between the two.
    Seconds(0.2f);
    EXPECT_FALSE(Played("Stage3/Intro"));
    Seconds(0.1f);
    EXPECT_TRUE(Played("Stage3/Intro"));
    EXPECT_EQ(level().currentStage, 2);
    Seconds(0.3f);
    EXPECT_FALSE(menu().panel->activeSelf()) << "faded out and hidden";
}

TEST_F(GameplayFlowTest, TheLastStagesRightChoiceWinsTheLevelOnce) {
    PlayToFirstChoice();
    analytics.Answer(services::DependencyStatus::Available);
    PlayChoice("Stage1", 0, "Right");
    EndStageIntro("Stage2");
    PlayChoice("Stage2", 1, "Right");
    Seconds(0.3f);  // the fade
    EndStageIntro("Stage3");

    bus.events.clear();
    // Stage3's right choice is its third item; in Stage1 it is the first and in Stage2 the second.
    Choose(2);
    Clip("Stage3/Right").OnEndClip();
    EXPECT_THAT(bus.events, ElementsAre("Progress Pass", "Success 2"));
    // The same half second as between stages, but with no stage left it ends in a Win and not a
    // NextStage.
    Seconds(0.55f);
    EXPECT_THAT(bus.events, ElementsAre("Progress Pass", "Success 2", "Win", "StopAnimation"))
        << "the clip stops no animation itself: the win does";
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Win);
    EXPECT_TRUE(menu().winPopup->IsOpening());
    EXPECT_EQ(menu().winPopup->levelId, 0);
    EXPECT_EQ(manager().levelData.LastWin, 0);
    // Winning id 0 moves the furthest level on to id 1, which is unlocked as well.
    EXPECT_EQ(manager().levelData.LastProcessing, 1);
    EXPECT_TRUE(LevelManager::instance->levels[1].unlocked);
    // Parsed from the stored text and not from the manager, so it proves the win was saved.
    const auto saved = LevelData::FromJson(SectionSettings::LevelData());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LastWin, 0);
    EXPECT_EQ(saved->LastProcessing, 1);

    // The status is already Win, so a repeat must neither stop the animation again nor report the
    // level as completed twice.
    Signals::Get<WinEvent>().Dispatch();
    EXPECT_EQ(Count(bus.events, "StopAnimation"), 1) << "a second win is ignored";
    EXPECT_EQ(Count(analytics.Calls(), "event completed_level_1"), 1);
}

TEST_F(GameplayFlowTest, EachWinKeepsTheLevelsBestStarsBesideTheLevelRecord) {
    Boot();
    // One failure earns two stars and none earns three. The win with five failures must leave the
    // three in place, because a stored result only goes up.
    const struct {
        int failures;
        int kept;
    } wins[] = {{1, 2}, {2, 2}, {0, 3}, {5, 3}};
    for (const auto& win : wins) {
        SCOPED_TRACE(win.failures);
        // A win counts only during play, and the previous pass ended it, so state and status are
        // put back before each dispatch.
        manager().currentState = GameState::GamePlay;
        gameplay().gameStatus = GameStatus::Playing;
        gameplay().failCount = win.failures;
        Signals::Get<WinEvent>().Dispatch();
        EXPECT_EQ(prefs->GetInt("Stars_0"), win.kept);
    }
    EXPECT_FALSE(prefs->HasKey("Stars_1"));
    // The values are LastProcessing 1, Current 0, LastWin 0 and Count 5. Stars live under their
    // own key and add no member here.
    EXPECT_EQ(SectionSettings::LevelData(), (LevelData{1, 0, 0, 5}.ToJson())) << "the record keeps its form";
}

// One wrong choice, described by how far play has come and by what the loss should offer.
struct LoseCase {
    const char* name;
    // The test handles 0 and 1: any value above zero passes just Stage1.
    int stages;  // stages passed before the wrong choice
    size_t wrongItem;
    const char* clip;
    bool continueOffered;
    // The event's flag is the reverse of the offer: true for a loss that can only be restarted,
    // false where a continue is possible.
    const char* loseEvent;
    friend void PrintTo(const LoseCase& c, std::ostream* os) { *os << c.name; }
};

class LoseTest : public GameplayFlowTest, public testing::WithParamInterface<LoseCase> {};

TEST_P(LoseTest, AWrongChoiceMarksItsCellThenLosesAndCountsTheFailure) {
    const LoseCase& c = GetParam();
    PlayToFirstChoice();
    if (c.stages > 0) {
        PlayChoice("Stage1", 0, "Right");
        EndStageIntro("Stage2");
    }
    const std::string stage = c.stages == 0 ? "Stage1" : "Stage2";
    bus.events.clear();
    Choose(c.wrongItem);
    // The end of the clip marks the cell and the item at once; the loss and its popup wait for the
    // half second checked below.
    Clip(stage + "/" + c.clip).OnEndClip();
    EXPECT_EQ(Cell(static_cast<size_t>(c.stages)), ProgressBarItemType::Fail);
    EXPECT_TRUE(choices().lstItemChoose[c.wrongItem]->FailCollect->activeSelf());
    EXPECT_FALSE(menu().failPopup->IsOpening());

    Seconds(0.55f);
    EXPECT_THAT(bus.events, ElementsAre("Progress Fail", "Fail " + std::to_string(c.wrongItem), c.loseEvent, "StopAnimation"));
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Lose);
    EXPECT_TRUE(menu().failPopup->IsOpening());
    EXPECT_EQ(menu().failPopup->shouldShowContinue, c.continueOffered);
    EXPECT_EQ(manager().userData.FailCount, 1);
    // Read from the store, so the count has been saved as well as raised.
    EXPECT_THAT(SectionSettings::UserData(), HasSubstr("\"FailCount\":1"));

    Signals::Get<LoseEvent>().Dispatch(true);
    EXPECT_EQ(manager().userData.FailCount, 1) << "a second loss is ignored";
    EXPECT_TRUE(choices().IsOpening());
    // With the 0.55 s already passed this makes 1.05 s since the outcome, just beyond the second
    // for which the choices stay open.
    Seconds(0.5f);
    EXPECT_FALSE(choices().IsOpening()) << "the choices close a second after the outcome";

    // A restart rebuilds an all-Normal bar.
    ASSERT_TRUE(gameplay().LoadLevel(0));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Cell(i), ProgressBarItemType::Normal);
}

// The wrong choice is item 1 in Stage1 and item 0 in Stage2. A loss in the first stage offers only
// a restart, as there is no progress to continue from.
INSTANTIATE_TEST_SUITE_P(Cases, LoseTest,
                         testing::Values(LoseCase{"FirstStageRestartOnly", 0, 1, "Wrong", false, "Lose true"},
                                         LoseCase{"LaterStageOffersAContinue", 1, 0, "Wrong", true, "Lose false"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayFlowTest, OutcomesOutsidePlayAreIgnored) {
    Boot();
    // The status is already Playing during the intro, so the status alone cannot tell that an
    // outcome has come too early; the game state has to be checked too.
    ASSERT_EQ(state(), GameState::LevelIntro);
    Signals::Get<LoseEvent>().Dispatch(true);
    Signals::Get<WinEvent>().Dispatch();
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Playing);
    EXPECT_FALSE(menu().failPopup->IsOpening());
    EXPECT_FALSE(menu().winPopup->IsOpening());
    EXPECT_EQ(manager().userData.FailCount, 0);
    EXPECT_EQ(manager().levelData.LastWin, -1);
}

TEST_F(GameplayFlowTest, AContinueReplaysTheFailedStageWithItsCellBackToNormal) {
    PlayToFirstChoice();
    PlayChoice("Stage1", 0, "Right");
    EndStageIntro("Stage2");
    PlayChoice("Stage2", 0, "Wrong");
    ASSERT_EQ(gameplay().gameStatus, GameStatus::Lose);
    ASSERT_EQ(Cell(1), ProgressBarItemType::Fail);

    // No stage with the current id: nothing happens.
    level().currentStage = 7;
    // Stage 7 does not exist, so the request must leave the loss as it is and not resume play
    // without a stage.
    Signals::Get<StartCurrentStageEvent>().Dispatch();
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Lose);
    level().currentStage = 1;

    // The intro has played once on the way here, so its record is cleared to make the replay
    // visible.
    Forget("Stage2/Intro");
    Signals::Get<StartAnimationEvent>().Dispatch();
    Signals::Get<StartCurrentStageEvent>().Dispatch();
    EXPECT_TRUE(Played("Stage2/Intro"));
    // Only the failed cell is reset; the stage passed before it keeps its mark.
    EXPECT_EQ(Cell(1), ProgressBarItemType::Normal);
    EXPECT_EQ(Cell(0), ProgressBarItemType::Pass);
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Playing);
    EXPECT_EQ(level().currentStage, 1);

    // Plays the stage through again to show that the continued level accepts a new outcome and can
    // turn the cell to Pass.
    EndStageIntro("Stage2");
    PlayChoice("Stage2", 1, "Right");
    EXPECT_EQ(Cell(1), ProgressBarItemType::Pass);
}

// --- Interstitial pacing ------------------------------------------------------------------------------------

class InterstitialTest : public GameplayFlowTest {
protected:
    // Moves the game clock on to `t` seconds in one frame.
    void At(double t) { Jump(static_cast<float>(t - world.time().gameClock)); }
    bool Available() { return Torvane::Ads::AdManagerFactory::GetAdManager()->IsInterstitialAdAvailable(); }
    // The event's name is followed by its parameters, so entries are matched by how they begin:
    // rfind from position 0 succeeds only at the start of the string.
    int IntersViews() {
        return static_cast<int>(std::count_if(attribution.events.begin(), attribution.events.end(),
                                              [](const std::string& e) { return e.rfind("af_inters_ad_view", 0) == 0; }));
    }
};

TEST_F(InterstitialTest, TheRuleWaitsForTheStartThresholdThenForEachStep) {
    Boot();
    ASSERT_TRUE(Available());
    struct Step {
        double at;
        Navigation navigation;
        bool granted;
        double lastAfter;
    };
    // At 29.9 s nothing is granted. At 31 s the first grant sets the last time to 31, so 60 s is
    // only 29 s later and refused, while 61 s is 30 s later and granted. That second grant leaves
    // the last time at 31. At the same 61 s the other two navigations are refused, so the wait
    // depends on where the player is going.
    const Step steps[] = {{29.9, Navigation::NoWhere, false, -1.0}, {31, Navigation::NoWhere, true, 31},
                          {60, Navigation::NoWhere, false, 31},     {61, Navigation::NoWhere, true, 31},
                          {61, Navigation::NextLevel, false, 31},   {61, Navigation::RestartLevel, false, 31}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        At(s.at);
        EXPECT_EQ(gameplay().ShouldShowIntersAds(s.navigation), s.granted);
        EXPECT_DOUBLE_EQ(manager().lastTimeShowInters, s.lastAfter);
    }
    // The clock still stands at 61 s, where this navigation was granted a moment ago, so only the
    // flag can explain the refusal.
    manager().IsTestApp = true;
    EXPECT_FALSE(gameplay().ShouldShowIntersAds(Navigation::NoWhere)) << "the test build shows none";
    manager().IsTestApp = false;

    // None loaded: none granted.
    ASSERT_TRUE(Torvane::Ads::AdManagerFactory::GetAdManager()->ShowInterstitialAds());
    ASSERT_FALSE(Available());
    // 169 s after the last recorded time, well past the step, which leaves the missing ad as the
    // only reason to refuse.
    At(200);
    EXPECT_FALSE(gameplay().ShouldShowIntersAds(Navigation::NoWhere));
    ads.network.Close();
}

TEST_F(InterstitialTest, AContinueBeforeTheStartThresholdDoesNotDelayTheFirstInterstitial) {
    Boot();
    At(20);
    manager().SetLastTimeShowIntersAds();  // as a granted rewarded continue does
    EXPECT_DOUBLE_EQ(manager().lastTimeShowInters, 20);
    // Only 10 s after the recorded time, yet granted: until the first interstitial the rule looks
    // at the 30 s threshold and not at the last time. The threshold itself is included.
    At(30);
    EXPECT_TRUE(gameplay().ShouldShowIntersAds(Navigation::NoWhere));
    EXPECT_DOUBLE_EQ(manager().lastTimeShowInters, 30);
}

TEST_F(InterstitialTest, ADueInterstitialHoldsTheNextStageUntilItIsHidden) {
    PlayToFirstChoice();
    // Past the 30 s threshold, so the next hand-over between stages is due an interstitial.
    At(31);
    bus.events.clear();
    Choose(0);
    Clip("Stage1/Right").OnEndClip();
    Seconds(0.55f);
    // The next stage is kept in stageId while the level stays on the old one, so the stage can
    // start once the ad is gone.
    EXPECT_EQ(gameplay().gameStatus, GameStatus::StageWaiting);
    EXPECT_EQ(gameplay().stageId, 1);
    EXPECT_EQ(level().currentStage, 0);
    EXPECT_FALSE(Played("Stage2/Intro"));
    EXPECT_EQ(Count(bus.events, "NextStage 1"), 0);
    ASSERT_TRUE(ads.network.ShownAd());
    EXPECT_EQ(ads.network.ShownAd()->format, services::AdFormat::Interstitial);
    EXPECT_THAT(attribution.events, ElementsAre("af_inters_ad_view af_adrev_ad_type=interstitial af_level=1"));

    // Lets the ad run its default length, after which it is hidden and the held stage is released.
    AdTime(services::SimulatedAdConfig{}.adLengthMs);
    EXPECT_EQ(Count(bus.events, "NextStage 1"), 1);
    EXPECT_EQ(level().currentStage, 1);
    EXPECT_TRUE(Played("Stage2/Intro"));
    EXPECT_DOUBLE_EQ(manager().lastTimeShowInters, world.time().time) << "the dismissal restarts the clock";
}

TEST_F(InterstitialTest, ARefusedInterstitialReleasesTheStageAtOnceAndOnlyOnce) {
    PlayToFirstChoice();
    At(31);
    // A rewarded video on screen makes the network refuse the interstitial it reports ready.
    ASSERT_TRUE(Torvane::Ads::AdManagerFactory::GetAdManager()->ShowAdsToContinue());
    // The network still reports an interstitial as ready, so the rule grants it and the refusal
    // comes only when it is shown.
    ASSERT_TRUE(Available());
    bus.events.clear();
    Choose(0);
    Clip("Stage1/Right").OnEndClip();
    Seconds(0.55f);  // the refusal's display-failed notice arrives meanwhile
    EXPECT_EQ(Count(bus.events, "NextStage 1"), 1);
    EXPECT_EQ(level().currentStage, 1);
    EXPECT_TRUE(Played("Stage2/Intro"));
    EXPECT_EQ(gameplay().gameStatus, GameStatus::Playing);
    // No view is reported for an ad that did not reach the screen.
    EXPECT_EQ(IntersViews(), 0);

    Forget("Stage2/Intro");
    // Closing the rewarded video sends its hidden notice. The stage has already been released, so
    // the notice must not start it a second time.
    ads.network.Close();
    Frames(2);
    EXPECT_EQ(Count(bus.events, "NextStage 1"), 1) << "the hidden notices release nothing more";
    EXPECT_FALSE(Played("Stage2/Intro"));
}

// --- The story path -------------------------------------------------------------------------------------------

TEST_F(GameplayFlowTest, AStoryLevelTellsItsStoryOnceThenOpensWithItsIntro) {
    // Id 1 is Level2, the template with a story action clip. It is saved before Boot so that the
    // start-up opens it.
    SaveProgress(1, 1);
    Boot();
    ASSERT_EQ(level().levelId, 1);
    EXPECT_EQ(state(), GameState::StoryIntro);
    EXPECT_TRUE(Played("Story/Intro"));
    EXPECT_FALSE(Played("Intro"));

    Clip("Story/Intro").OnEndClip();
    EXPECT_TRUE(menu().UIMenu->activeSelf());
    // The first tap leads to the story action, so a story level needs this clip to end before its
    // story counts as told.
    TapToPlay();
    EXPECT_EQ(state(), GameState::GamePlay);
    EXPECT_TRUE(Played("StoryAction"));
    EXPECT_FALSE(Played("Stage1/Intro")) << "the story action, not the stage, plays on this tap";
    // Not marked while the action is still playing, so a story broken off here would be told
    // again.
    EXPECT_FALSE(SectionSettings::HasWatchedStory(1));
    Clip("StoryAction").OnEndClip();
    // The flag is stored under the level's id, so each story level is remembered on its own.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StoryIntro_1"), 1);

    // Loading the same level again takes the other path: intro, menu, and a tap that goes straight
    // to the first stage.
    ASSERT_TRUE(gameplay().LoadLevel(1));
    EXPECT_EQ(state(), GameState::LevelIntro) << "the story stage skips a watched story";
    EXPECT_TRUE(Played("Intro"));
    EXPECT_FALSE(Played("Story/Intro"));
    Clip("Intro").OnEndClip();
    EXPECT_TRUE(menu().UIMenu->activeSelf());
    TapToPlay();
    EXPECT_TRUE(Played("Stage1/Intro"));
    EXPECT_FALSE(Played("StoryAction"));
}

}  // namespace
