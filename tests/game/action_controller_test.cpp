/*
 * Runs the actions of ActionController one type at a time, and ActionLoopController with them, in
 * simulated time. NewAction gives an action whose callback calls the rig's shared recorder; a test
 * fills in the fields, starts it with Run or InFrame and keeps the returned start time. PlayUntil
 * then moves to moments counted from that time, where the targets' state and the recorder's times
 * are checked. The recorder adds up over a whole test, so later counts include earlier reports
 * unless the times are cleared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "action_rig.h"
#include "engine/audio/audio_clip.h"
#include "engine/load_error.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/template.h"
#include "game/actions/action_loop_controller.h"
#include "game/core/game_manager.h"
#include "tween/manager.h"

using namespace Torvane::Dralen;
using testing::ElementsAre;
using testing::HasSubstr;
using Json = nlohmann::json;

namespace {

class ActionControllerTest : public ActionRig {};

TEST_F(ActionControllerTest, ANewActionHasTheAuthoredDefaults) {
    // Built directly, without a world or a template, so the values checked are those that
    // construction alone leaves.
    const ActionController a;
    EXPECT_EQ(a.actionType, ActionType::Anim);
    EXPECT_EQ(a.animType, AnimType::Loop);
    EXPECT_EQ(a.easeType, tween::Ease::Linear);
    EXPECT_EQ(a.loopType, tween::LoopType::Restart);
    EXPECT_EQ(a.countLoop, 1);
    EXPECT_EQ(a.vibrato, 50);
    EXPECT_EQ(a.randomness, 0);
    EXPECT_EQ(a.valueAnimMix, 0.2f);
    EXPECT_EQ(a.timeScaleAnim, 1);
    EXPECT_EQ(a.timeDelay, 0);
    EXPECT_EQ(a.timeAction, 0);
}

TEST_F(ActionControllerTest, EveryActionTypeLoadsByItsName) {
    // Ties each name used in level files to its number, so an enumerator that is renamed or
    // renumbered fails its row.
    const std::pair<const char*, int> names[] = {
        {"Anim", 0},
        {"Move", 1},
        {"Scale", 2},
        {"Active", 3},
        {"Fade", 4},
        {"Rotation", 5},
        {"FadeScene", 6},
        {"ZoomCamera", 7},
        {"Jump", 8},
        {"Shake", 9},
        {"ChangeOrderLayer", 10},
        {"FadeSpine", 11},
        {"KillAll", 12},
        {"Init", 13},
        {"MoveBy", 14},
        {"MoveCombo", 15},
        {"BgLoop", 16},
        {"StopAction", 17},
        {"BgLoopY", 18},
        {"SoundIsExist", 19},
        {"SoundRepeat", 20},
        {"PlaySoundBg", 21},
        {"ReturnSoundBg", 22},
        {"ChangeSkinAnim", 23},
    };
    for (const auto& [name, value] : names) {
        // The JSON library makes an object of a list of pairs that begin with strings and an array
        // of other lists, so the extra braces turn components into an array holding one object.
        const Json doc = {{"name", "A"}, {"components", {{{"type", "ActionController"}, {"actionType", name}}}}};
        engine::GameObject* o = engine::Template::Parse(doc, "A.json", "A")->Instantiate(nullptr);
        EXPECT_EQ(static_cast<int>(o->GetComponent<ActionController>()->actionType), value) << name;
    }
    const Json bad = {{"name", "A"}, {"components", {{{"type", "ActionController"}, {"actionType", "Teleport"}}}}};
    // A refusal has to carry the file, the place in the JSON and the rejected value. If Parse
    // returns instead of throwing, ADD_FAILURE marks the test as failed.
    try {
        engine::Template::Parse(bad, "LevelNormal/Level3.json", "LevelNormal/Level3");
        ADD_FAILURE() << "an unknown action type loaded";
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.file(), "LevelNormal/Level3.json");
        EXPECT_THAT(e.jsonPath(), HasSubstr("actionType"));
        EXPECT_THAT(e.message(), HasSubstr("Teleport"));
    }
}

// An authored chain: the loop controller starts a move, whose end hides its target and then reports.
TEST_F(ActionControllerTest, AnAuthoredChainRunsFromTheLevelFile) {
    const Json doc = Json::parse(R"({
      "name": "Level", "components": [ { "type": "ActionLoopController", "PlayOnAwake": true,
          "CallBackEvent": [ { "target": "@Walk", "component": "ActionController", "method": "OnAction" } ] } ],
      "children": [
        { "name": "Walk", "components": [ { "type": "ActionController", "actionType": "Move", "timeDelay": 0.5,
            "timeAction": 1, "valueVectorTo": [3, 4], "goTarget": ["@Hero", null], "easeType": "OutQuad",
            "CallBackEvent": [ { "target": "@Hide", "component": "ActionController", "method": "OnAction" } ] } ] },
        { "name": "Hide", "components": [ { "type": "ActionController", "actionType": "Active", "valueBoolTo": false,
            "goTarget": ["@Hero"], "timeAction": 0.25,
            "CallBackEvent": [ { "target": "@Done", "component": "CallRecorder", "method": "Hit" } ] } ] },
        { "name": "Hero" },
        { "name": "Done", "components": [ { "type": "CallRecorder" } ] } ] })");
    engine::GameObject* level = engine::Template::Parse(doc, "Level.json", "Level")->Instantiate(nullptr);
    engine::GameObject* hero = &level->transform().Find("Hero")->gameObject();
    auto* done = level->transform().Find("Done")->gameObject().GetComponent<CallRecorder>();
    const float t0 = Now();
    // The move takes 0.5 s of delay and 1 s of motion, and its callback starts the hide, which has
    // no delay. At 1.6 s Hero is therefore in place and switched off, while the hide's own 0.25 s
    // before its report is still running.
    PlayUntil(t0 + 1.6f);
    // The file gives two numbers for the vector, which leaves z at 0. The null after Hero in the
    // target list is passed over.
    ExpectNear(hero->transform().localPosition(), {3, 4, 0});
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_TRUE(done->times.empty());
    PlayUntil(t0 + 2);
    // The loop controller and the hide each start a frame after they are called.
    EXPECT_THAT(done->times, ElementsAre(testing::FloatNear(t0 + 2 * kFrame + 1.75f, kTime)));
}

// Move, Scale and Jump: one tween per present target after the delay, one callback per target.
TEST_F(ActionControllerTest, TargetTweensRaiseTheCallbackOncePerPresentTarget) {
    struct Case {
        ActionType type;
        // Reads the property that the type changes: the position for Move and Jump, the scale for
        // Scale.
        engine::Vec3 (*value)(const engine::Transform&);
    };
    const Case cases[] = {
        {ActionType::Move, [](const engine::Transform& t) { return t.localPosition(); }},
        {ActionType::Scale, [](const engine::Transform& t) { return t.localScale(); }},
        {ActionType::Jump, [](const engine::Transform& t) { return t.localPosition(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        recorder->times.clear();
        engine::Transform& a = NewObject("a", {1, 1, 1});
        engine::Transform& b = NewObject("b", {1, 1, 1});
        // Scale starts from the same (1, 1, 1) as the positions, so one set of expected values
        // serves all three types.
        a.SetLocalScale({1, 1, 1});
        b.SetLocalScale({1, 1, 1});
        ActionController* action = NewAction(c.type);
        // The gap in the middle must neither stop the walk over the targets nor count as one of
        // them.
        action->goTarget = {&a.gameObject(), nullptr, &b.gameObject()};
        action->valueVectorTo = {5, 1, 2};
        action->jumpPower = 3;
        action->numJump = 1;
        action->timeDelay = 0.5f;
        action->timeAction = 1;
        const float t0 = Run(action);
        // At the end of the delay the targets have not yet left their starting values.
        PlayUntil(t0 + 0.5f);
        ExpectNear(c.value(a), {1, 1, 1});
        PlayUntil(t0 + 1);
        if (c.type == ActionType::Jump) {
            EXPECT_GT(a.localPosition().y, 2.5f);  // above both ends mid-jump
        }
        PlayUntil(t0 + 1.5f);
        ExpectNear(c.value(a), {5, 1, 2});
        ExpectNear(c.value(b), {5, 1, 2});
        // Two entries for one moment: each target's tween raises the callback when it ends, rather
        // than the action raising it once for both.
        EXPECT_THAT(recorder->times, ElementsAre(testing::FloatNear(t0 + 1.5f, kTime), testing::FloatNear(t0 + 1.5f, kTime)));

        // With an empty target list there is no tween to raise the callback, so the count stays at
        // the two reports from before.
        ActionController* none = NewAction(c.type);
        none->timeAction = 0.25f;
        Run(none);
        Play(1);
        EXPECT_EQ(recorder->count(), 2);
    }
}

TEST_F(ActionControllerTest, SoundTypesAndUnknownValuesDoNothing) {
    engine::Transform& target = NewObject("target", {1, 2, 3});
    // The manager is shared by the whole process, so the test compares with a count taken first
    // instead of expecting zero.
    const size_t tweens = tween::Manager::Get().Count();
    // Going by the name table above, 19 to 22 are the sound types, which get no soundClip here,
    // and 24, 99 and -1 belong to no type. 23 is left out because it is ChangeSkinAnim.
    for (int value : {19, 20, 21, 22, 24, 99, -1}) {
        ActionController* action = NewAction(static_cast<ActionType>(value));
        // A target, a destination and a duration are all given, so a value wrongly handled as a
        // move would show as a new tween and a changed position.
        action->goTarget = {&target.gameObject()};
        action->valueVectorTo = {9, 9, 9};
        action->timeAction = 0.5f;
        Run(action);
        EXPECT_EQ(tween::Manager::Get().Count(), tweens) << value;
    }
    Play(2);
    ExpectNear(target.localPosition(), {1, 2, 3});
    EXPECT_TRUE(recorder->times.empty());
}

TEST_F(ActionControllerTest, ActiveSwitchesAfterItsDelayAndReportsAfterItsTime) {
    engine::Transform& a = NewObject("a");
    engine::Transform& b = NewObject("b");
    ActionController* action = NewAction(ActionType::Active);
    action->goTarget = {&a.gameObject(), nullptr, &b.gameObject()};
    action->valueBoolTo = false;
    action->timeDelay = 2;
    action->timeAction = 1;
    const float t0 = Run(action);
    // One frame before the delay runs out the target is still on, which pins the switch to the
    // frame at 2 s.
    PlayUntil(t0 + 2 - kFrame);
    EXPECT_TRUE(a.gameObject().activeSelf());
    PlayUntil(t0 + 2);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_FALSE(b.gameObject().activeSelf());
    PlayUntil(t0 + 3.5f);
    // One report for the whole action at 2 + 1 = 3 s, though two targets were switched; Move,
    // Scale and Jump report per target.
    EXPECT_THAT(recorder->times, ElementsAre(testing::FloatNear(t0 + 3, kTime)));

    // Stopped at 1 s, it neither switches nor reports.
    a.gameObject().SetActive(true);
    // valueBoolTo keeps its default, which switches targets off, so a target still on at the end
    // shows that the handler never ran.
    ActionController* stopped = NewAction(ActionType::Active);
    stopped->goTarget = {&a.gameObject()};
    stopped->timeDelay = 2;
    stopped->timeAction = 1;
    const float t1 = Run(stopped);
    PlayUntil(t1 + 1);
    stopped->StopAction();
    PlayUntil(t1 + 4);
    EXPECT_TRUE(a.gameObject().activeSelf());
    // Still the first action's single report.
    EXPECT_EQ(recorder->count(), 1);
}

// What stopping each type in flight raises: kept sequences complete and report once, endless loops
// and shakes are only ended, pending delayed handlers never run, unkept tweens run on and report.
TEST_F(ActionControllerTest, StoppingEachTypeRaisesWhatItsStopRuleSays) {
    // The rows below run in order on the same skeleton, sprite, camera, strip and target, so each
    // starts from the state the row before it left.
    skeleton::SceneSkeleton* hero = NewSkeleton();
    auto* sprite = world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
    auto* camera = world.CreateObject("camera")->AddComponent<engine::Camera>();
    engine::Transform& strip = NewObject("strip");
    NewObject("tile", {}).SetParent(&strip);
    // The StopAction row stops this action. Its callback list is emptied so that being stopped
    // can't add a report to the shared recorder.
    ActionController* other = NewAction(ActionType::Fade, "other");
    other->timeAction = 5;
    other->CallBackEvent = {};

    struct Case {
        ActionType type;
        std::function<void(ActionController&)> setup;
        int before, atStop, after;  // callbacks before the stop, raised by it, raised later
    };
    engine::Transform& target = NewObject("target");
    const auto targets = [&](ActionController& a) { a.goTarget = {&target.gameObject()}; };
    // An action is stopped 0.5 s after its start. A 1 in the second number means the stop itself
    // completed a sequence; a 1 in the third means a tween ran on to its own end; three zeros mean
    // that the report was dropped or never due.
    const Case cases[] = {
        {ActionType::Anim,
         [&](ActionController& a) {
             a.animationGO = hero;
             a.nameAnim = "walk";
         },
         0, 0, 0},
        {ActionType::Move, targets, 0, 0, 1},
        {ActionType::Scale, targets, 0, 0, 1},
        {ActionType::Active, targets, 0, 0, 0},
        {ActionType::Fade, [&](ActionController& a) { a.LstSprite = {sprite}; }, 0, 1, 0},
        {ActionType::Rotation, targets, 0, 1, 0},
        {ActionType::FadeScene, [](ActionController&) {}, 0, 0, 0},
        {ActionType::ZoomCamera, [&](ActionController& a) { a.currentCamera = camera; }, 0, 0, 0},
        {ActionType::Jump, targets, 0, 0, 1},
        {ActionType::Shake,
         [&](ActionController& a) {
             a.goCamera = &target.gameObject();
             a.valueVectorTo = {1, 1, 0};
         },
         0, 0, 0},
        {ActionType::ChangeOrderLayer,
         [&](ActionController& a) {
             targets(a);
             // With 1 s of delay the stop at 0.5 s comes before the handler has run, so this row
             // tests a pending call being dropped.
             a.timeDelay = 1;
         },
         0, 0, 0},
        {ActionType::FadeSpine,
         [&](ActionController& a) {
             a.animationGO = hero;
             // As above, the stop falls within the delay and the fade never begins.
             a.timeDelay = 1;
         },
         0, 0, 0},
        {ActionType::KillAll, [](ActionController&) {}, 0, 0, 0},
        {ActionType::Init, targets, 0, 0, 1},
        {ActionType::MoveBy, targets, 0, 1, 0},
        {ActionType::MoveCombo,
         [&](ActionController& a) {
             a.animationGO = hero;
             a.nameAnim = "walk";
         },
         0, 1, 0},
        {ActionType::BgLoop,
         [&](ActionController& a) {
             a.goCamera = &strip.gameObject();
             // Three cycles of 1 s would run to 3 s; the stop at 0.5 s completes them together and
             // raises the one report they share.
             a.valueIntTo = 3;
         },
         0, 1, 0},
        {ActionType::BgLoop,
         [&](ActionController& a) {
             a.goCamera = &strip.gameObject();
             // An endless loop has reported at its start, hence the 1 before the stop, and killing
             // it adds nothing.
             a.valueIntTo = -1;
         },
         1, 0, 0},
        {ActionType::StopAction,
         [&](ActionController& a) {
             a.targetAction = other;
             // Stopped inside its delay like the rows with delayed handlers, but this type runs as
             // a kept sequence, so the stop completes it and it reports.
             a.timeDelay = 1;
         },
         0, 1, 0},
        {ActionType::BgLoopY,
         [&](ActionController& a) {
             a.goCamera = &strip.gameObject();
             a.valueIntTo = 2;
         },
         0, 1, 0},
        {ActionType::ChangeSkinAnim,
         [&](ActionController& a) {
             a.animationGO = hero;
             a.nameSkin = "Lupin";
             a.timeDelay = 1;
         },
         0, 0, 0},
        {ActionType::SoundRepeat,
         [&](ActionController& a) {
             a.soundClip = std::make_shared<const engine::AudioClip>(engine::AudioClip{"Audio/Knock", "", 1});
             // Like the endless strip, an endless repeat reports when it starts and is silent when
             // it is ended.
             a.valueIntTo = -1;
         },
         1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        recorder->times.clear();
        ActionController* action = NewAction(c.type);
        // Set before the row's setup, so that a row can replace them. A duration of 1 s leaves
        // actions without a delay half done at the stop. The types read valueFloatTo differently:
        // as the end alpha of a fade, the spacing of a strip or the offset of a zoom.
        action->timeAction = 1;
        action->valueFloatTo = 0.5f;
        c.setup(*action);
        Run(action);
        Play(0.5f);
        EXPECT_EQ(recorder->count(), c.before);
        action->StopAction();
        // No frame passes between the stop and this check, so the reports counted here were raised
        // inside StopAction.
        EXPECT_EQ(recorder->count(), c.before + c.atStop);
        // Long enough for a tween or delayed call that outlived the stop to finish and report.
        Play(3);
        EXPECT_EQ(recorder->count(), c.before + c.atStop + c.after);
        // Stopped for good: starting it again does nothing.
        Run(action);
        Play(3);
        EXPECT_EQ(recorder->count(), c.before + c.atStop + c.after);
    }
    // The error list covers the whole loop, so no row may have been turned away for a missing
    // field.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ActionControllerTest, StoppingAFadeSetsTheEndAlphaAndReportsOnce) {
    auto* sprite = world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
    ActionController* action = NewAction(ActionType::Fade);
    action->LstSprite = {sprite};
    action->timeAction = 2;
    action->valueFloatTo = 0.2f;
    Run(action);
    Play(0.5f);
    // A quarter of the way from 1 to 0.2 a linear fade stands at 1 - 0.8 x 0.25 = 0.8, well short
    // of its end.
    EXPECT_GT(sprite->color.a, 0.5f);
    action->StopAction();
    // No frame is played after the stop, so the jump to the end alpha happens within the call.
    EXPECT_FLOAT_EQ(sprite->color.a, 0.2f);
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionControllerTest, DestroyingAnActionCompletesItsSequenceDuringTheDestruction) {
    auto* sprite = world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
    ActionController* action = NewAction(ActionType::Fade);
    action->LstSprite = {sprite};
    action->timeAction = 2;
    action->valueFloatTo = 0;
    Run(action);
    Play(0.5f);
    world.Destroy(&action->gameObject());
    // Destroy only marks the object, so the sequence is still unfinished and unreported here.
    EXPECT_EQ(recorder->count(), 0);
    // The flush is what removes the action, and the completion runs inside it: the fade jumps to
    // its end and the callback is raised while the object is being destroyed. What the callback
    // reaches must still be alive at that point.
    world.FlushDestroyed();
    EXPECT_EQ(recorder->count(), 1);
    EXPECT_EQ(sprite->color.a, 0);
    // Covers the 1.5 s the fade had left, in which the finished sequence must not report again.
    Play(2);
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionControllerTest, AStopActionStopsItsTargetAfterItsDelayAndReportsAfterItsTime) {
    auto* targetRecorder = world.CreateObject("targetRecorder")->AddComponent<CallRecorder>();
    auto* sprite = world.CreateObject("sprite")->AddComponent<engine::SpriteRenderer>();
    ActionController* target = NewAction(ActionType::Fade, "target");
    // The default callback would go to the shared recorder. A recorder of its own keeps the fade's
    // report apart from the stopper's.
    target->CallBackEvent = {};
    target->CallBackEvent.AddCall(Call(*targetRecorder, "Hit"));
    target->LstSprite = {sprite};
    target->timeAction = 3;
    target->valueFloatTo = 0;
    ActionController* stopper = NewAction(ActionType::StopAction, "stopper");
    stopper->targetAction = target;
    stopper->timeDelay = 1;
    stopper->timeAction = 0.5f;
    // Both start in one frame and so share t0, which lets the two sets of times be compared
    // directly.
    const float t0 = InFrame([&] {
        target->OnAction();
        stopper->OnAction();
    });
    PlayUntil(t0 + 2);
    // The target's fade was completed when it was stopped.
    EXPECT_THAT(targetRecorder->times, ElementsAre(testing::FloatNear(t0 + 1, kTime)));
    EXPECT_EQ(sprite->color.a, 0);
    // The stopper's delay of 1 s and its time of 0.5 s add up to 1.5 s. The fade reported at 1 s,
    // when it was stopped, instead of at its natural end at 3 s.
    EXPECT_THAT(recorder->times, ElementsAre(testing::FloatNear(t0 + 1.5f, kTime)));
}

TEST_F(ActionControllerTest, AStopActionWithoutATargetDoesNothingAndSaysSo) {
    ActionController* stopper = NewAction(ActionType::StopAction, "Lonely");
    Run(stopper);
    Play(1);
    EXPECT_TRUE(recorder->times.empty());
    // The log names the object and the missing field, and no callback is raised, so whatever was
    // chained to this action doesn't start.
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("Lonely: StopAction action has no targetAction")));
}

TEST_F(ActionControllerTest, FadeSceneCoversTheScreenThenClearsItAndReportsAfterItsTime) {
    ActionController* action = NewAction(ActionType::FadeScene);
    action->timeAction = 1;
    Run(action);
    Frame();  // the handler's delayed call of 0 s runs on the next frame
    const float t0 = Now();
    EXPECT_TRUE(panelImage->gameObject().activeSelf());
    // The panel is opaque by 0.27 s, still opaque at 0.5 s, partly clear at 0.65 s and switched
    // off by 0.8 s.
    PlayUntil(t0 + 0.27f);
    EXPECT_EQ(panelImage->color.a, 1);
    PlayUntil(t0 + 0.5f);
    EXPECT_EQ(panelImage->color.a, 1);
    PlayUntil(t0 + 0.65f);
    EXPECT_GT(panelImage->color.a, 0.2f);
    EXPECT_LT(panelImage->color.a, 0.8f);
    PlayUntil(t0 + 0.8f);
    EXPECT_FALSE(panelImage->gameObject().activeSelf());
    // The report follows timeAction, not the panel: the screen is clear at 0.8 s and the callback
    // comes at 1 s.
    EXPECT_TRUE(recorder->times.empty());
    PlayUntil(t0 + 1.2f);
    EXPECT_THAT(recorder->times, ElementsAre(testing::FloatNear(t0 + 1, kTime)));

    // Stopped at 0.3 s: the panel stays over the screen and nothing is reported.
    ActionController* stopped = NewAction(ActionType::FadeScene);
    stopped->timeAction = 1;
    Run(stopped);
    Frame();
    const float t1 = Now();
    // The panel is opaque and holding at this moment, so the stop comes before the part that would
    // clear it.
    PlayUntil(t1 + 0.3f);
    stopped->StopAction();
    PlayUntil(t1 + 2);
    EXPECT_TRUE(panelImage->gameObject().activeSelf());
    EXPECT_EQ(panelImage->color.a, 1);
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionControllerTest, ZoomCameraTweensToTheBaseSizePlusItsOffset) {
    // The zoom's base is this value in the shared GameManager, not the size the camera happens to
    // have.
    GameManager::instance->mainCameraOthorSize = 9.6f;
    auto* camera = world.CreateObject("camera")->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    ActionController* action = NewAction(ActionType::ZoomCamera);
    action->currentCamera = camera;
    // An offset from the base: the zoom ends at 9.6 - 1 = 8.6.
    action->valueFloatTo = -1;
    action->timeAction = 1;
    action->timeDelay = 0.5f;
    const float t0 = Run(action);
    PlayUntil(t0 + 0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 9.6f);
    PlayUntil(t0 + 1);
    EXPECT_LT(camera->orthographicSize, 9.6f);
    EXPECT_GT(camera->orthographicSize, 8.6f);
    PlayUntil(t0 + 1.6f);
    EXPECT_NEAR(camera->orthographicSize, 8.6f, 1e-4);
    EXPECT_THAT(recorder->times, ElementsAre(testing::FloatNear(t0 + 1.5f, kTime)));

    // The camera now stands at 8.6. An offset of 0 must bring it back to 9.6, which holds only if
    // the offset is added to the base and not to the current size. It also shows that an action
    // that ran to its end can be started again.
    action->valueFloatTo = 0;
    action->timeDelay = 0;
    Run(action);
    Play(1.1f);
    EXPECT_NEAR(camera->orthographicSize, 9.6f, 1e-4);
}

TEST_F(ActionControllerTest, KillAllEndsEveryTweenWithoutItsCallback) {
    engine::Transform& target = NewObject("target");
    ActionController* move = NewAction(ActionType::Move, "move");
    move->goTarget = {&target.gameObject()};
    move->valueVectorTo = {10, 0, 0};
    move->timeAction = 2;
    ActionController* kill = NewAction(ActionType::KillAll, "kill");
    kill->timeDelay = 1;
    kill->timeAction = 0.5f;
    // Started in the same frame, so the kill's delay of 1 s falls exactly halfway through the 2 s
    // move.
    const float t0 = InFrame([&] {
        move->OnAction();
        kill->OnAction();
    });
    PlayUntil(t0 + 3);
    // The move is left where the kill found it, at 10 x 1 / 2 = 5, rather than being sent on to
    // its end.
    EXPECT_NEAR(target.localPosition().x, 5, 0.1f);
    EXPECT_EQ(tween::Manager::Get().Count(), 0u);
    // Only the kill reports; the move never completes.
    EXPECT_THAT(recorder->times, ElementsAre(testing::FloatNear(t0 + 1.5f, kTime)));
}

TEST_F(ActionControllerTest, InitPlacesEachTargetAndReportsOncePerTarget) {
    engine::Transform& a = NewObject("a", {1, 1, 0});
    engine::Transform& b = NewObject("b", {-1, 0, 0});
    a.SetLocalEulerAngles({0, 0, 10});
    ActionController* action = NewAction(ActionType::Init);
    action->goTarget = {&a.gameObject(), nullptr, &b.gameObject()};
    // The three vectors are the end position, the end scale and the end rotation in degrees.
    action->valueVectorTo = {5, 0, 0};
    action->valueVectorTo2 = {2, 2, 1};
    action->valueVectorTo3 = {0, 0, 90};
    action->timeDelay = 0.5f;
    action->timeAction = 1;
    const float t0 = Run(action);
    PlayUntil(t0 + 0.5f);
    ExpectNear(a.localPosition(), {1, 1, 0});
    PlayUntil(t0 + 1);
    // Halfway from (1, 1, 0) to (5, 0, 0) is (3, 0.5, 0).
    ExpectNear(a.localPosition(), {3, 0.5f, 0});  // the move runs straight
    PlayUntil(t0 + 1.5f);
    for (engine::Transform* t : {&a, &b}) {
        ExpectNear(t->localPosition(), {5, 0, 0});
        ExpectNear(t->localScale(), {2, 2, 1});
        ExpectNear(t->eulerAngles(), {0, 0, 90});
    }
    // Position, scale and rotation change on both targets, yet there is one report per target, and
    // none for the null entry.
    EXPECT_EQ(recorder->count(), 2);
}

TEST_F(ActionControllerTest, AStopBeforeTheFirstFrameIsClearedWhenTheActionStarts) {
    engine::Transform& target = NewObject("target");
    ActionController* action = NewAction(ActionType::Active);
    action->goTarget = {&target.gameObject()};
    // Called before a frame has run, so the action's own start is still to come.
    action->StopAction();
    // The first frame starts the component and clears the earlier stop. A stop made after that
    // lasts, as the stop-rule test shows by running a stopped action again.
    Frame();
    Run(action);
    Play(0.1f);
    // The action has no delay and valueBoolTo keeps its default, so the target going off shows
    // that the handler ran.
    EXPECT_FALSE(target.gameObject().activeSelf());
    EXPECT_EQ(recorder->count(), 1);
}

TEST_F(ActionControllerTest, ActionLoopControllerReportsOncePerEnabledPeriod) {
    engine::GameObject* host = world.CreateObject("loop");
    auto* loop = host->AddComponent<ActionLoopController>();
    loop->CallBackEvent.AddCall(Call(*recorder, "Hit"));
    loop->PlayOnAwake = true;
    // Switching the host off and on after the fields are set gives an enabling that sees
    // PlayOnAwake as true.
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_EQ(recorder->count(), 0);  // after the enabling, not within it
    Frame();
    EXPECT_EQ(recorder->count(), 1);
    // Despite the component's name the callback isn't repeated while the host stays on.
    Play(1);
    EXPECT_EQ(recorder->count(), 1);

    // A new enabled period brings one new report.
    host->SetActive(false);
    host->SetActive(true);
    Frame();
    EXPECT_EQ(recorder->count(), 2);

    // Enabled twice before either call ran: the second call finds the period already served.
    host->SetActive(false);
    host->SetActive(true);
    host->SetActive(false);
    host->SetActive(true);
    Play(1);
    // One more than before, not two, although the host was enabled twice.
    EXPECT_EQ(recorder->count(), 3);

    // With the flag off, enabling the host raises nothing.
    loop->PlayOnAwake = false;
    host->SetActive(false);
    host->SetActive(true);
    Play(1);
    EXPECT_EQ(recorder->count(), 3);
}

}  // namespace
