/*
 * Checks audio playback, mixer gain and the SDL output without a sound card. The fixture gives
 * each test a scene, a 1.5 second clip and a source; tests step the driver and look at the
 * source's state, its list of one-shots and its record of calls. The SDL test instead pumps a real
 * output opened on SDL's dummy driver.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/App/FrameTime.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/SdlAudioOutput.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

struct AudioTest : EngineTest {
    // Members are set up in this order, so the scene exists before the Speaker object is created.
    Scene scene = runtime.Scenes().CreateScene("Audio");
    std::shared_ptr<AudioClip> clip = AudioClip::Create("Pop", 72000, 1, 48000); // 1.5 s
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlayingLastsTheClipLengthInRealTimeWhateverTheTimeScale) {
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    source.SetClip(clip);
    // With a scale of 0 game time stands still, so the clip can only advance by real time.
    runtime.Time().SetTimeScale(0.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    driver.StepFor(std::chrono::milliseconds(1400));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1.4f, 0.05f);
    // 1.4 s plus 0.2 s is 1.6 s, past the clip's 1.5 s.
    driver.StepFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    // Four seconds are two full rounds of 1.5 s and 1 s of the third, so without looping it would
    // have ended.
    driver.StepFor(std::chrono::seconds(4));
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    float held = source.Time();
    driver.Step(10);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), held);
    source.UnPause();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Only requests are recorded: the clip's natural end and SetLoop leave no entry.
    EXPECT_EQ(source.Calls(), (std::vector<std::string>{"Play", "Play", "Pause", "UnPause", "Stop"}));
}

TEST_F(AudioTest, PlayOnAwakeDisabledSourcesAndOneShots) {
    GameObject& object = GameObject::Create("Intro");
    object.SetActive(false);
    AudioSource& intro = object.AddComponent<AudioSource>();
    intro.SetClip(clip);
    intro.Play(); // on an inactive object: refused with a warning
    EXPECT_FALSE(intro.IsPlaying());
    EXPECT_TRUE(log->Contains("Can not play a disabled audio source"));
    object.SetActive(true); // awakened now: plays on awake
    EXPECT_TRUE(intro.IsPlaying());

    auto shot = AudioClip::Create("Click", 4800, 2, 48000);
    source.PlayOneShot(shot, 0.5f);
    // A null clip is ignored, so the list below still has one entry.
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(source.OneShots().size(), 1u);
    // The shot lasts 4800 / 48000 = 0.1 s, so 150 ms is past its end.
    driver.StepFor(std::chrono::milliseconds(150));
    EXPECT_TRUE(source.OneShots().empty());
}

TEST_F(AudioTest, TheCallRecordKeepsOnlyTheLatestRequests) {
    auto shot = AudioClip::Create("Click", 480, 1, 48000);
    // With the Stop there are 101 requests; the oldest are dropped and the newest stays at the
    // back.
    for (int i = 0; i < 100; ++i) source.PlayOneShot(shot);
    source.Stop();
    const std::vector<std::string> calls = source.Calls();
    ASSERT_EQ(calls.size(), AudioSource::CallRecordCapacity) << "a source playing for a whole run keeps a bounded record";
    EXPECT_EQ(calls.front(), "PlayOneShot Click");
    EXPECT_EQ(calls.back(), "Stop");
}

TEST_F(AudioTest, MixerParametersAndGroupGain) {
    auto mixer = std::make_shared<AudioMixer>("Main");
    mixer->ExposeParameter("EffectsVolume", 0.0f);
    auto music = mixer->AddGroup("Master/Music", "MusicVolume");
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", -80.0f));
    EXPECT_FALSE(mixer->GetFloat("NoSuchVolume", value));
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.0f));
    // -80 dB counts as full silence: the formula alone would give 10^(-80/20) = 0.0001, not 0.
    EXPECT_EQ(music->Gain(), 0.0f);
    mixer->SetFloat("MusicVolume", -6.0f);
    // Decibels become a factor by 10^(dB/20): 10^(-6/20) = 0.501187.
    EXPECT_NEAR(music->Gain(), 0.501187f, 1e-5f);
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    EXPECT_EQ(music->Gain(), 1.0f);
    EXPECT_EQ(mixer->FindMatchingGroups("Music").size(), 1u);

    source.SetOutputAudioMixerGroup(music);
    source.SetVolume(0.5f);
    mixer->SetFloat("MusicVolume", -6.0f);
    // The source's volume multiplies the group's gain: 0.5 * 0.501187 = 0.25059.
    EXPECT_NEAR(source.Gain(), 0.25059f, 1e-4f);
    source.SetMute(true);
    EXPECT_EQ(source.Gain(), 0.0f);
}

TEST_F(AudioTest, SdlOutputMixesOnTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver variable has to be set before this call, since SDL reads it when audio is opened.
    auto output = SdlAudioOutput::Open();
    ASSERT_NE(output, nullptr);
    std::vector<float> tone(48000);
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    // The tone has 48000 samples, so it covers the first second of the 72000-frame clip.
    clip->SetData(tone, 0);
    source.SetClip(clip);
    source.Play();
    output->Pump();
    output->Pump();
    EXPECT_GT(output->Frequency(), 0);
}

} // namespace
} // namespace Engine::Testing
