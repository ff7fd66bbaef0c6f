/*
 * Drives the sound actions of ActionController through simulated game time and checks what was
 * played and when each action's callback ran. The fixture registers a component whose method notes
 * the current time, and NewAction points an action's CallBackEvent at it, so one list records the
 * reports of all the actions in a test. A test sets an action's fields, calls OnAction, lets time
 * pass with Seconds, then reads the play counts and that list. Both keep growing within a test, so
 * later expectations are running totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/registry.h"
#include "game/actions/action_controller.h"
#include "ui_rig.h"

using namespace Torvane::Dralen;

namespace {

// Notes the game time of each call an action's callback makes.
class Reports : public engine::Component {
public:
    std::vector<float> times;
    void Hit() { times.push_back(world().time().time); }
    static void Reflect(engine::TypeBuilder<Reports>& t) { t.Method("Hit", &Reports::Hit); }
};

class ActionSoundTest : public UiRig {
protected:
    const Clip splash = MakeClip("Audio/Splash", 1.0f);
    const Clip theme = MakeClip("Audio/Theme", 2.0f);

    void SetUp() override {
        UiRig::SetUp();
        // NewAction looks up the TypeInfo of Reports and its method Hit by name, so the type has
        // to be registered before the first action is made.
        engine::RegisterType<Reports>("Reports");
        sound = AddSoundController();
        reports = world->CreateObject("Reports")->AddComponent<Reports>();
    }
    ActionController* NewAction(ActionType type, Clip clip) {
        auto* action = world->CreateObject("Action")->AddComponent<ActionController>();
        action->actionType = type;
        action->soundClip = std::move(clip);
        const engine::TypeInfo* info = engine::TypeRegistry::FindFor(*reports);
        action->CallBackEvent.AddCall({engine::Ref<engine::GameObject>(&reports->gameObject()), info, info->FindMethod("Hit"), {}});
        return action;
    }
    float Now() const { return world->time().time; }

    Reports* reports = nullptr;
};

TEST_F(ActionSoundTest, SoundIsExistPlaysTheEffectOnceAfterItsDelayAndReportsAfterTimeAction) {
    ActionController* a = NewAction(ActionType::SoundIsExist, splash);
    a->timeDelay = 0.5f;
    a->timeAction = 0.25f;
    const float t0 = Now();
    a->OnAction();
    Seconds(0.4f);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 0);
    Seconds(0.2f);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 1);
    // Called at 0.6 s, so its delay ends at 1.1 s, while the 1 s clip begun at 0.5 s sounds until
    // 1.5 s.
    a->OnAction();  // still sounding at 1.1 s: not doubled
    Seconds(0.9f);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 1);
    // The second call reports too, at 0.6 + 0.75 = 1.35 s, although it played nothing.
    ASSERT_EQ(reports->times.size(), 2u);
    // 0.5 delay + 0.25 timeAction: the report does not wait for the 1 s clip to end.
    EXPECT_NEAR(reports->times[0] - t0, 0.75f, 0.02f);

    SoundController::IsSound = false;  // the player's switch holds; the chain still goes on
    // This call's delay ends at 2.0 s, after the first play is over, so only the switch can
    // account for the missing play.
    a->OnAction();
    Seconds(1.0f);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 1);
    EXPECT_EQ(reports->times.size(), 3u);
}

TEST_F(ActionSoundTest, SoundRepeatPlaysItsCountOneTimeActionApartAndEndlessOnlyStopsWhenStopped) {
    ActionController* knock = NewAction(ActionType::SoundRepeat, splash);
    knock->timeDelay = 0.2f;
    knock->timeAction = 0.3f;
    knock->valueIntTo = 3;
    const float t0 = Now();
    knock->OnAction();
    Seconds(0.1f);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 0);
    Seconds(0.75f);  // plays at 0.2, 0.5, 0.8
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 3);
    Seconds(1.0f);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 3);
    ASSERT_EQ(reports->times.size(), 1u);
    // 0.2 + 3 * 0.3 = 1.1: the report comes a full timeAction after the last play at 0.8.
    EXPECT_NEAR(reports->times[0] - t0, 1.1f, 0.02f);

    ActionController* rattle = NewAction(ActionType::SoundRepeat, splash);
    rattle->timeAction = 0.5f;
    rattle->valueIntTo = -1;
    rattle->OnAction();
    // The total includes the one report from knock.
    EXPECT_EQ(reports->times.size(), 2u);  // done as it starts
    Seconds(2.9f);
    // Plays at 0, 0.5, 1, 1.5, 2 and 2.5 make six, with the next due at 3.0; the other three are
    // from knock.
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 3 + 6);
    rattle->StopAction();
    Seconds(2.0f);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 9);
    EXPECT_EQ(reports->times.size(), 2u);
}

TEST_F(ActionSoundTest, PlaySoundBgMakesTheClipTheMusicAndReturnSoundBgBringsBackTheGamesMusic) {
    ActionController* play = NewAction(ActionType::PlaySoundBg, theme);
    play->timeAction = 0.5f;
    play->OnAction();
    Seconds(0.1f);
    EXPECT_EQ(sound->bgSoundSource->clip, theme);
    EXPECT_TRUE(sound->bgSoundSource->isPlaying());
    EXPECT_FLOAT_EQ(sound->bgSoundSource->volume, 1.0f);
    // Now 0.6 s after the call, past the timeAction of 0.5.
    Seconds(0.5f);
    EXPECT_EQ(reports->times.size(), 1u);

    ActionController* back = NewAction(ActionType::ReturnSoundBg, nullptr);
    back->OnAction();
    Seconds(0.1f);
    EXPECT_EQ(sound->bgSoundSource->clip, music);
    EXPECT_EQ(reports->times.size(), 2u);
}

TEST_F(ActionSoundTest, AnActionMissingWhatItNeedsLogsItsObjectAndNeverReports) {
    struct Case {
        ActionType type;
        float timeAction;
        const char* error;
    };
    for (const Case c : {Case{ActionType::SoundIsExist, 0.1f, "SoundIsExist action has no soundClip"},
                         Case{ActionType::SoundRepeat, 0.1f, "SoundRepeat action has no soundClip"},
                         Case{ActionType::PlaySoundBg, 0.1f, "PlaySoundBg action has no soundClip"}}) {
        SCOPED_TRACE(c.error);
        engine::Log::Clear();
        ActionController* a = NewAction(c.type, nullptr);
        a->timeAction = c.timeAction;
        a->OnAction();
        // Well past the timeAction of 0.1, so a report wrongly sent would have arrived by now.
        Seconds(0.5f);
        const auto errors = engine::Log::Lines(engine::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Action: " + std::string(c.error)), std::string::npos) << errors[0];
    }
    engine::Log::Clear();
    // This action has its clip and a count but keeps the default timeAction, so it is refused for
    // its timing: one error, no play, no report.
    ActionController* tight = NewAction(ActionType::SoundRepeat, splash);
    tight->valueIntTo = 4;
    tight->OnAction();
    Seconds(0.5f);
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(audio.PlaysOf("Audio/Splash"), 0);
    EXPECT_TRUE(reports->times.empty());
}

}  // namespace
