/*
 * Checks the sound controller's effect pool, its music loop and its answers to the switches and to
 * full-screen ads. Effects play from audioSources, a pool that grows when no source in it is idle.
 * Music plays from the single bgSoundSource, which a loop restarts after each clip length. The
 * tests count starts in the recorded plays and move the clock with Seconds, so their waits are
 * tied to the clip lengths: the music clip comes round every 2 s.
 */
#include <gtest/gtest.h>

#include "game/core/game_events.h"
#include "game/core/signals.h"
#include "game/progress/section_settings.h"
#include "ui_rig.h"

using namespace Torvane::Dralen;

namespace {

class SoundControllerTest : public UiRig {
protected:
    // Saved switches, then a controller created over them.
    SoundController* Create(bool soundOn, bool musicOn) {
        // The switches have to be saved before the controller is added: it reads them on creation,
        // and a switch that was not saved counts as on.
        SectionSettings::SetSoundEnable(soundOn);
        SectionSettings::SetMusicEnable(musicOn);
        sound = AddSoundController();
        return sound;
    }
    // Valid only once sound is set, by Create or by the test itself.
    engine::AudioSource& Music() const { return *sound->bgSoundSource; }
    // Counts starts of the clip and not whether it sounds now, so a restart shows up as one more.
    int MusicPlays() const { return audio.PlaysOf("Audio/Music"); }
    // The ad notices travel through Signals and not straight to the controller, so it reacts only
    // while it is subscribed.
    void AdShown() { Signals::Get<FullscreenAdsShownEvent>().Dispatch(); }
    void AdHidden() { Signals::Get<FullscreenAdsHiddenEvent>().Dispatch(); }
};

TEST_F(SoundControllerTest, CreationTakesTheSavedSwitchesAndStartsTheMusicOnlyWhenMusicIsOn) {
    struct Case {
        bool soundOn, musicOn;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.soundOn << ", music " << c.musicOn);
        // The first controller of a world stays in charge and a second one destroys itself, so
        // each case needs a new world. The recorded plays outlive the world and are cleared by
        // hand.
        NewWorld();
        audio.plays.clear();
        Create(c.soundOn, c.musicOn);
        EXPECT_EQ(SoundController::instance, sound);
        EXPECT_EQ(SoundController::IsSound, c.soundOn);
        EXPECT_EQ(SoundController::IsMusic, c.musicOn);
        EXPECT_TRUE(world->time().runInBackground);
        EXPECT_EQ(Music().isPlaying(), c.musicOn);
        EXPECT_EQ(MusicPlays(), c.musicOn ? 1 : 0);
        if (c.musicOn) {
            EXPECT_FLOAT_EQ(Music().volume, 1.3f);
        }
    }
}

TEST_F(SoundControllerTest, SwitchesDefaultToOnWithNothingSaved) {
    sound = AddSoundController();
    EXPECT_TRUE(SoundController::IsSound);
    EXPECT_TRUE(SoundController::IsMusic);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(SoundControllerTest, TheEffectPoolGrowsToThePeakOfSimultaneousEffectsAndIsReusedInOrder) {
    Create(true, false);
    sound->PlayRandomSfx(tap, 1.3f);
    ASSERT_EQ(sound->audioSources.size(), 1u);
    EXPECT_FLOAT_EQ(sound->audioSources[0]->volume, 1.3f);
    EXPECT_FALSE(sound->audioSources[0]->loop);
    EXPECT_FALSE(sound->audioSources[0]->playOnAwake);
    EXPECT_EQ(&sound->audioSources[0]->gameObject(), &sound->gameObject());

    // No time has passed since the tap, so its source is still busy and each of these two calls
    // has to add one.
    sound->PlayRandomSfx(stageSuccess);
    sound->PlayRandomSfx(levelSuccess, 1.3f);
    ASSERT_EQ(sound->audioSources.size(), 3u);
    for (const auto& source : sound->audioSources) EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(sound->audioSources[1]->volume, 1.0f);

    Seconds(1.1f);  // all three have ended
    sound->PlayRandomSfx(stageFail, 1.3f);
    sound->PlayRandomSfx(tap, 1.3f);
    // The search for an idle source begins at the front: the two new effects take sources 0 and 1,
    // and source 2 stays idle.
    ASSERT_EQ(sound->audioSources.size(), 3u);
    EXPECT_EQ(sound->audioSources[0]->clip, stageFail);
    EXPECT_EQ(sound->audioSources[1]->clip, tap);
    EXPECT_FALSE(sound->audioSources[2]->isPlaying());
}

TEST_F(SoundControllerTest, WithEffectsOffNothingPlaysAndThePoolDoesNotGrow) {
    // Both forms of each call, single clip and list, must give up before they look for a source,
    // which keeps the pool empty.
    Create(false, false);
    sound->PlayRandomSfx(tap, 1.3f);
    sound->PlayRandomSfx(std::vector<Clip>{tap, stageFail});
    sound->PlaySfxIfExist(stageFail, 1.3f);
    sound->PlaySfxIfExist(std::vector<Clip>{stageFail});
    EXPECT_TRUE(sound->audioSources.empty());
    EXPECT_TRUE(audio.plays.empty());
}

TEST_F(SoundControllerTest, PlaySfxIfExistNeitherRestartsNorDoublesASoundingClipAndReplaysItOnItsSourceOnceIdle) {
    Create(true, false);
    sound->PlaySfxIfExist(stageFail, 1.3f);
    Seconds(0.5f);
    sound->PlaySfxIfExist(stageFail, 1.0f);
    EXPECT_EQ(audio.PlaysOf("Audio/StageFail"), 1);
    EXPECT_EQ(sound->audioSources.size(), 1u);
    Seconds(0.55f);  // a restart at 0.5 s would still be sounding
    EXPECT_FALSE(sound->audioSources[0]->isPlaying());

    sound->PlayRandomSfx(tap, 1.3f);  // takes the idle source that held the fail clip
    sound->PlaySfxIfExist(tap, 0.7f);
    EXPECT_EQ(audio.PlaysOf("Audio/Button"), 1);
    Seconds(1.1f);
    // Source 0 is idle but still holds the tap clip, so the clip is played there again with the
    // new volume of 0.7 and the pool stays at one.
    sound->PlaySfxIfExist(tap, 0.7f);
    ASSERT_EQ(sound->audioSources.size(), 1u);
    EXPECT_TRUE(sound->audioSources[0]->isPlaying());
    EXPECT_FLOAT_EQ(sound->audioSources[0]->volume, 0.7f);
    EXPECT_EQ(audio.PlaysOf("Audio/Button"), 2);

    sound->PlaySfxIfExist(stageFail, 1.3f);  // no source holds it any more: a new one
    // Source 0 cannot be taken over, because the tap started a few lines above is still sounding
    // on it.
    EXPECT_EQ(sound->audioSources.size(), 2u);
}

TEST_F(SoundControllerTest, StopSfxStopsEverySourceHoldingTheClipEvenWithEffectsOff) {
    Create(true, false);
    sound->PlayRandomSfx(tap);
    // Unlike PlaySfxIfExist, PlayRandomSfx doubles a clip that is already sounding, so sources 0
    // and 1 both hold the tap.
    sound->PlayRandomSfx(tap);
    sound->PlayRandomSfx(stageFail);
    // Set directly and not through TurnSound, so that StopSFX alone accounts for what falls
    // silent.
    SoundController::IsSound = false;
    sound->StopSFX(tap);
    EXPECT_FALSE(sound->audioSources[0]->isPlaying());
    EXPECT_FALSE(sound->audioSources[1]->isPlaying());
    EXPECT_TRUE(sound->audioSources[2]->isPlaying());
}

TEST_F(SoundControllerTest, TheMusicRestartsFromItsStartEachLengthOfRealTimeWhileGameTimeIsFrozen) {
    Create(false, true);
    // A scale of 0 freezes game time. The loop has to wait in real time, or the music would end
    // after one pass whenever the game is paused this way.
    world->SetTimeScale(0);
    Seconds(1.9f);
    EXPECT_EQ(MusicPlays(), 1);
    Seconds(0.2f);
    EXPECT_EQ(MusicPlays(), 2);
    EXPECT_TRUE(Music().isPlaying());
    Seconds(4.0f);
    // 1.9 + 0.2 + 4.0 = 6.1 s have passed, with starts at 0, 2, 4 and 6 s.
    EXPECT_EQ(MusicPlays(), 4);
    EXPECT_FLOAT_EQ(world->time().time, 0);
}

TEST_F(SoundControllerTest, TheSameMusicAlreadyPlayingOnlyChangesItsVolume) {
    Create(false, true);
    Seconds(1.0f);
    sound->PlayMusicBg(music, 1.0f);  // menu to game
    EXPECT_FLOAT_EQ(Music().volume, 1.0f);
    EXPECT_EQ(MusicPlays(), 1);
    Seconds(1.1f);  // the loop begun at creation restarts it at 2 s, not 3 s
    EXPECT_EQ(MusicPlays(), 2);
    sound->PlayMusicBg(music, 1.3f);  // and back
    EXPECT_FLOAT_EQ(Music().volume, 1.3f);
    EXPECT_EQ(MusicPlays(), 2);

    const Clip other = MakeClip("Audio/Other", 5.0f);
    sound->PlayMusicBg(other, 1.0f);
    EXPECT_EQ(Music().clip, other);
    // The other clip began at 2.1 s and the clock now reaches 4.6 s. The old loop would have
    // restarted its music at 4 s, and the new one is not due until 7.1 s.
    Seconds(2.5f);  // the old loop is gone: no restart of either clip
    EXPECT_EQ(MusicPlays(), 2);
    EXPECT_EQ(audio.PlaysOf("Audio/Other"), 1);
}

TEST_F(SoundControllerTest, WithMusicOffPlayMusicBgDoesNothing) {
    Create(false, false);
    sound->PlayMusicBg(music, 1.3f);
    sound->PlayMusicBg(std::vector<Clip>{music});
    // Longer than one pass of the music, so a loop begun by mistake would have made itself heard
    // by now.
    Seconds(2.5f);
    EXPECT_TRUE(audio.plays.empty());
}

TEST_F(SoundControllerTest, SwitchingEffectsOffStopsTheLoopingSceneSourcesButLetsPoolEffectsFinish) {
    Create(true, false);
    engine::AudioSource& loop = *sound->ListSourceLooop[0];
    loop.Play();
    sound->PlayRandomSfx(tap, 1.3f);
    // Stops only the sources in ListSourceLooop. The pool is left alone, so a tap that has begun
    // plays to its end.
    sound->TurnSound(false);
    EXPECT_FALSE(SoundController::IsSound);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_TRUE(sound->audioSources[0]->isPlaying());
    sound->TurnSound(true);
    EXPECT_FALSE(loop.isPlaying());  // switching on does not restart them
}

TEST_F(SoundControllerTest, SwitchingMusicOffStopsItAtOnceAndOnPlaysTheSourceWithoutTheLoop) {
    Create(false, true);
    Seconds(0.5f);
    sound->TurnMusicBackGround(false);
    EXPECT_FALSE(SoundController::IsMusic);
    EXPECT_FALSE(Music().isPlaying());
    // The clock reaches 2.5 s, past the restart due at 2 s, so the count of 1 shows that the loop
    // ended with the switch.
    Seconds(2.0f);
    EXPECT_EQ(MusicPlays(), 1);

    sound->TurnMusicBackGround(true);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_EQ(MusicPlays(), 2);
    Seconds(2.5f);  // no loop: the clip ends and stays ended
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(MusicPlays(), 2);
}

TEST_F(SoundControllerTest, SwitchingMusicOnWithoutAClipGivesTheSourceTheFirstMusicClip) {
    Create(false, false);
    // A clip is given to the source when music starts, which did not happen here because music was
    // off at creation.
    ASSERT_FALSE(Music().clip);
    sound->TurnMusicBackGround(true);
    EXPECT_EQ(Music().clip, music);
    EXPECT_TRUE(Music().isPlaying());
}

TEST_F(SoundControllerTest, AFullScreenAdPausesTheMusicIgnoresRequestsAndRestartsItFromTheStartWhenHidden) {
    Create(false, true);
    Seconds(1.0f);
    AdShown();
    EXPECT_TRUE(sound->isShowingFullscreenAds);
    EXPECT_FALSE(Music().isPlaying());
    // Requests made during an ad are dropped, not queued: once the ad is hidden, the earlier music
    // comes back and neither of these clips is heard.
    sound->PlayMusicBg(MakeClip("Audio/Other", 5.0f), 1.0f);
    sound->PlayMusicBg(std::vector<Clip>{MakeClip("Audio/Third", 5.0f)});
    Seconds(3.0f);  // the loop was stopped with the pause
    EXPECT_EQ(audio.plays, std::vector<std::string>{"Audio/Music"});
    EXPECT_FALSE(Music().isPlaying());

    AdHidden();  // the source is played, then the loop starts the clip again from its start
    EXPECT_FALSE(sound->isShowingFullscreenAds);
    EXPECT_TRUE(Music().isPlaying());
    // One start at creation, one from playing the source and one from the loop.
    EXPECT_EQ(MusicPlays(), 3);
    Seconds(2.05f);  // the loop runs again
    EXPECT_EQ(MusicPlays(), 4);
}

TEST_F(SoundControllerTest, AHiddenNoticeWithoutAShownOneLeavesASingleMusicLoop) {
    Create(false, true);
    Seconds(1.0f);
    AdHidden();
    AdHidden();  // each plays the source and starts the loop
    // One start at creation and two for each of the two notices: 1 + 2 * 2 = 5.
    EXPECT_EQ(MusicPlays(), 5);
    Seconds(2.05f);  // two loops would restart the clip twice
    // Starting the loop has to replace the one already running. With a single loop one pass adds
    // one start, 5 + 1 = 6.
    EXPECT_EQ(MusicPlays(), 6);
}

TEST_F(SoundControllerTest, AdNoticesWithMusicOffOnlyTrackTheAd) {
    Create(false, false);
    AdShown();
    EXPECT_TRUE(sound->isShowingFullscreenAds);
    AdHidden();
    EXPECT_FALSE(sound->isShowingFullscreenAds);
    EXPECT_TRUE(audio.plays.empty());
}

TEST_F(SoundControllerTest, TheControllerHearsAdNoticesOnlyWhileEnabled) {
    Create(false, true);
    // An inactive object no longer listens, so the notice below passes it by; activating it again
    // restores the subscription.
    sound->gameObject().SetActive(false);
    AdShown();
    EXPECT_FALSE(sound->isShowingFullscreenAds);
    sound->gameObject().SetActive(true);
    AdShown();
    EXPECT_TRUE(sound->isShowingFullscreenAds);
}

TEST_F(SoundControllerTest, ASecondControllerDestroysItsOwnObjectAndLeavesTheFirstInCharge) {
    SoundController* first = Create(false, true);
    SoundController* second = AddSoundController("Sound2");
    EXPECT_EQ(SoundController::instance, first);
    // The second object is looked for only after a frame has run, which gives the world time to
    // carry out the destruction.
    Frames(1);
    EXPECT_EQ(world->Find("Sound2"), nullptr);
    EXPECT_EQ(SoundController::instance, first);
    // Only the address is compared. The component behind it is gone by now and must not be
    // dereferenced.
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->bgSoundSource->isPlaying());
}

TEST_F(SoundControllerTest, EmptyClipListsPlayNothingAndSayWhere) {
    // With effects off the call would return at the switch and never reach the check of the empty
    // list.
    SectionSettings::SetSoundEnable(true);
    engine::GameObject* host = world->CreateObject("Silent");
    // The object stays inactive while it is put together, so the controller does not start up
    // before bgSoundSource is set. Activating it then runs the start-up with empty clip lists.
    host->SetActive(false);
    sound = host->AddComponent<SoundController>();
    sound->bgSoundSource = host->AddComponent<engine::AudioSource>();
    host->SetActive(true);
    sound->PlayRandomSfx(std::vector<Clip>{});
    EXPECT_TRUE(audio.plays.empty());
    const auto errors = engine::Log::Lines(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("Silent"), std::string::npos);
}

TEST_F(SoundControllerTest, ArrayFormsPickAClipOfTheList) {
    Create(true, false);
    const std::vector<Clip> clips{tap, stageFail, stageSuccess};
    // No time passes between the calls, so no source becomes idle and each of the twelve effects
    // gets its own. The pick is random, so the test asks only that each clip comes from the list.
    for (int i = 0; i < 12; ++i) sound->PlayRandomSfx(clips);
    for (const auto& source : sound->audioSources)
        EXPECT_TRUE(source->clip == tap || source->clip == stageFail || source->clip == stageSuccess);
    // Music is off in this test, so the plays recorded are the effects alone.
    EXPECT_EQ(audio.plays.size(), 12u);
}

}  // namespace
