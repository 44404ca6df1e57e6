/*
 * Checks the path from a sound id to an audio source: the player looks the id up in its sound
 * list, the entry's channel picks the source, and the entry's clip and volume are what it plays.
 * The effect channel layers one-shots, while the music and ambient channels hold one clip that a
 * new play replaces. PlayerTest builds a player by hand from small clips; the tests on AudioTest
 * load the audio scene and check its sound list, mixer routing and bound services. The
 * generated-clip tests need no runtime and look at the samples alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Audio/GeneratedClips.h"
#include "game/Sources/Runtime/System/Audio/LevelStartSounds.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/effects/Nodes/EffectExtensions.h"
#include "packages/platform/GameServer/GameServer.h"
#include "tests/game/Sources/Runtime/System/Audio/AudioTest.h"

namespace Client::Runtime::Testing {
namespace {

using Sfx = PlayOneShotEffect::SoundEffect;
using Type = PlayOneShotEffect::Type;
using Sound = PlayOneShotEffect::Sound;

// The clip has one channel at 1000 samples a second, so 0.2 s gives 200 samples. The cast drops a
// fraction of a sample.
std::shared_ptr<::Engine::AudioClip> Clip(const std::string& name, float seconds = 1.0f) {
    return std::make_shared<::Engine::AudioClip>(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
}

// A player on its own object with five channel sources and a small sound list.
struct PlayerTest : AudioTest {
    // The clips are declared further down but already exist here, since default member
    // initialisers run before the constructor body.
    PlayerTest() {
        ::Engine::GameObject& object = ::Engine::GameObject::Create("Player");
        player = &object.AddComponent<PlayOneShotEffect>();
        player->m_audioSourceMusic = Source("Music");
        player->m_audioSourceEffect = Source("Effect");
        player->m_audioSourceLobbyAmbient = Source("LobbyAmbient");
        player->m_audioSourceRaceAmbient = Source("RaceAmbient");
        player->m_audioSourceStreakAmbient = Source("StreakAmbient");
        // GameWin and ChipMerge have no entry, which the tests for a missing id rely on. No entry
        // uses the lobby or race ambient channel either; tests reach those by handing over a clip
        // directly.
        player->SetSounds({Sound(Sfx::ButtonClicks, Type::Effect, click, 0.5f), Sound(Sfx::LobbyMusic, Type::Music, lobby),
                           Sound(Sfx::Background, Type::Music, background, 0.75f),
                           Sound(Sfx::StreakAmbience, Type::StreakAmbient, streak)});
    }
    ::Engine::AudioSource& Source(const std::string& name) {
        auto& source = ::Engine::GameObject::Create(name).AddComponent<::Engine::AudioSource>();
        // A source that started by itself would blur the checks on IsPlaying and on the recorded
        // calls.
        source.SetPlayOnAwake(false);
        return source;
    }

    std::shared_ptr<::Engine::AudioClip> click = Clip("click", 0.2f), lobby = Clip("lobby", 2.0f),
                                         background = Clip("background", 3.0f), streak = Clip("streak");
    PlayOneShotEffect* player = nullptr;
};

// No step passes between the two plays, so both fall in the same frame. Each must add a one-shot
// with an id of its own instead of replacing or merging with the other.
TEST_F(PlayerTest, AnEffectIdTwiceInAFramePlaysTwiceOverlapping) {
    player->Play(Sfx::ButtonClicks);
    EXPECT_TRUE(player->PlayAsync(Sfx::ButtonClicks).IsCompletedSuccessfully()) << "PlayAsync does not wait for the clip";
    const auto& shots = player->m_audioSourceEffect->OneShots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, click);
    EXPECT_EQ(shots[0].volume, 0.5f) << "the entry's volume is the one-shot's scale";
    EXPECT_NE(shots[0].id, shots[1].id);
    EXPECT_FALSE(player->m_audioSourceEffect->Loop());
}

TEST_F(PlayerTest, AMusicIdReplacesTheLoopingClipAndRestartsItFromTheBeginning) {
    player->Play(Sfx::LobbyMusic);
    // The time has to move on first, or the later check that it is back at 0 would prove nothing.
    Step(64); // 1 s into the lobby music
    ::Engine::AudioSource& music = *player->m_audioSourceMusic;
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_GT(music.Time(), 0.5f);

    player->Play(Sfx::Background);
    EXPECT_EQ(music.Clip(), background);
    EXPECT_EQ(music.Time(), 0.0f);
    EXPECT_TRUE(music.Loop());
    EXPECT_EQ(music.Volume(), 0.75f);
    // At 64 steps a second this is 4 s; without looping the clip would have ended after 192 of the
    // 256 steps.
    Step(64 * 4); // past the clip's 3 s length
    EXPECT_TRUE(music.IsPlaying()) << "looping";

    player->Play(Sfx::Background);
    EXPECT_EQ(music.Time(), 0.0f) << "the same clip again starts over";
    EXPECT_TRUE(player->m_audioSourceEffect->OneShots().empty()) << "other channels untouched";
}

// The constructor and the setter must both clamp. NaN needs care, because comparisons with it are
// false and a plain clamp would let it through; it has to be stored as 0. The infinite value ends
// at 1 like any other that is too large.
TEST_F(PlayerTest, VolumeIsClampedToZeroToOne) {
    struct Case {
        float given, stored;
    };
    for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}, Case{1.0f, 1.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
        Sound sound(Sfx::GameWin, Type::Effect, click, c.given);
        EXPECT_EQ(sound.Volume(), c.stored) << c.given;
        // None of the cases expects 0.3, so a setter that ignored its argument would be noticed in
        // the next check.
        sound.SetVolume(0.3f);
        sound.SetVolume(c.given);
        EXPECT_EQ(sound.Volume(), c.stored) << c.given;
    }
}

TEST_F(PlayerTest, AnIdWithoutAnEntryRaisesWithTheIdsName) {
    try {
        player->Play(Sfx::GameWin);
        FAIL() << "no error";
    } catch (const ::Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Sound effect GameWin not found");
    }
    // The returned task is thrown away, so the error must leave the call itself and not wait
    // inside the task.
    EXPECT_THROW((void)player->PlayAsync(Sfx::ChipMerge), ::Engine::InvalidOperationError);
}

// A duplicate is reported while the list is being set, before anything plays, and the list is
// still accepted. GameWin stands at positions 0 and 2 with different clips, so the clip that is
// played tells which entry the lookup chose.
TEST_F(PlayerTest, ARepeatedIdIsLoggedWhenTheListIsSetAndTheFirstEntryWins) {
    auto second = Clip("second");
    player->SetSounds({Sound(Sfx::GameWin, Type::Effect, click), Sound(Sfx::ChipMerge, Type::Effect, lobby),
                       Sound(Sfx::GameWin, Type::Effect, second)});
    EXPECT_TRUE(log->Contains("Duplicate sound effect GameWin in Player"));
    EXPECT_FALSE(log->Contains("Duplicate sound effect ChipMerge"));
    player->Play(Sfx::GameWin);
    EXPECT_EQ(player->m_audioSourceEffect->OneShots().back().clip, click);

    // The name follows from the id and is not a second source of truth: whatever an entry carried
    // before, SetSounds overwrites it.
    Sound renamed;
    renamed.m_name = "stale";
    renamed.m_sfx = Sfx::PepperBombHit;
    player->SetSounds({renamed});
    EXPECT_EQ(player->Sounds().front().m_name, "PepperBombHit") << "names are rewritten from the ids";
}

TEST_F(PlayerTest, AChannelValueOutsideTheFiveIsAnOutOfRangeError) {
    // Setting the list does not check the channel; the bad value raises only when the id is
    // played.
    player->SetSounds({Sound(Sfx::GameWin, static_cast<Type>(7), click)});
    EXPECT_THROW(player->Play(Sfx::GameWin), ::Engine::ArgumentOutOfRangeError);
    // An emptied source reference is a different error from an unknown channel: the channel is
    // valid here, but there is nothing to play on.
    player->m_audioSourceRaceAmbient.Reset();
    EXPECT_THROW(player->PlayClip(click, Type::RaceAmbient, 1.0f), ::Engine::MissingObjectError);
}

TEST_F(PlayerTest, TreesPlayAnIdThroughTheEffectPlayNode) {
    namespace Nodes = ::BehaviorTree::Engine::Effects::EffectExtensions;
    ::Engine::Ref<::Effects::IPlayableEffect<Sfx>> effect(player);
    EXPECT_EQ(RunOnce(Nodes::PlayAsNode<Sfx>(effect, Sfx::StreakAmbience)), ::BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(player->m_audioSourceStreakAmbient->Clip(), streak);
    // The lookup error passes through the node as an exception; it is not turned into a failed
    // status.
    EXPECT_THROW(RunOnce(Nodes::PlayAsNode<Sfx>(effect, Sfx::GameWin)), ::Engine::InvalidOperationError)
        << "a missing id leaves the tick";
    // The streak source was started just above, yet the player itself reports neither playing nor
    // a length. Code that waits on these two values will not wait for a sound.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Duration(), 0.0f);
}

// Creating a node plays nothing. The property form takes clip and volume when it runs, so the
// values set after creation (streak, 0.4) win over lobby and 0.25. Each stop node must leave the
// other channels alone.
TEST_F(PlayerTest, ClipNodesPlayOnAChannelAndTheStopNodesStopTheirOwn) {
    auto clip = std::make_shared<::BehaviorTree::StateProperty<std::shared_ptr<::Engine::AudioClip>>>(lobby);
    auto volume = std::make_shared<::BehaviorTree::StateProperty<float>>(0.25f);
    ::BehaviorTree::NodePtr play = player->PlayAudioClipAsNode(clip, Type::LobbyAmbient, volume);
    clip->SetValue(streak);
    volume->SetValue(0.4f);
    EXPECT_EQ(RunOnce(play), ::BehaviorTree::NodeStatus::Success);
    EXPECT_EQ(player->m_audioSourceLobbyAmbient->Clip(), streak) << "the property form reads at run time";
    EXPECT_EQ(player->m_audioSourceLobbyAmbient->Volume(), 0.4f);
    // The second form takes a plain clip and volume, for callers whose values are already fixed.
    EXPECT_EQ(RunOnce(player->PlayAudioClipAsNode(background, Type::RaceAmbient, 0.5f)), ::BehaviorTree::NodeStatus::Success);
    EXPECT_TRUE(player->m_audioSourceRaceAmbient->IsPlaying());

    // Both ambient channels have been started by now, so stopping one shows that the other keeps
    // playing.
    EXPECT_EQ(RunOnce(player->StopLobbyAmbient()), ::BehaviorTree::NodeStatus::Success);
    EXPECT_FALSE(player->m_audioSourceLobbyAmbient->IsPlaying());
    EXPECT_TRUE(player->m_audioSourceRaceAmbient->IsPlaying());
    RunOnce(player->StopRaceAmbient());
    EXPECT_FALSE(player->m_audioSourceRaceAmbient->IsPlaying());
    // These three sources never played in this test, so IsPlaying would say nothing. The recorded
    // calls show that the stop arrived.
    for (const auto& stop : {player->StopMusic(), player->StopEffect(), player->StopStreakAmbient()}) RunOnce(stop);
    EXPECT_EQ(player->m_audioSourceMusic->Calls().back(), "Stop");
    EXPECT_EQ(player->m_audioSourceEffect->Calls().back(), "Stop");
    EXPECT_EQ(player->m_audioSourceStreakAmbient->Calls().back(), "Stop");
}

TEST_F(AudioTest, TheAudioSceneHoldsEveryIdWithAClipOnARoutedChannel) {
    PlayOneShotEffect& player = LoadSystemAudio();
    const auto& sounds = player.Sounds();
    // The list is as long as the enum, and the loop below finds an entry for each id. Together
    // this leaves no room for a missing or repeated entry, so adding an id without a sound fails
    // here.
    ASSERT_EQ(sounds.size(), ::Engine::Enum::Count<Sfx>());
    for (Sfx sfx : ::Engine::Enum::Members<Sfx>()) {
        SCOPED_TRACE(::Engine::Enum::ToString(sfx));
        const Sound* entry = nullptr;
        for (const Sound& sound : sounds)
            if (sound.SFX() == sfx) entry = &sound;
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->Clip(), nullptr);
        EXPECT_GT(entry->Clip()->Length(), 0.05f);
        EXPECT_EQ(entry->m_name, ::Engine::Enum::Name(sfx));
        // Playing also exercises the channel: an entry whose source is not set would raise here.
        EXPECT_NO_THROW(player.Play(sfx));
    }
    EXPECT_FALSE(log->Contains("Duplicate sound effect"));

    struct Routing {
        ::Engine::Ref<::Engine::AudioSource> source;
        const char* parameter;
    };
    // Filled by the loop and kept for the checks after it; the last channel's mixer is the one
    // that remains.
    std::shared_ptr<::Engine::AudioMixer> mixer;
    for (const Routing& r : {Routing{player.m_audioSourceEffect, "EffectsVolume"}, Routing{player.m_audioSourceMusic, "MusicVolume"},
                             Routing{player.m_audioSourceLobbyAmbient, "LobbyAmbientVolume"},
                             Routing{player.m_audioSourceRaceAmbient, "RaceAmbientVolume"},
                             Routing{player.m_audioSourceStreakAmbient, "StreakAmbientVolume"}}) {
        ASSERT_TRUE(r.source);
        ASSERT_NE(r.source->OutputAudioMixerGroup(), nullptr) << r.parameter;
        EXPECT_EQ(r.source->OutputAudioMixerGroup()->VolumeParameter(), r.parameter);
        mixer = r.source->OutputAudioMixerGroup()->Mixer();
    }
    ASSERT_NE(mixer, nullptr) << "the scene keeps its mixer";
    float value = 1.0f;
    // GetFloat answers false for a name that is not exposed. The real name is RaceAmbientVolume,
    // so a near miss must not be found.
    EXPECT_FALSE(mixer->GetFloat("RaceVolume", value)) << "the mixer exposes only the five";
}

// The game-server client with its init call completed by hand.
struct InitCallServer final : SolVendar::GameServer::GameServer {
    using GameServer::GameServer;
    void CompleteInitCall() { ProcessSuccessfullInitResponse(SolVendar::GameServer::InitCallResponse{}); }
};

// The server is bound before the scene loads, so that the haptic service can find it while being
// set up. The application container must then hand out the very player that lives in the scene,
// not a second one.
TEST_F(AudioTest, TheAudioSceneInstallsItsServicesApplicationWide) {
    auto server = std::make_shared<InitCallServer>(runtime.Settings());
    runtime.ApplicationContext().BindInstance<SolVendar::GameServer::GameServer>(server);
    PlayOneShotEffect& player = LoadSystemAudio();
    ::Engine::DiContainer& application = runtime.ApplicationContext();
    EXPECT_EQ(application.Resolve<PlayOneShotEffect>().get(), &player);
    EXPECT_NE(application.Resolve<SettingsState>(), nullptr);
    EXPECT_NE(application.Resolve<Haptic::PlayOneShotHaptic>(), nullptr);
    EXPECT_NE(application.Resolve<HapticsConfigurationProvider>(), nullptr);

    Haptic::HapticService* service = Haptic::HapticService::Instance().Get();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->m_hapticClipsLibrary);
    // The cast gives null if another plugin type was chosen, and the assertion then stops the test
    // before the pointer is used.
    auto* plugin = dynamic_cast<Haptic::LinuxHapticsPlugin*>(service->m_plugin.get());
    ASSERT_NE(plugin, nullptr) << "the recording stand-in headless";
    // The override must be in place before the init call completes, as that completion is what
    // makes the service apply the strength to the plugin.
    SolVendar::SDK::RemoteConfig().SetLocalOverrides(R"({"iOSHapticStrength": 0.25})");
    server->CompleteInitCall();
    EXPECT_EQ(plugin->OutputLevel(), 0.25f) << "the service hears the bound game server";
}

TEST_F(AudioTest, ALevelStartPlaysTheStartSoundsOfItsMode) {
    PlayOneShotEffect& player = LoadSystemAudio();
    struct Case {
        GameMode mode;
        std::vector<std::string> shots;
    };
    for (const Case& c : {Case{GameMode::Journey, {"PlayOneShot GameStartJingle", "PlayOneShot GameStartPlayAreaDrop"}},
                          Case{GameMode::DailyChallenge, {"PlayOneShot DCLevelStart"}}}) {
        SCOPED_TRACE(::Engine::Enum::Name(c.mode));
        // Both cases share one player, and its call list keeps growing. Remembering the old size
        // lets the check compare just the new tail: the two Journey calls are already there when
        // DailyChallenge is tested.
        const std::size_t before = player.m_audioSourceEffect->Calls().size();
        LevelStartSounds::Play(player, c.mode);
        const std::vector<std::string> calls = player.m_audioSourceEffect->Calls();
        EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end()), c.shots);
    }
}

// Clips depend on the id alone: a second Make gives equal samples, while two different effect ids
// must give different ones.
TEST(GeneratedClipsTest, LoopingChannelsGetSeamlessLoopsAndDistinctIdsDistinctClips) {
    const auto a = GeneratedClips::Make(Sfx::PlaceChips), b = GeneratedClips::Make(Sfx::RemoveBlock);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->Data(), b->Data());
    EXPECT_EQ(GeneratedClips::Make(Sfx::PlaceChips)->Data(), a->Data()) << "the same id makes the same samples";
    for (Sfx sfx : {Sfx::LobbyMusic, Sfx::Background, Sfx::StreakAmbience, Sfx::BeachIslandLobby}) {
        const auto loop = GeneratedClips::Make(sfx);
        EXPECT_NE(GeneratedClips::ChannelOf(sfx), Type::Effect);
        const auto& data = loop->Data();
        // A loop jumps from its last sample to its first, and a large difference between them
        // would be heard as a click. They need not be equal, since the last sample lies one step
        // before the start of the next round.
        EXPECT_NEAR(data.front(), data.back(), 0.05f) << "the end meets the start: " << ::Engine::Enum::ToString(sfx);
    }
    const auto win = GeneratedClips::Make(Sfx::GameWin);
    // Samples beyond -1 to 1 would be out of range. A NaN fails as well, because its comparison is
    // false.
    for (float sample : win->Data()) ASSERT_LE(std::fabs(sample), 1.0f);
}

// The music loops are the chord of the id's pitch (root, major third, fifth, at 1, 0.6 and
// 0.5) under a slow pulse, each a whole number of cycles over the clip: the samples made step
// by step agree with that formula from the first sample to the last.
TEST(GeneratedClipsTest, MusicLoopsFollowTheirChordToTheEnd) {
    const auto clip = GeneratedClips::Make(Sfx::LobbyMusic); // pitch 110 Hz times 2^(n % 12 / 12), 4 s, gain 0.18
    const auto& data = clip->Data();
    ASSERT_EQ(data.size(), 4u * 22050u);
    const int n = static_cast<int>(Sfx::LobbyMusic);
    const double pitch = 110.0 * std::pow(2.0, (n % 12) / 12.0);
    // Rounds a frequency to a whole number of cycles in 4 s, with at least one, and turns it back
    // into hertz. For example, 116.54 Hz would make 466.16 cycles, becomes 466 and gives 116.5 Hz.
    // Without this the wave would not meet its start at the loop point.
    const auto cycles = [](double hz) { return std::max(1.0, std::round(hz * 4.0)) / 4.0; };
    const double twoPi = 2.0 * 3.14159265358979323846;
    // An error that builds up from step to step is largest at the end, so the last index, 88199,
    // matters most. The first two catch a wrong start or step size.
    for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{12345}, data.size() / 2, data.size() - 1}) {
        const double t = static_cast<double>(i) / 22050.0;
        // The pulse swings between 0.5 and 1, twice over the clip.
        const double pulse = 0.75 + 0.25 * std::sin(twoPi * cycles(0.5) * t);
        const double chord = std::sin(twoPi * cycles(pitch) * t) + 0.6 * std::sin(twoPi * cycles(pitch * 1.25) * t) +
                             0.5 * std::sin(twoPi * cycles(pitch * 1.5) * t);
        // Dividing by 2.1, the sum of the weights 1, 0.6 and 0.5, keeps the chord within -1 to 1,
        // so the gain makes 0.18 the highest possible peak.
        EXPECT_NEAR(data[i], pulse * chord / 2.1 * 0.18, 1e-5) << "sample " << i;
    }
}

} // namespace
} // namespace Client::Runtime::Testing
