/*
 * Provides the fixture and doubles that the haptic tests share. HapticTest serves a small table as
 * a resource, binds the provider and the play command into the application context, and builds the
 * service on demand with a recording plug-in and a hand-driven game server. Tests may replace or
 * reset those members before calling Service(), since they are handed over only then.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "game/Sources/Runtime/System/Haptic/IHapticsPlugin.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/platform/GameServer/GameServer.h"
#include "tests/game/Sources/Runtime/System/Audio/AudioTest.h"

namespace Client::Runtime::Haptic::Testing {

// The game-server client with its init call completed by hand.
struct TestGameServer final : SolVendar::GameServer::GameServer {
    using GameServer::GameServer;
    // Feeds an empty response into the base class's success handling, so listeners are told of the
    // init call without any network traffic.
    void CompleteInitCall() { ProcessSuccessfullInitResponse(SolVendar::GameServer::InitCallResponse{}); }
};

// A plug-in that fails at every play.
struct ThrowingPlugin final : IHapticsPlugin {
    // Set-up calls do nothing, so the service can start normally and the failure appears only when
    // something is played.
    void Initialize() override {}
    void SetOutputLevel(float) override {}
    void SetFallbackPreset(int) override {}
    void SetLooping(bool) override {}
    void PlayClip(const std::shared_ptr<HapticClip>&) override { throw std::runtime_error("no vibrator"); }
    void PlayPreset(int) override { throw std::runtime_error("no vibrator"); }
    void PlayConstant(float, float, float) override { throw std::runtime_error("no vibrator"); }
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    float GetClipDuration() const override { return 0.0f; }
};

// The haptics service on its own object with the recording plug-in, the built-in clip
// library and a table served from a resource of the test.
struct HapticTest : Client::Runtime::Testing::AudioTest {
    // PlaceStack appears twice to show that the first row wins. EndOfMerge has neither clip nor
    // preset, only the amplitude and duration of a constant. Types left out, such as WinRace and
    // CompleteLevel, serve as the cases without a row.
    static constexpr const char* Table = R"({"Entries": [
        {"Type": "HapticSettingEnable", "Clip": "None", "FallbackHapticPreset": 0},
        {"Type": "PlaceStack", "Clip": "Pop1", "FallbackHapticPreset": 5},
        {"Type": "PlaceStack", "Clip": "Wood1", "FallbackHapticPreset": 1},
        {"Type": "CollectCoins", "Clip": "None", "FallbackHapticPreset": 3},
        {"Type": "EndOfMerge", "Clip": "None", "FallbackHapticPreset": -1, "Amplitude": 0.5, "Duration": 0.2}]})";

    // Provider and command are declared further down but already exist here, because members are
    // initialised before the constructor body runs.
    HapticTest() {
        runtime.ApplicationContext().BindInstance<HapticsConfigurationProvider>(provider);
        runtime.ApplicationContext().BindInstance<PlayOneShotHaptic>(command);
    }

    // The service, created now (its Awake runs at once).
    HapticService& Service(std::shared_ptr<IHapticsPlugin> with = nullptr) {
        ::Engine::GameObject& object = ::Engine::GameObject::Create("HapticService");
        // Activation at the end runs Awake, which must find the library, plug-in and server in
        // place.
        object.SetActive(false);
        auto& library = object.AddComponent<DefaultHapticClipsLibrary>();
        library.m_clips = DefaultHapticClipsLibrary::BuiltInClips();
        auto& service = object.AddComponent<HapticService>();
        service.m_hapticClipsLibrary = library;
        service.m_plugin = with ? with : plugin;
        // May be null when a test has reset it.
        service.m_gameServer = server;
        object.SetActive(true);
        return service;
    }
    void SetHapticEnabled(int value) { runtime.Settings().SetInt("HapticEnabled", value); }
    std::optional<HapticConfig::HapticEntry> Row(HapticConfig::EntryType type) { return provider->FirstEntry(type); }

    ::Engine::ScopedResourceCatalogue resources{{{"HapticsConfiguration", Table}}};
    std::shared_ptr<LinuxHapticsPlugin> plugin = std::make_shared<LinuxHapticsPlugin>();
    std::shared_ptr<TestGameServer> server = std::make_shared<TestGameServer>(runtime.Settings());
    // Declared after the resource catalogue, so the table is registered before the provider is
    // built and outlives this member's reference.
    std::shared_ptr<HapticsConfigurationProvider> provider = std::make_shared<HapticsConfigurationProvider>();
    std::shared_ptr<PlayOneShotHaptic> command = std::make_shared<PlayOneShotHaptic>();
};

} // namespace Client::Runtime::Haptic::Testing
