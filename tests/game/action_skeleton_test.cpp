/*
 * Plays skeleton, sorting and pace actions in a stepped world and checks when each reports and
 * what it leaves on its target. A test fills in an action's fields, starts it inside a frame, then
 * steps 1/60 s frames up to a chosen game time and compares the recorder's times with sums worked
 * out from the delay, duration and speed. The later tests drive a character controller through the
 * shared signals instead, so there the order of waking, dispatching and disabling decides the
 * outcome.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "action_rig.h"
#include "engine/scene/sorting_group.h"
#include "engine/scene/sprite_renderer.h"
#include "game/actions/kelo_character_controller.h"
#include "game/core/game_events.h"
#include "game/core/gameplay_controller.h"
#include "game/core/signals.h"

using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

namespace {

// Slot indices for SlotAttachment, so the order here has to match the slot order in the Hero
// skeleton data.
enum HeroSlot { kBodySlot, kArmSlot, kHeadSlot, kHatSlot };

class ActionSkeletonTest : public ActionRig {
protected:
    // The object name "Anim" matters: the authoring error test expects it at the front of the
    // logged message. Fields not set here keep the action's defaults until the test changes them.
    ActionController* NewAnim(skeleton::SceneSkeleton* hero, const char* animation, AnimType type) {
        ActionController* action = NewAction(ActionType::Anim, "Anim");
        action->animationGO = hero;
        action->nameAnim = animation;
        action->animType = type;
        return action;
    }
    // The image a slot shows, or "" for none.
    static std::string Shows(const skeleton::SceneSkeleton& hero, int slot) {
        // A slot can be empty, and then there is no attachment to read an image from.
        const skeleton::Attachment* a = hero.skeleton()->SlotAttachment(slot);
        return a ? a->image : "";
    }
};

// In End mode the report follows the clip's length divided by its speed: 2 s at speed 2 gives 1 s
// after the handler. The timeAction of 5 is set only to show that it plays no part.
TEST_F(ActionSkeletonTest, AnimEndReportsWhenTheAnimationHasPlayedOnceAtItsSpeed) {
    skeleton::SceneSkeleton* hero = NewSkeleton();
    ActionController* action = NewAnim(hero, "animation", AnimType::End);  // 2 s long
    action->timeScaleAnim = 2;
    action->timeAction = 5;
    Run(action);
    Frame();  // the handler runs now
    const float th = Now();
    ASSERT_NE(hero->state()->GetCurrent(0), nullptr);
    EXPECT_FALSE(hero->state()->GetCurrent(0)->loop());
    EXPECT_EQ(hero->timeScale, 2);
    // Runs half a second past the expected report, so a second or late call would show up in the
    // list.
    PlayUntil(th + 1.5f);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(th + 1, kTime)));
}

// The delay and the action time add up: 0.5 + 2.5 puts the report 3 s after the start. The report
// doesn't stop the animation, which is still looping at 4 s.
TEST_F(ActionSkeletonTest, AnimLoopReportsAfterItsTimeWhileTheAnimationLoopsOn) {
    skeleton::SceneSkeleton* hero = NewSkeleton();
    ActionController* action = NewAnim(hero, "walk", AnimType::Loop);  // 1 s long
    action->timeAction = 2.5f;
    action->timeDelay = 0.5f;
    const float t0 = Run(action);
    PlayUntil(t0 + 4);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 3, kTime)));
    const skeleton::TrackEntry* entry = hero->state()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animation().name, "walk");
    EXPECT_TRUE(entry->loop());
    // Track time keeps growing across loops instead of wrapping at the clip's 1 s. At t0 + 4 the
    // entry has run for about 3.5 s.
    EXPECT_GT(entry->trackTime(), 3);
}

// Each case gets a fresh skeleton with "wave" already looping on track 1, so there is something to
// fade out when HaveAnimTrack1 is off.
TEST_F(ActionSkeletonTest, SetupAnimMixesTrackZeroOnlyWhenAskedAndClearsOrSetsTrackOne) {
    struct Case {
        bool setMix;
        bool track1;
        float mix;             // of the new track-0 entry
        const char* onTrack1;  // after the fade-out; "" for an empty track
    };
    const Case cases[] = {
        {false, false, 0.3f, ""},
        {true, false, 0.2f, ""},
        {false, true, 0.3f, "wave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setMix << c.track1);
        skeleton::SceneSkeleton* hero = NewSkeleton();
        // Differs from the 0.2 that the action sets, so the entry's mixDuration tells whether the
        // action set it or left the default alone.
        hero->state()->defaultMix = 0.3f;
        hero->state()->SetAnimation(1, "wave", true);
        ActionController* action = NewAnim(hero, "walk", AnimType::Loop);
        action->isSetMixForAnim = c.setMix;
        action->HaveAnimTrack1 = c.track1;
        action->nameAnimTrack1 = "wave";
        Run(action);
        Frame();
        EXPECT_FLOAT_EQ(hero->state()->GetCurrent(0)->mixDuration, c.mix);
        if (!c.track1) {
            ASSERT_NE(hero->state()->GetCurrent(1), nullptr);
            EXPECT_TRUE(hero->state()->GetCurrent(1)->IsEmptyAnimation());  // fading out over 0.1 s
        }
        // Twice the length of the fade-out, so a cleared track has had time to drop its empty
        // entry.
        Play(0.2f);
        const skeleton::TrackEntry* track1 = hero->state()->GetCurrent(1);
        EXPECT_EQ(track1 ? track1->animation().name : "", c.onTrack1);
        if (track1) {
            EXPECT_TRUE(track1->loop());
        }
    }
}

// Here End mode has no clip to measure, so the report falls back to timeAction, 0.75 s after the
// handler. Both a null skeleton and one whose object has never been active count as not ready.
TEST_F(ActionSkeletonTest, AnimWithoutAReadySkeletonIsStillATimer) {
    engine::GameObject* asleep = world.CreateObject("asleep");
    asleep->SetActive(false);
    auto* unbuilt = asleep->AddComponent<skeleton::SceneSkeleton>(Hero());
    // The cast gives both list elements one type; a bare nullptr beside a pointer would not
    // deduce.
    for (skeleton::SceneSkeleton* hero : {static_cast<skeleton::SceneSkeleton*>(nullptr), unbuilt}) {
        recorder->times.clear();
        ActionController* action = NewAnim(hero, "walk", AnimType::End);
        action->timeAction = 0.75f;
        Run(action);
        Frame();
        const float th = Now();
        PlayUntil(th + 1);
        EXPECT_THAT(recorder->times, ElementsAre(FloatNear(th + 0.75f, kTime)));
    }
}

// A bad name or speed logs exactly one error and stops the action before it touches the skeleton.
// In the "fly" case the main animation is valid, yet track 0 must stay empty too, so nothing may
// start until both names have been checked.
TEST_F(ActionSkeletonTest, AnimAuthoringErrorsAreReportedAndRaiseNothing) {
    skeleton::SceneSkeleton* hero = NewSkeleton();
    struct Case {
        const char* animation;
        bool track1;
        const char* track1Animation;
        float timeScale;
        const char* error;
    };
    const Case cases[] = {
        {"run", false, "", 1, "Anim: Anim action names animation \"run\", which skeleton skeleton/Hero lacks"},
        {"walk", true, "fly", 1, "names animation \"fly\""},
        {"walk", false, "", 0, "timeScaleAnim of 0 or less"},
    };
    for (const Case& c : cases) {
        // Errors() returns the whole log, so lines from the case before would break the
        // single-element match.
        engine::Log::Clear();
        ActionController* action = NewAnim(hero, c.animation, AnimType::End);
        action->HaveAnimTrack1 = c.track1;
        action->nameAnimTrack1 = c.track1Animation;
        action->timeScaleAnim = c.timeScale;
        action->timeAction = 0.5f;
        Run(action);
        // Longer than both the 1 s clip and the 0.5 s action time, so a report from either path
        // would have arrived by the check after the loop.
        Play(3);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(c.error)));
    }
    EXPECT_TRUE(recorder->times.empty());
    EXPECT_EQ(hero->state()->GetCurrent(0), nullptr);
}

// Unlike Anim, the report comes when the delay ends, not when the fade does: at t0 + 0.5 the
// callback has fired while alpha is still 1. The 1 s fade is halfway at t0 + 1 and done at t0 +
// 1.5.
TEST_F(ActionSkeletonTest, FadeSpineReportsAsTheFadeStartsAndFadesTheWholeSkeleton) {
    skeleton::SceneSkeleton* hero = NewSkeleton();
    ActionController* action = NewAction(ActionType::FadeSpine);
    action->animationGO = hero;
    action->valueFloatTo = 0;
    action->timeAction = 1;
    action->timeDelay = 0.5f;
    const float t0 = Run(action);
    PlayUntil(t0 + 0.5f);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 0.5f, kTime)));
    EXPECT_EQ(hero->skeleton()->color.a, 1);
    PlayUntil(t0 + 1);
    EXPECT_NEAR(hero->skeleton()->color.a, 0.5f, 0.02f);
    PlayUntil(t0 + 1.5f);
    EXPECT_EQ(hero->skeleton()->color.a, 0);
    std::vector<skeleton::Quad> quads;
    hero->CollectQuads(quads);
    for (const auto& q : quads) EXPECT_EQ(q.tint.a, 0);

    // Without a skeleton it still reports at once.
    action->animationGO = nullptr;
    action->timeDelay = 0;
    Run(action);
    Frame();
    // One call from the first run and one from this run; the 1 s action time has not passed, so
    // the report did not wait for it.
    EXPECT_EQ(recorder->count(), 2);
}

// The skin changes as soon as the handler runs, while the report waits for timeAction, 0.5 s
// later. The skeleton was built before being switched off, so it still counts as ready.
TEST_F(ActionSkeletonTest, ChangeSkinShowsTheNewSkinInTheCurrentPoseAtOnce) {
    skeleton::SceneSkeleton* hero = NewSkeleton();
    hero->state()->SetAnimation(0, "wave", true);
    Play(0.3f);  // past the key that shows the fist
    ASSERT_EQ(Shows(*hero, kArmSlot), "Sprites/Hero/fist");
    // Off the frame's skeleton phase, so what shows is what the change itself posed.
    hero->gameObject().SetActive(false);
    ActionController* action = NewAction(ActionType::ChangeSkinAnim);
    action->animationGO = hero;
    action->nameSkin = "Lupin";
    action->timeAction = 0.5f;
    Run(action);
    Frame();
    const float th = Now();
    EXPECT_EQ(hero->skeleton()->skin().name, "Lupin");
    EXPECT_EQ(Shows(*hero, kHeadSlot), "Sprites/Hero/lupin_head");
    EXPECT_EQ(Shows(*hero, kArmSlot), "Sprites/Hero/fist");  // the animation's pose, not the setup pose
    // The Lupin skin has a hat image for this slot, so an empty slot shows that the animation was
    // applied again after the skin change.
    EXPECT_EQ(Shows(*hero, kHatSlot), "");                   // wave hides the hat
    PlayUntil(th + 1);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(th + 0.5f, kTime)));
}

// Where Anim without a skeleton becomes a plain timer, a skin change without one is an error and
// never reports. A failed change leaves the default skin on.
TEST_F(ActionSkeletonTest, ChangeSkinAuthoringErrorsAreReportedAndRaiseNothing) {
    skeleton::SceneSkeleton* hero = NewSkeleton();
    // A typed null, so that both tuples in the list below have the same type.
    skeleton::SceneSkeleton* none = nullptr;
    for (auto [target, skin, error] : {std::tuple{hero, "Wolf", "names skin \"Wolf\", which skeleton skeleton/Hero lacks"},
                                       std::tuple{none, "Lupin", "has no ready animationGO"}}) {
        engine::Log::Clear();
        ActionController* action = NewAction(ActionType::ChangeSkinAnim, "Skin");
        action->animationGO = target;
        action->nameSkin = skin;
        Run(action);
        Play(1);
        EXPECT_THAT(Errors(), ElementsAre(HasSubstr(error)));
    }
    EXPECT_EQ(hero->skeleton()->skin().name, "default");
    EXPECT_TRUE(recorder->times.empty());
}

// On an object with both components only the group's order changes, and the renderer keeps 0. The
// null entry and the object with neither component are passed over, and the whole list yields a
// single report when the delay ends.
TEST_F(ActionSkeletonTest, ChangeOrderLayerSetsTheGroupFirstThenTheRendererAndReportsAtOnce) {
    engine::GameObject* both = world.CreateObject("both");
    auto* bothGroup = both->AddComponent<engine::SortingGroup>();
    auto* bothRenderer = both->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* sprite = world.CreateObject("sprite");
    auto* spriteRenderer = sprite->AddComponent<engine::SpriteRenderer>();
    engine::GameObject* bare = world.CreateObject("bare");
    ActionController* action = NewAction(ActionType::ChangeOrderLayer);
    action->goTarget = {both, nullptr, sprite, bare};
    action->valueIntTo = 7;
    action->timeDelay = 0.25f;
    const float t0 = Run(action);
    PlayUntil(t0 + 0.25f);
    EXPECT_EQ(bothGroup->sortingOrder, 7);
    EXPECT_EQ(bothRenderer->sortingOrder, 0);
    EXPECT_EQ(spriteRenderer->sortingOrder, 7);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 0.25f, kTime)));
}

// The pace divides an action's delay and duration at its start. At pace 3 the walk begins after
// 0.6 / 3 = 0.2 s and reports 1.5 / 3 = 0.5 s later, at 0.7, while the move reports at 1.2 / 3 =
// 0.4. The endless loop is exempt.
TEST_F(ActionSkeletonTest, ActionsStartedAtAFastPacePlayFastOnAClockThatRunsAsEver) {
    auto* play = world.CreateObject("Play")->AddComponent<GamePlayController>();
    // The controller needs a frame to run before the static instance is checked.
    Frame();
    ASSERT_EQ(GamePlayController::instance, play);
    skeleton::SceneSkeleton* hero = NewSkeleton();
    ActionController* walk = NewAnim(hero, "walk", AnimType::Loop);
    walk->timeDelay = 0.6f;
    walk->timeAction = 1.5f;
    engine::Transform& box = NewObject("Box");
    ActionController* move = NewAction(ActionType::Move, "Move");
    move->goTarget = {&box.gameObject()};
    move->valueVectorTo = {3, 0, 0};
    move->timeAction = 1.2f;
    engine::Transform& strip = NewObject("Strip");
    NewObject("Tile").SetParent(&strip);
    ActionController* endless = NewAction(ActionType::BgLoop, "Endless");
    endless->goCamera = &strip.gameObject();
    endless->valueFloatTo = 10;
    endless->timeAction = 2;
    endless->valueIntTo = -1;

    play->actionPace = 3;
    // All three start in the same frame, so they share t0 and read the pace while it is 3.
    const float t0 = InFrame([&] {
        walk->OnAction();
        move->OnAction();
        endless->OnAction();
    });
    play->actionPace = 1;     // the clip has ended; what it started keeps its pace
    recorder->times.clear();  // the endless loop counts as done when it starts
    // Falls between the walk's start at 0.2 and its end at 0.7, while the raised speed is in
    // force.
    PlayUntil(t0 + 0.3f);
    EXPECT_EQ(hero->timeScale, 3) << "the animation plays fast with its action";
    PlayUntil(t0 + 0.4f);
    ExpectNear(box.localPosition(), {3, 0, 0}, 0.06f);
    // The strip covers 10 units in 2 s, or 5 a second towards negative x, so 0.4 s gives -2. At
    // pace 3 it would be at -6.
    EXPECT_NEAR(strip.localPosition().x, -2, 0.1f) << "an endless loop, which outlives the clip, keeps its own pace";
    PlayUntil(t0 + 1);
    EXPECT_THAT(recorder->times, ElementsAre(FloatNear(t0 + 0.4f, kTime), FloatNear(t0 + 0.7f, kTime)));
    EXPECT_EQ(hero->timeScale, 1) << "and at its own speed once its action is done";
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_NEAR(world.time().time, world.time().realtimeSinceStartup, kTime) << "game time, which paces interstitials, runs as ever";
}

// Covers the controller that stops and restarts a list of skeletons on signals and dresses a
// second list in the Lupin skin.
class KeloCharacterTest : public ActionRig {
protected:
    KeloCharacterController* NewController(std::vector<engine::Ref<skeleton::SceneSkeleton>> animations,
                                           std::vector<engine::Ref<skeleton::SceneSkeleton>> lupins) {
        engine::GameObject* host = world.CreateObject("Characters");
        host->SetActive(false);  // its lists are authored before it wakes
        auto* controller = host->AddComponent<KeloCharacterController>();
        controller->lstAnimation = std::move(animations);
        controller->lupins = std::move(lupins);
        host->SetActive(true);
        return controller;
    }
    // Needs an entry on track 0, so set an animation on the skeleton first.
    static float TrackTime(const skeleton::SceneSkeleton& s) { return s.state()->GetCurrent(0)->trackTime(); }
};

// The null in the list must be skipped without cutting off the skeletons after it, and the
// unlisted one plays on. Starting sets speed 1 and does not bring back an earlier value: b ran at
// 2 before the stop and gains only 0.5 s of track time in the next 0.5 s.
TEST_F(KeloCharacterTest, StopFreezesEveryListedSkeletonAndStartResumesThemAtNormalSpeed) {
    skeleton::SceneSkeleton* a = NewSkeleton("a");
    skeleton::SceneSkeleton* b = NewSkeleton("b");
    skeleton::SceneSkeleton* free = NewSkeleton("free");
    for (auto* s : {a, b, free}) s->state()->SetAnimation(0, "walk", true);
    b->timeScale = 2;  // as an Anim action may have left it
    NewController({a, nullptr, b}, {});
    Play(0.25f);

    Signals::Get<StopAnimationEvent>().Dispatch();
    const float frozenA = TrackTime(*a), frozenB = TrackTime(*b), freeBefore = TrackTime(*free);
    const float arm = a->skeleton()->pose().bones[2].rotation;
    Play(0.5f);
    EXPECT_EQ(TrackTime(*a), frozenA);
    EXPECT_EQ(TrackTime(*b), frozenB);
    // The pose has to hold still as well as the track clock.
    EXPECT_EQ(a->skeleton()->pose().bones[2].rotation, arm);
    EXPECT_NEAR(TrackTime(*free), freeBefore + 0.5f, 1e-3f);

    Signals::Get<StartAnimationEvent>().Dispatch();
    EXPECT_EQ(a->timeScale, 1);
    EXPECT_EQ(b->timeScale, 1);
    Play(0.5f);
    EXPECT_NEAR(TrackTime(*a), frozenA + 0.5f, 1e-3f);
    EXPECT_NEAR(TrackTime(*b), frozenB + 0.5f, 1e-3f);
}

// The controller listens only while its object is active: disabling removes its listeners,
// enabling adds them back, and destroying it leaves none behind. Counts are compared with those
// taken beforehand because the signals are shared and may have other listeners.
TEST_F(KeloCharacterTest, ADisabledControllerHearsNothing) {
    skeleton::SceneSkeleton* a = NewSkeleton("a");
    const int stopBefore = Signals::Get<StopAnimationEvent>().ListenerCount();
    const int startBefore = Signals::Get<StartAnimationEvent>().ListenerCount();
    KeloCharacterController* controller = NewController({a}, {});
    EXPECT_EQ(Signals::Get<StopAnimationEvent>().ListenerCount(), stopBefore + 1);
    EXPECT_EQ(Signals::Get<StartAnimationEvent>().ListenerCount(), startBefore + 1);
    controller->gameObject().SetActive(false);
    EXPECT_EQ(Signals::Get<StopAnimationEvent>().ListenerCount(), stopBefore);
    Signals::Get<StopAnimationEvent>().Dispatch();
    EXPECT_EQ(a->timeScale, 1);
    controller->gameObject().SetActive(true);
    Signals::Get<StopAnimationEvent>().Dispatch();
    EXPECT_EQ(a->timeScale, 0);
    world.Destroy(&controller->gameObject());
    // The listener counts are read only after a further frame has followed the Destroy call.
    Frame();
    EXPECT_EQ(Signals::Get<StopAnimationEvent>().ListenerCount(), stopBefore);
    EXPECT_EQ(Signals::Get<StartAnimationEvent>().ListenerCount(), startBefore);
}

// A built skeleton changes skin as the controller wakes. One not yet built keeps the choice and
// wears it once its object is activated. Null entries are skipped, and a skeleton outside the list
// stays on the default skin.
TEST_F(KeloCharacterTest, LupinsWearTheLupinSkinBuiltOrNot) {
    skeleton::SceneSkeleton* built = NewSkeleton("built");
    engine::GameObject* later = world.CreateObject("later");
    later->SetActive(false);
    auto* unbuilt = later->AddComponent<skeleton::SceneSkeleton>(Hero());
    skeleton::SceneSkeleton* plain = NewSkeleton("plain");
    NewController({}, {built, nullptr, unbuilt});
    EXPECT_EQ(built->skeleton()->skin().name, "Lupin");
    EXPECT_EQ(built->skeleton()->SlotAttachment(kHatSlot)->image, "Sprites/Hero/hat");
    later->SetActive(true);
    EXPECT_EQ(unbuilt->skeleton()->skin().name, "Lupin");
    EXPECT_EQ(plain->skeleton()->skin().name, "default");
}

}  // namespace
