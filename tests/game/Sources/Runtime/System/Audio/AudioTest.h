#pragma once

#include <system_error>
#include <cerrno>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Audio/SystemAudioScene.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime::Testing {

// A folder of its own under the system's temporary folder, removed at the end.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hex-audio-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// Records every Screen_Interaction sent.
struct RecordingScreenInteraction final : Analytics::ISendScreenInteractionAnalyticsEventCommand {
    std::vector<Analytics::ScreenInteractionEventData> sent;
    void Execute(Analytics::ScreenInteractionEventData data) override { sent.push_back(std::move(data)); }
};

// A runtime on a fake clock whose stored settings are a SQLite store in a temporary
// persistent-data folder, with a fresh remote configuration.
struct AudioTest : ::testing::Test {
    AudioTest() {
        SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>());
        runtime.Scenes().SetActiveScene(scene);
        runtime.ApplicationContext().BindInstance<Analytics::ISendScreenInteractionAnalyticsEventCommand>(analytics);
    }
    ~AudioTest() override { SolVendar::SDKCore::SetRemoteConfig(std::make_shared<SolVendar::RemoteConfig::RemoteConfig>()); }

    static constexpr std::chrono::nanoseconds Frame{15'625'000};
    void Step(int frames = 1) { driver.Step(frames, Frame); }

    // Loads "System_Audio" next to the test scene and gives its player.
    PlayOneShotEffect& LoadSystemAudio() {
        SystemAudioScene::Register(runtime.Scenes().Registry());
        auto load = runtime.Scenes().LoadSceneAsync(SystemAudioScene::Name, ::Engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && !load->IsDone(); ++i) Step();
        EXPECT_TRUE(load->IsDone());
        Step();
        ::Engine::Ref<PlayOneShotEffect> player = runtime.Scenes().FindObjectOfType<PlayOneShotEffect>();
        return player.Value();
    }

    // The stored settings as a new process would read them.
    std::shared_ptr<::Engine::ISettingsStore> Reopened() const { return ::Engine::OpenSettingsStore(folder.path / "settings.sqlite3"); }

    // One run of a node that finishes within its first tick.
    static ::BehaviorTree::NodeStatus RunOnce(const ::BehaviorTree::NodePtr& node) {
        node->OnStart();
        const ::BehaviorTree::NodeStatus status = node->Execute();
        node->OnEnd();
        return status;
    }

    TemporaryFolder folder;
    std::shared_ptr<::Engine::FakeClock> clock = std::make_shared<::Engine::FakeClock>();
    ::Engine::ScopedClock scopedClock{clock};
    ::Engine::ScopedLogCapture log;
    ::Engine::ScopedMainThreadDispatcher dispatcher;
    ::Engine::Runtime runtime{::Engine::RuntimeOptions{true, folder.path, {}, ::Engine::OpenSettingsStore(folder.path / "settings.sqlite3")}};
    ::Engine::FrameDriver driver{runtime, *clock};
    ::Engine::Scene scene = runtime.Scenes().CreateScene("AudioTest");
    std::shared_ptr<RecordingScreenInteraction> analytics = std::make_shared<RecordingScreenInteraction>();
};

} // namespace Client::Runtime::Testing
