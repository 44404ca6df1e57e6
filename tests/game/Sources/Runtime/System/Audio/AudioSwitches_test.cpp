/*
 * Follows the music and sound switches from the behavior tree to the analytics event, the settings
 * state, the mixer and the SQLite store. SwitchTest loads the audio scene, takes the mixer from
 * its music source and creates switch trees through the application context. Other cases go the
 * opposite way and start from stored values, or use SettingsState alone to count change
 * notifications. Tests that read the mixer must call Load first.
 */
#include <gtest/gtest.h>

#include "engine/Audio/AudioSource.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Audio/AudioSwitchBehaviorTree.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "tests/game/Sources/Runtime/System/Audio/AudioTest.h"

namespace Client::Runtime::Testing {
namespace {

constexpr float On = 0.0f, Off = -80.0f;

// The real audio scene over the SQLite store; the switch trees live in the test scene.
struct SwitchTest : AudioTest {
    // The audio scene has to be loaded first, because the mixer is only reached through the output
    // group of its music source.
    void Load() {
        PlayOneShotEffect& player = LoadSystemAudio();
        mixer = player.m_audioSourceMusic->OutputAudioMixerGroup()->Mixer();
        runtime.Scenes().SetActiveScene(scene);
    }
    template <typename T>
    T& Switch(bool setEnabled) {
        // Going through the application context lets the tree work with what is bound there, such
        // as the analytics recorder that the tests read.
        auto& tree = runtime.ApplicationContext().InstantiateComponent<T>(::Engine::GameObject::Create("Switch"));
        tree.m_setEnabled = setEnabled;
        return tree;
    }
    float Parameter(const char* name) const {
        // The start value is neither On nor Off, so a parameter that GetFloat leaves unwritten
        // can't pass for a real setting.
        float value = 12345.0f;
        EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
        return value;
    }
    // Counts log entries that contain the text, not occurrences: an entry that holds it twice
    // still adds 1.
    std::size_t Lines(std::string_view text) {
        std::size_t count = 0;
        for (const auto& entry : log->Entries()) count += entry.message.find(text) != std::string::npos;
        return count;
    }
    std::shared_ptr<SettingsState> State() { return runtime.ApplicationContext().Resolve<SettingsState>(); }

    std::shared_ptr<::Engine::AudioMixer> mixer;
};

const char* const MusicParameters[] = {"MusicVolume", "LobbyAmbientVolume", "RaceAmbientVolume", "StreakAmbientVolume"};

TEST_F(SwitchTest, MusicOffReportsStoresAndMutesTheMusicAndAmbientChannels) {
    Load();
    auto& off = Switch<TurnOnMusicBehaviorTree>(false);
    // Drops what loading logged, so the count of "RaceVolume" lines below belongs to this one run.
    log->Clear();
    EXPECT_EQ(RunOnce(off.Execute()), ::BehaviorTree::NodeStatus::Success);

    ASSERT_EQ(analytics->sent.size(), 1u);
    const Analytics::ScreenInteractionEventData expected{"bgm", "Settings", std::nullopt, {{"from", "on"}, {"to", "off"}}};
    EXPECT_EQ(analytics->sent[0], expected);
    EXPECT_FALSE(State()->EnableMusic());
    for (const char* name : MusicParameters) EXPECT_EQ(Parameter(name), Off) << name;
    EXPECT_EQ(Parameter("EffectsVolume"), On) << "the sounds stay on";
    EXPECT_EQ(Lines("RaceVolume"), 1u) << "the write to the parameter the mixer lacks warns once";
    // Reading through a newly opened store shows that the value reached the file. The default of
    // -1 tells a key that was never saved from a stored 0.
    EXPECT_EQ(Reopened()->GetInt("EnableMusic", -1), 0);
    EXPECT_EQ(Reopened()->GetInt("EnableAudio", -1), 1) << "both switches are saved";

    auto& on = Switch<TurnOnMusicBehaviorTree>(true);
    RunOnce(on.Execute());
    EXPECT_EQ(analytics->sent.back().AdditionalPayload, (std::map<std::string, std::string>{{"from", "off"}, {"to", "on"}}));
    for (const char* name : MusicParameters) EXPECT_EQ(Parameter(name), On) << name;
    EXPECT_EQ(Reopened()->GetInt("EnableMusic", -1), 1);

    RunOnce(off.Execute());
    EXPECT_EQ(analytics->sent.back().AdditionalPayload.at("from"), "on") << "whatever the previous value was";
}

TEST_F(SwitchTest, SoundsOffMutesOnlyTheEffectsChannel) {
    Load();
    RunOnce(Switch<TurnOnSoundsBehaviorTree>(false).Execute());
    EXPECT_EQ(analytics->sent.back().ScreenElement, "sound");
    EXPECT_EQ(Parameter("EffectsVolume"), Off);
    for (const char* name : MusicParameters) EXPECT_EQ(Parameter(name), On) << name;
    EXPECT_EQ(Reopened()->GetInt("EnableAudio", -1), 0);
}

TEST_F(SwitchTest, StoredSwitchesAreAppliedWhenTheAudioSceneStarts) {
    struct Case {
        const char* stored;
        int value;
        bool musicOn;
        bool warns;
    };
    // Only a missing key and 1 mean on. 0 is a plain off, while 2 and -1 also read as off but log
    // a warning that names the key.
    for (const Case& c : {Case{"missing", 0, true, false}, Case{"1", 1, true, false}, Case{"0", 0, false, false},
                          Case{"2", 2, false, true}, Case{"-1", -1, false, true}}) {
        SCOPED_TRACE(c.stored);
        ::Engine::ISettingsStore& settings = runtime.Settings();
        if (std::string_view(c.stored) == "missing")
            settings.DeleteKey("EnableMusic");
        else
            settings.SetInt("EnableMusic", c.value);
        log->Clear();
        // The state is created after the key is written and the log cleared, so each case sees its
        // own value and its own warning.
        SettingsState state;
        EXPECT_EQ(state.EnableMusic(), c.musicOn);
        EXPECT_TRUE(state.EnableAudio()) << "a missing key means on";
        EXPECT_EQ(log->Contains("EnableMusic"), c.warns);
    }
    // The value must be in the store before Load, since this part checks what the scene applies by
    // itself at start, with no switch run.
    runtime.Settings().SetInt("EnableMusic", 2);
    Load();
    EXPECT_EQ(Parameter("MusicVolume"), Off) << "2 reads as off, applied at start";
    EXPECT_EQ(Parameter("EffectsVolume"), On);
}

TEST(SettingsStateTest, EachWriteRaisesTheChange) {
    ::Engine::Runtime runtime;
    SettingsState state(runtime.Settings());
    int changes = 0;
    auto connection = state.AudioSettingsChanged.Connect([&] { ++changes; });
    state.SetEnableAudio(true);
    state.SetEnableMusic(false);
    state.SetEnableMusic(false);
    // Three writes give three notifications, although the second SetEnableMusic(false) repeats the
    // value already held. Listeners must therefore cope with a change that changes nothing.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(runtime.Settings().HasKey("EnableMusic")) << "nothing is stored until saved";
}

} // namespace
} // namespace Client::Runtime::Testing
