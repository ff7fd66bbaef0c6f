/*
 * Plays the hero skeleton's animations through AnimationState and checks the resulting pose and
 * the order of start, complete, end and event notices. The fixture records every notice as a line
 * of text. Step calls Update, which advances time and raises notices, then Apply, which writes the
 * pose that the small accessors read back. Run calls Update alone, for tests about notices rather
 * than poses. The cases cover mixing between entries, fading a track out, loops under different
 * step sizes, unknown names and listeners that change the state while being notified.
 */
#include "skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/log.h"
#include "skeleton/hero_data.h"
#include "skeleton/skeleton.h"

namespace skeleton {
namespace {

using test::HeroData;

class AnimationStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        // These recorders are added before any listener of a test, and at least one test relies on
        // a line being recorded before its own listener on the same list runs.
        state.notices.start.Add([this](TrackEntry& e) { notices.push_back("start " + e.animation().name); });
        state.notices.complete.Add([this](TrackEntry& e) { notices.push_back("complete " + e.animation().name); });
        state.notices.end.Add([this](TrackEntry& e) { notices.push_back("end " + e.animation().name); });
        state.notices.event.Add([this](TrackEntry&, const Event& e) {
            notices.push_back(fmt::format("event {} {} {} {}", e.name, e.intValue, e.floatValue, e.stringValue));
        });
    }
    void Step(float dt) {
        state.Update(dt);
        state.Apply(skeleton);
    }
    // Runs `total` seconds in steps of `step` (the last one shorter).
    void Run(float total, float step) {
        // A total of 2.25 in steps of 0.7 gives three full steps and one of 0.15, while a step of
        // 5 gives a single update of 2.25. The small threshold keeps float rounding from adding a
        // tiny extra step.
        for (float left = total; left > 1e-6f; left -= step) state.Update(std::min(step, left));
    }
    float ArmRotation() const {
        // Mixing turns the short way round and can leave an angle outside one turn, so it is
        // brought into 0 to 360 before comparing: 370 becomes 10. fmod keeps the sign, so -10
        // needs the extra 360 to become 350.
        const float r = std::fmod(skeleton.pose().bones[test::kArm].rotation, 360.0f);
        return r < 0 ? r + 360 : r;
    }
    const BoneLocal& Bone(int bone) const { return skeleton.pose().bones[bone]; }
    const SlotState& Slot(int slot) const { return skeleton.pose().slots[slot]; }
    int AttachmentOf(int slot, const char* name) const { return HeroData()->slots[slot].FindAttachmentName(name); }

    // Must stay ahead of skeleton and state: members are initialised in declaration order and both
    // are built from it.
    std::shared_ptr<const SkeletonData> data = HeroData();
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> notices;
};

// Walk's arm key: up 40 degrees from the setup 90 by 0.5 s, back by 1 s.
float WalkArm(float t) { return 90 + 80 * (t <= 0.5f ? t : 1 - t); }

TEST_F(AnimationStateTest, MixesFromOneAnimationToAnotherOverTheMixDuration) {
    const auto walk = state.SetAnimation(0, "walk", true);
    Step(0.25f);
    EXPECT_NEAR(ArmRotation(), WalkArm(0.25f), 1e-4);
    const auto wave = state.SetAnimation(0, "wave", true);
    // Changed after the entry was made but before the next Update, which is early enough to govern
    // the whole mix.
    wave->mixDuration = 0.5f;
    ASSERT_EQ(wave->mixingFrom(), walk.get());

    const Curve walkBody = Curve::Bezier(0.5f, 0, 0.5f, 1);
    // Each step is a quarter of the 0.5 s mix, so the mix is complete at k = 4 and k = 5 checks
    // that it stays there. Walk's time reaches at most 0.875, so WalkArm never has to wrap.
    for (int k = 1; k <= 5; ++k) {
        notices.clear();
        Step(0.125f);
        const float walkTime = 0.25f + 0.125f * k, mix = std::min(1.0f, k / 4.0f);
        // Wave holds the arm at 90 + 60; the old pose still plays underneath while it fades.
        EXPECT_NEAR(ArmRotation(), WalkArm(walkTime) + mix * (150 - WalkArm(walkTime)), 1e-3) << k;
        // Only walk moves the body, so the body fades back to where the pose below has it.
        EXPECT_NEAR(Bone(test::kBody).x, (1 - mix) * walkBody.Ease(walkTime), 1e-4) << k;
        EXPECT_NEAR(Bone(test::kBody).y, 1 + (1 - mix) * 0.5f * walkBody.Ease(walkTime), 1e-4) << k;
        // Wave's first loop ends in the same update as the mix. Its complete notice comes before
        // the end of walk, the entry that has faded out.
        if (k == 4)
            EXPECT_EQ(notices, (std::vector<std::string>{"complete wave", "end walk"}));
        else
            EXPECT_EQ(notices, std::vector<std::string>{}) << k;
    }
    EXPECT_EQ(wave->mixingFrom(), nullptr);
    EXPECT_EQ(state.GetCurrent(0), wave.get());
}

TEST_F(AnimationStateTest, NewEntriesStartWithTheDefaultMix) {
    state.SetAnimation(0, "walk", true);
    Step(0.25f);
    state.defaultMix = 0.25f;
    // The default is copied into the entry when it is made; later changes to defaultMix affect
    // only entries set afterwards.
    EXPECT_EQ(state.SetAnimation(0, "wave", true)->mixDuration, 0.25f);
    state.defaultMix = 0;
    state.SetAnimation(0, "walk", true);
    Step(0.25f);
    // With no mix the new animation shows fully at once.
    const auto wave = state.SetAnimation(0, "wave", true);
    EXPECT_EQ(wave->mixDuration, 0);
    // Applied without an Update in between, so the full pose must not depend on time having
    // passed.
    state.Apply(skeleton);
    EXPECT_NEAR(ArmRotation(), 150, 1e-4);
}

TEST_F(AnimationStateTest, AnEmptyAnimationFadesATrackOutToThePoseBelowThenEmptiesIt) {
    state.SetAnimation(0, "animation", false);
    const auto wave = state.SetAnimation(1, "wave", true);
    // The animation on track 0 scales the body from 1 to 2 over 2 s, so 0.25 s in it stands at
    // 1.125. Later checks use this to see that track 0 keeps running.
    Step(0.25f);
    EXPECT_NEAR(ArmRotation(), 150, 1e-4);
    EXPECT_NEAR(Bone(test::kBody).scaleX, 1.125f, 1e-5);
    EXPECT_EQ(Slot(test::kArmSlot).attachment, AttachmentOf(test::kArmSlot, "fist"));

    const auto empty = state.SetEmptyAnimation(1, 0.5f);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    EXPECT_EQ(empty->mixDuration, 0.5f);
    Step(0.25f);
    // Half of the 0.5 s fade is over, so the arm is midway between wave's 150 and the setup pose's
    // 90.
    EXPECT_NEAR(ArmRotation(), 120, 1e-4);
    // Wave's colour (red going blue, opaque) fades toward the slot's setup colour (white, half see-through).
    EXPECT_NEAR(Slot(test::kArmSlot).color.a, 0.5f + 0.5f * 128 / 255.0f, 1e-4);
    // Track 0 plays on untouched.
    EXPECT_NEAR(Bone(test::kBody).scaleX, 1.25f, 1e-5);

    notices.clear();
    Step(0.25f);
    EXPECT_NEAR(ArmRotation(), 90, 1e-4);
    EXPECT_EQ(Slot(test::kArmSlot).color, HeroData()->slots[test::kArmSlot].color);
    EXPECT_EQ(Slot(test::kArmSlot).attachment, HeroData()->slots[test::kArmSlot].attachment);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    // The faded entry ends first. The empty one then ends as well, which is what leaves the track
    // with no current entry.
    EXPECT_EQ(notices, (std::vector<std::string>{"end wave", "end <empty>"}));
    EXPECT_NEAR(Bone(test::kBody).scaleX, 1.375f, 1e-5);
}

TEST_F(AnimationStateTest, AnEntryReplacedBeforeItPlayedIsSkippedInTheMix) {
    const auto wave = state.SetAnimation(1, "wave", true);
    Step(0.25f);
    // No Update follows before this entry is replaced, so it never plays. Walk then mixes straight
    // from wave, the last entry that was actually seen.
    state.SetEmptyAnimation(1, 0.1f);
    notices.clear();
    const auto walk = state.SetAnimation(1, "walk", true);
    EXPECT_EQ(walk->mixingFrom(), wave.get());
    EXPECT_EQ(notices, (std::vector<std::string>{"end <empty>", "start walk"}));
}

class StepSizeTest : public AnimationStateTest, public ::testing::WithParamInterface<float> {};

TEST_P(StepSizeTest, EventsFireOnceEachInOrderAcrossLoopsWhateverTheStep) {
    state.SetAnimation(0, "walk", true);
    // Drops the start notice so that only events and loop ends are compared.
    notices.clear();
    // Two whole one-second loops and a quarter of the third. With a large step one update spans
    // all of it and must still report each loop's events before that loop's completion.
    Run(2.25f, GetParam());
    const std::string left = "event step 1 0.5 left", right = "event step 2 0.5 right", shout = "event shout 0 0 ";
    // The event at 1 s ends the first loop; the one at 0 s opens the next.
    EXPECT_EQ(notices, (std::vector<std::string>{left, right, shout, "complete walk", left, right, shout, "complete walk", left}));
}

TEST_P(StepSizeTest, ALoopingEntryCompletesAtEachLoopEnd) {
    state.SetAnimation(0, "walk", true);
    // Runs after the fixture's recorder on the same list, so pop_back removes the event line just
    // written and only the complete lines remain.
    state.notices.event.Add([this](TrackEntry&, const Event&) { notices.pop_back(); });
    notices.clear();
    // Loop ends fall at 1, 2 and 3 s; the last half second completes nothing.
    Run(3.5f, GetParam());
    EXPECT_EQ(notices, (std::vector<std::string>(3, "complete walk")));
}

TEST_P(StepSizeTest, AOneShotEntryFiresItsEventAndCompletesOnceThenHoldsItsLastPose) {
    const auto entry = state.SetAnimation(0, "animation", false);
    notices.clear();
    Run(4.5f, GetParam());
    EXPECT_EQ(notices, (std::vector<std::string>{"event shout 0 3.5 ", "complete animation"}));
    // The animation lasts 2 s, and the 4.5 s run goes well beyond that: its time stops at the end
    // and the entry stays current until it is replaced.
    EXPECT_EQ(entry->animationTime(), 2);
    state.Apply(skeleton);
    EXPECT_NEAR(Bone(test::kBody).scaleX, 2, 1e-5);
    EXPECT_EQ(state.GetCurrent(0), entry.get());
}

// Steps below, equal to and above the one-second loop. Some divide it evenly and land on its
// boundary, while others, such as 0.7, cross it midway.
INSTANTIATE_TEST_SUITE_P(Steps, StepSizeTest, ::testing::Values(1 / 60.0f, 0.1f, 0.25f, 0.5f, 0.7f, 1.0f, 2.5f, 5.0f));

TEST_F(AnimationStateTest, ApplyingRaisesNoNotices) {
    state.SetAnimation(0, "walk", true);
    notices.clear();
    state.Apply(skeleton);
    state.Apply(skeleton);
    EXPECT_TRUE(notices.empty());
    EXPECT_NEAR(ArmRotation(), 90, 1e-4);
}

struct MissingName {
    const char* what;
    // Wraps calls with different results, a pointer from SetAnimation and a bool from SetSkin, so
    // that a single test body can serve them all.
    std::function<bool(AnimationState&, Skeleton&)> call;  // true when the call reported success
    const char* error;
};

class MissingNameTest : public AnimationStateTest, public ::testing::WithParamInterface<MissingName> {};

TEST_P(MissingNameTest, LogsAnErrorNamingTheSkeletonAndChangesNothing) {
    const auto walk = state.SetAnimation(0, "walk", true);
    Step(0.25f);
    const float arm = ArmRotation();
    notices.clear();
    // Cleared just before the call, so the comparison below demands exactly one error and nothing
    // besides.
    engine::Log::Clear();
    EXPECT_FALSE(GetParam().call(state, skeleton));
    EXPECT_EQ(engine::Log::Lines(engine::LogLevel::Error), std::vector<std::string>{GetParam().error});
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(state.GetCurrent(0), walk.get());
    EXPECT_EQ(skeleton.skin().name, "default");
    state.Apply(skeleton);
    EXPECT_EQ(ArmRotation(), arm);
    // A further update would bring out a notice that the failed call had left pending.
    Step(0);
    EXPECT_TRUE(notices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Names, MissingNameTest,
    ::testing::Values(MissingName{"SetAnimation", [](AnimationState& s, Skeleton&) { return s.SetAnimation(0, "run", true) != nullptr; },
                                  "Skeleton skeleton/Hero has no animation \"run\""},
                      MissingName{"SetAnimationOnAnotherTrack",
                                  [](AnimationState& s, Skeleton&) { return s.SetAnimation(1, "run", false) != nullptr; },
                                  "Skeleton skeleton/Hero has no animation \"run\""},
                      MissingName{"SetSkin", [](AnimationState&, Skeleton& k) { return k.SetSkin("Wizard"); },
                                  "Skeleton skeleton/Hero has no skin \"Wizard\""}),
    [](const ::testing::TestParamInfo<MissingName>& info) { return std::string(info.param.what); });

TEST_F(AnimationStateTest, AListenerMaySetAnAnimationWhileNotified) {
    const auto once = state.SetAnimation(0, "animation", false);
    // Added to the entry's own list, not the state's, so it answers only to this entry's
    // completion.
    once->notices.complete.Add([this](TrackEntry&) { state.SetAnimation(0, "walk", true); });
    // A listener that removes itself hears one notice.
    Listeners<TrackEntry&, const Event&>::Id id = 0;
    int heard = 0;
    // The id is known only once Add returns, hence the capture by reference. Removing itself while
    // being called must not disturb the delivery to others.
    id = state.notices.event.Add([&](TrackEntry&, const Event&) {
        ++heard;
        state.notices.event.Remove(id);
    });
    notices.clear();
    // Passes the end at 2 s by half a second. Walk starts from within the complete notice and
    // raises no events during this same update.
    Step(2.5f);
    EXPECT_EQ(notices, (std::vector<std::string>{"event shout 0 3.5 ", "complete animation", "start walk"}));
    EXPECT_EQ(heard, 1);
    const TrackEntry* walk = state.GetCurrent(0);
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->animation().name, "walk");
    EXPECT_EQ(walk->mixingFrom(), once.get());

    // Replacing the entry from its own event notice, mid-update, is safe too.
    state.GetCurrent(0)->notices.event.Add([this](TrackEntry&, const Event& e) {
        if (e.name == "shout") state.SetAnimation(0, "wave", true);
    });
    notices.clear();
    // Walk plays a full loop and a quarter. Shout comes at 1 s, but this update has already raised
    // the completion and the next loop's first event, so replacing the entry does not take them
    // back.
    Step(1.25f);
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "wave");
    // The notices already raised for walk are still delivered; wave's start comes after them.
    EXPECT_EQ(notices, (std::vector<std::string>{"event step 1 0.5 left", "event step 2 0.5 right", "event shout 0 0 ", "complete walk",
                                                 "event step 1 0.5 left", "end animation", "start wave"}));
}

TEST_F(AnimationStateTest, TimeScaleSpeedsUpEveryTrackAndZeroFreezes) {
    const auto walk = state.SetAnimation(0, "walk", true);
    const auto once = state.SetAnimation(1, "animation", false);
    state.timeScale = 2;
    // Scaled by 2, this is 1.5 s of track time. Walk loops every second, so its animation time
    // wraps to 0.5, while the 2 s one-shot stands at 1.5.
    state.Update(0.75f);
    EXPECT_EQ(walk->trackTime(), 1.5f);
    EXPECT_EQ(walk->animationTime(), 0.5f);
    EXPECT_EQ(once->animationTime(), 1.5f);
    state.timeScale = 0;
    notices.clear();
    Step(10);
    EXPECT_EQ(walk->trackTime(), 1.5f);
    EXPECT_TRUE(notices.empty());
    EXPECT_NEAR(ArmRotation(), WalkArm(0.5f), 1e-4);
}

TEST_F(AnimationStateTest, AnAttachmentKeyHoldsUntilItsEntryLeavesTheMix) {
    state.SetAnimation(0, "wave", false);
    Step(0.25f);
    EXPECT_EQ(Slot(test::kArmSlot).attachment, AttachmentOf(test::kArmSlot, "fist"));
    // -1 means the slot shows nothing: wave hides the hat.
    EXPECT_EQ(Slot(test::kHatSlot).attachment, -1);
    state.SetAnimation(0, "walk", true)->mixDuration = 0.5f;
    // Halfway through the fade. An attachment is either shown or not, so it cannot be blended by
    // weight as rotations are.
    Step(0.25f);
    // Walk keys no attachments, so wave's still show while it fades out...
    EXPECT_EQ(Slot(test::kArmSlot).attachment, AttachmentOf(test::kArmSlot, "fist"));
    Step(0.25f);
    // ...and the setup ones return when it has left.
    EXPECT_EQ(Slot(test::kArmSlot).attachment, AttachmentOf(test::kArmSlot, "arm"));
    EXPECT_EQ(Slot(test::kHatSlot).attachment, AttachmentOf(test::kHatSlot, "hat"));
}

TEST_F(AnimationStateTest, TimelinesSharingKeyTimesKeepTheirOwnCurves) {
    // Wave keys the head's scale (stepped) and the arm's colour (linear) at the same times.
    const Animation& wave = *data->FindAnimation("wave");
    std::vector<int> ids;
    for (const CurveTimeline& t : wave.curveTimelines)
        if (t.times == std::vector<float>{0, 0.5f}) ids.push_back(t.keyTimesId);
    // Two matches are required before ids[0] and ids[1] may be read.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_GE(ids[0], 0);
    // Both timelines carry one id for their equal key times. The pose checks below make sure that
    // sharing it does not make them share easing as well.
    EXPECT_EQ(ids[0], ids[1]);

    state.SetAnimation(0, "wave", true);
    Step(0.25f);
    // Midway between the keys the stepped scale still holds its first value, while the linear
    // colour has gone half the way from red to blue.
    EXPECT_EQ(Bone(test::kHead).scaleX, 2);
    EXPECT_EQ(Bone(test::kHead).scaleY, 1);
    EXPECT_NEAR(Slot(test::kArmSlot).color.r, 0.5f, 1e-5);
    EXPECT_NEAR(Slot(test::kArmSlot).color.b, 0.5f, 1e-5);
}

}  // namespace
}  // namespace skeleton
