/*
 * Checks the sound effects against a real AudioSource: how long a play lasts, how it ends, and
 * what happens when it is refused. The Sound() helper builds an inactive object with a source and
 * an effect and then activates it, so the effect wakes with its clip in place. Step() advances the
 * clock in frames of 1/64 s, and the step counts follow from the clip lengths. A play that runs
 * out completes successfully, whereas Complete() or destruction cancels its task.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/Sounds/RandomSoundEffect.h"
#include "packages/effects/Sounds/SoundEffect.h"
#include "tests/packages/effects/EffectTest.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Effects::Testing {
namespace {

using ::Engine::AudioClip;
using ::Engine::AudioSource;
using ::Engine::Ref;

std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    // The clip gets 1000 samples per second of length, so 1.5 s gives 1500. The cast drops any
    // fraction of a sample.
    return std::make_shared<AudioClip>(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
}

struct SoundEffectTest : EffectTest {
    // An object with an audio source (preset clip, play-on-awake) and then the effect.
    template <typename E>
    E& Sound(std::shared_ptr<AudioClip> clip = nullptr) {
        ::Engine::GameObject& object = Object("Sound");
        // Inactive while it is put together: an active object would wake the effect at
        // AddComponent, before its clip is set, and the source could start its preset clip by
        // itself.
        object.SetActive(false);
        AudioSource& source = object.AddComponent<AudioSource>();
        source.SetPlayOnAwake(true);
        source.SetClip(preset);
        E& effect = object.AddComponent<E>();
        // Effects without an m_clip member, such as RandomSoundEffect, skip this assignment at
        // compile time, and the test fills in their clips after the call.
        if constexpr (requires { effect.m_clip; }) effect.m_clip = std::move(clip);
        object.SetActive(true);
        return effect;
    }

    // The two lengths differ on purpose: a Duration() of 0.5 or 1.5 tells which clip the source
    // holds.
    std::shared_ptr<AudioClip> preset = Clip("preset", 0.5f);
    std::shared_ptr<AudioClip> clip = Clip("hit", 1.5f);
};

TEST_F(SoundEffectTest, PlaysForTheClipLengthInRealTimeWhateverTheTimeScale) {
    SoundEffect& sound = Sound<SoundEffect>(clip);
    AudioSource& source = *sound.Source();
    EXPECT_FALSE(source.PlayOnAwake()) << "the effect switches the source's own play-on-awake off";
    EXPECT_EQ(sound.Duration(), 0.5f) << "before a play: the clip preset on the source";

    // At scale 0 scaled time stands still, so the play can end below just because it counts real
    // time.
    runtime.Time().SetTimeScale(0.0f);
    ::Engine::Task<> play = sound.PlayAsync();
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), clip);
    EXPECT_EQ(sound.Duration(), 1.5f);
    Step(95); // 1.484 s
    EXPECT_TRUE(sound.IsPlaying());
    // The 96th step reaches 96 / 64 = 1.5 s, the exact clip length, and the play ends in that
    // frame.
    Step(1);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundEffectTest, CompleteStopsTheSourceAndCancelsThePlay) {
    SoundEffect& sound = Sound<SoundEffect>(clip);
    ::Engine::Task<> play = sound.PlayAsync();
    sound.Complete();
    // Cancelled, not successful: whoever awaits the task can tell a stopped sound from one that
    // ran out.
    EXPECT_TRUE(play.IsCanceled());
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FALSE(sound.Source()->IsPlaying());

    sound.Source()->Play(); // something else plays on the source
    sound.Complete();
    EXPECT_FALSE(sound.Source()->IsPlaying()) << "Complete on an idle effect still stops its source";
}

TEST_F(SoundEffectTest, RefusalsAndMissingPartsFinishAtOnce) {
    SoundEffect& sound = Sound<SoundEffect>(clip);
    ::Engine::Task<> first = sound.PlayAsync();
    // A refused start returns a task that is already complete, so its caller does not wait for the
    // running play. The first play goes on until Complete() cancels it.
    EXPECT_TRUE(sound.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("The effect is already playing!"));
    sound.Complete();
    EXPECT_TRUE(first.IsCanceled());

    SoundEffect& silent = Sound<SoundEffect>();
    // Logged when the object is activated, before a play is asked for. The play itself logs a
    // message of its own.
    EXPECT_TRUE(log->Contains("SoundEffect: invalid clip value!"));
    EXPECT_TRUE(silent.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("Invalid clip value!"));
    EXPECT_FALSE(silent.IsPlaying());

    SoundEffect& sourceless = Object().AddComponent<SoundEffect>();
    sourceless.m_clip = clip;
    // Earlier steps have written to the log, so it is emptied to count just what this play adds.
    log->Clear();
    EXPECT_TRUE(sourceless.PlayAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(sourceless.IsPlaying());
    EXPECT_EQ(log->Count(::Engine::LogLevel::Error), 0u) << "no source: the play does nothing, silently";
}

TEST_F(SoundEffectTest, InterruptiblePlayRestartsWhilePlayAsyncRefuses) {
    InterruptibleSoundEffect& sound = Sound<InterruptibleSoundEffect>(clip);
    ::Engine::Task<> first = sound.PlayAsync();
    Step(32); // 0.5 s into the clip
    // Play() cancels the running play and starts over, while PlayAsync() on the same effect
    // refuses, as seen further down.
    sound.Play();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_TRUE(sound.IsPlaying());
    // The clip would have ended here, at 0.5 + 1.0 = 1.5 s, had the restart not begun it anew. The
    // last 32 steps bring the second play to its own 1.5 s.
    Step(64); // 1.0 s after the restart
    EXPECT_TRUE(sound.IsPlaying()) << "the restarted play lasts the whole clip again";
    EXPECT_TRUE(sound.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("The effect is already playing!"));
    Step(32);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(SoundEffectTest, RandomSoundDrawsTwicePerPlayAndSkipsMissingClips) {
    // With the null entry skipped, a has index 0 and b index 1. The first play draws 1, 0 and
    // plays a; the second draws 0, 1 and plays b.
    TestSupport::ScopedScriptedRandom random{1, 0, 0, 1};
    RandomSoundEffect& sound = Sound<RandomSoundEffect>();
    std::shared_ptr<AudioClip> a = Clip("a", 0.1f), b = Clip("b", 0.1f);
    sound.m_clips = {a, nullptr, b};
    sound.PlayAsync().Forget();
    EXPECT_EQ(sound.Source()->Clip(), a) << "the second draw is played";
    EXPECT_EQ(sound.Next(), a);
    sound.Complete();
    sound.PlayAsync().Forget();
    EXPECT_EQ(sound.Source()->Clip(), b);
    sound.Complete();
    // Two plays used up the four numbers, so neither Next() nor Complete() took a draw.
    EXPECT_EQ(random.Source().Remaining(), 0u);

    RandomSoundEffect& none = Sound<RandomSoundEffect>();
    // A list holding just null counts as having no clip, so the play ends at once with a warning.
    none.m_clips = {nullptr};
    EXPECT_TRUE(none.PlayAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains("Invalid clip value!"));
}

TEST_F(SoundEffectTest, EffectDestroyedMidPlayLeavesNothingThatFiresLater) {
    SoundEffect& sound = Sound<SoundEffect>(clip);
    ::Engine::Task<> play = sound.PlayAsync();
    ::Engine::DestroyImmediate(Ref<SoundEffect>(sound));
    EXPECT_TRUE(play.IsCanceled());
    // 200 steps are 3.125 s, well past the 1.5 s at which the clip would have ended. A timer left
    // behind would have run or still be pending.
    Step(200);
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);
}

// A sound entry completed directly (not through the sequence) ends the sequence's play
// cancelled; the sequence used to stay "playing" and refuse every later start.
TEST_F(SoundEffectTest, SequenceWhoseSoundEntryWasCompletedDirectlyPlaysAgain) {
    SoundEffect& sound = Sound<SoundEffect>(clip);
    SequenceEffect& sequence = Object("Sequence").AddComponent<SequenceEffect>();
    sequence.Add(Ref<Effect<>>(sound));
    ::Engine::Task<> first = sequence.PlayAsync();
    sound.Complete();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_FALSE(sequence.IsPlaying());

    ::Engine::Task<> second = sequence.PlayAsync();
    EXPECT_TRUE(sound.IsPlaying());
    // 100 steps are about 1.56 s, enough for the 1.5 s clip and the end of the sequence after it.
    Step(100);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(log->Contains("already playing"));
}

} // namespace
} // namespace Effects::Testing
