#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Net/WebClient.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Lifecycle/AppLifecycleHelper.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"
#include "tests/packages/platform/PlatformTest.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace SolVendar::GameServer {

// A rewards request of the fake's routes.
struct UnconsumedRequest : GameServerRequest {
    std::string kind = "all";
};
GAME_SERVER_REQUEST_FIELDS(UnconsumedRequest, (kind, "kind"));

struct UnconsumedResponse {
    Engine::Json items = Engine::Json::array();
};
HEX_JSON_FIELDS(UnconsumedResponse, (items, "items"));

namespace Testing {

using namespace std::chrono_literals;

inline constexpr const char* kGuid = "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b";

// The client with its init call completed by hand and its state in view.
struct TestGameServer final : GameServer {
    using GameServer::GameServer;
    using GameServer::SetShowForceUpdatePopup;
    void CompleteInitCall() { m_initCallTcs.TrySetResult(InitCallResponse{}); }
    bool ShouldReinit() const { return m_shouldReinit; }
};

// An analytics event with the virtual time it was logged at.
struct LoggedEvent {
    Analytics::AnalyticsEvent event;
    Engine::DateTime at;
};

// A runtime in virtual time with the fake game server on loopback; frames run until a call
// completes (bounded in real time, since the server answers in real time).
struct GameServerTest : SolVendar::Testing::LoggerTest {
    GameServerTest() {
        fake.Start();
        object.AddComponent<AppLifecycleHelper>();
    }
    // Work still in flight (an init attempt) ends while the dispatcher runs: the client goes
    // first, then frames let the transfers complete and the waiting coroutines finish.
    ~GameServerTest() override {
        owned.reset();
        for (int i = 0; i < 50; ++i) {
            web.Wait(2ms);
            driver.Step();
        }
    }

    GameServerConfig Config(std::string url) const {
        GameServerConfig config;
        config.appId = kGuid;
        config.stagingEnvironment = ServerEnvironmentSettings{{}, std::move(url), "key"};
        return config;
    }
    void InitAgainstFake() {
        server.Init(Config(fake.BaseUrl()),
                    GameServerHooks{&Lifecycle(), &adIdRefreshed, &web, [this]() -> RemoteConfig::RemoteConfig& { return remoteConfig; }});
    }
    // A client whose HTTP client reaches the fake, for calls with the init call done by hand.
    std::shared_ptr<Engine::EngineHttpClient> FakeClient() {
        auto client = std::make_shared<Engine::EngineHttpClient>(web);
        client->baseUri = fake.BaseUrl();
        return client;
    }
    AppLifecycleHelper& Lifecycle() { return *object.GetComponent<AppLifecycleHelper>(); }

    // Frames until `done` holds (bounded in real time); false when it never did.
    bool Until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < end) {
            web.Wait(2ms);
            driver.Step();
        }
        return done();
    }
    // Virtual time in frames of 100 ms, the network polled on each.
    void Advance(std::chrono::milliseconds duration) { driver.StepFor(duration, 100ms); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& logged : events) names.push_back(logged.event.name);
        return names;
    }
    std::size_t Posts(const char* route) { return fake.Http().Count(route); }

    template <typename T>
    T Run(Engine::Task<T> task) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < end) {
            web.Wait(5ms);
            driver.Step();
        }
        EXPECT_TRUE(task.IsCompleted()) << "the call never completed";
        return task.Result();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            web.Wait(2ms);
            driver.Step();
        }
    }

    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedMainThreadDispatcher dispatcher;
    std::vector<LoggedEvent> events;
    Analytics::ScopedAnalyticsSink sink{
        [this](const Analytics::AnalyticsEvent& event) { events.push_back(LoggedEvent{event, clock->UtcNow()}); }};
    Fakes::FakeGameServer fake; // outlives the runtime's web client
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    SolVendar::Testing::TempFolder folder; // the persistent data (the saved remote configuration)
    Engine::Runtime runtime{Engine::RuntimeOptions{true, folder.path, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::WebClient& web = runtime.Local<Engine::WebClient>();
    Engine::Scene scene = runtime.Scenes().CreateScene("SDK");
    Engine::GameObject& object = Engine::GameObject::Create("SVDSDK");
    Engine::Event<> adIdRefreshed;
    RemoteConfig::RemoteConfig remoteConfig; // what InitAgainstFake hands the client
    std::unique_ptr<TestGameServer> owned = std::make_unique<TestGameServer>(*settings);
    TestGameServer& server = *owned;
};

} // namespace Testing
} // namespace SolVendar::GameServer
