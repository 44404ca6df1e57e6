#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/App/FrameDriver.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Net/Http/EngineHttpClient.h"
#include "engine/Net/WebClient.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/MemorySettingsStore.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "packages/platform/GameServer/ErrorCodes.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Lifecycle/AppLifecycleHelper.h"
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

namespace {

using namespace std::chrono_literals;

constexpr const char* kGuid = "0b9f6c1e-2a3d-4e5f-8a9b-0c1d2e3f4a5b";

// The client with its init call completed by hand and its loop hooks counted.
struct TestGameServer final : GameServer {
    using GameServer::GameServer;
    using GameServer::SetShowForceUpdatePopup;
    void CompleteInitCall() { m_initCallTcs.TrySetResult(InitCallResponse{}); }
    bool ShouldReinit() const { return m_shouldReinit; }
    void StartInitCallLoop() override { ++loopsStarted; }
    void Reinit() override { ++reinits; }
    int loopsStarted = 0;
    int reinits = 0;
};

// A runtime in virtual time with the fake game server on loopback; frames run until a call
// completes (bounded in real time, since the server answers in real time).
struct GameServerTest : Testing::LoggerTest {
    GameServerTest() {
        fake.Start();
        object.AddComponent<AppLifecycleHelper>();
    }

    GameServerConfig Config(std::string url) const {
        GameServerConfig config;
        config.appId = kGuid;
        config.stagingEnvironment = ServerEnvironmentSettings{{}, std::move(url), "key"};
        return config;
    }
    void InitAgainstFake() { server.Init(Config(fake.BaseUrl()), GameServerHooks{&Lifecycle(), &adIdRefreshed, &web}); }
    AppLifecycleHelper& Lifecycle() { return *object.GetComponent<AppLifecycleHelper>(); }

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
    std::vector<SDK::AnalyticsEvent> events;
    SDK::ScopedAnalyticsSink sink{[this](const SDK::AnalyticsEvent& event) { events.push_back(event); }};
    Fakes::FakeGameServer fake; // outlives the runtime's web client
    std::shared_ptr<Engine::MemorySettingsStore> settings = std::make_shared<Engine::MemorySettingsStore>();
    Engine::Runtime runtime{Engine::RuntimeOptions{true, {}, {}, settings}};
    Engine::FrameDriver driver{runtime, *clock};
    Engine::WebClient& web = runtime.Local<Engine::WebClient>();
    Engine::Scene scene = runtime.Scenes().CreateScene("SDK");
    Engine::GameObject& object = Engine::GameObject::Create("SVDSDK");
    Engine::Event<> adIdRefreshed;
    TestGameServer server{*settings};
};

TEST_F(GameServerTest, InitStopsEarlyWithoutAValidConfigurationAndOtherwiseHooksIn) {
    server.Init(Config("http://gs.example.net")); // plain http off loopback: refused
    EXPECT_EQ(server.HttpClient(), nullptr);
    EXPECT_EQ(server.loopsStarted, 0);

    TestGameServer fresh{*settings};
    fresh.Init(Config(fake.BaseUrl()), GameServerHooks{&Lifecycle(), &adIdRefreshed, &web});
    ASSERT_NE(fresh.HttpClient(), nullptr);
    EXPECT_EQ(fresh.loopsStarted, 1);

    Lifecycle().OnApplicationPauseEvent().Invoke(true, 0.0f);
    Lifecycle().OnApplicationFocusEvent().Invoke(false);
    EXPECT_EQ(fresh.reinits, 0);
    Lifecycle().OnApplicationPauseEvent().Invoke(false, 3.0f);
    Lifecycle().OnApplicationFocusEvent().Invoke(true);
    EXPECT_EQ(fresh.reinits, 2);
    EXPECT_FALSE(fresh.ShouldReinit());
    adIdRefreshed.Invoke();
    EXPECT_TRUE(fresh.ShouldReinit());
}

TEST_F(GameServerTest, InitWithoutConfigurationReadsTheBuiltInOne) {
    Engine::ScopedResourceCatalogue catalogue; // no "GameServerConfig" in it: the folder's
    server.Init(std::nullopt, GameServerHooks{nullptr, nullptr, &web});
    ASSERT_TRUE(server.Config().has_value());
    EXPECT_EQ(server.loopsStarted, 1);
    const auto* client = dynamic_cast<const Engine::EngineHttpClient*>(server.HttpClient().get());
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->baseUri.value_or("").ends_with(".invalid"));
}

TEST_F(GameServerTest, CallWaitsForTheInitCallThenPostsWithTheStoredToken) {
    InitAgainstFake();
    const std::string token = fake.IssueToken();
    settings->SetString(GameServer::TokenPrefsKey, token);
    fake.AddReward(Engine::Json{{"user_reward_id", 7}});

    auto call = server.Call<UnconsumedRequest, UnconsumedResponse>("/rewards/unconsumed", UnconsumedRequest{});
    Frames(20);
    EXPECT_FALSE(call.IsCompleted());
    EXPECT_EQ(fake.Http().Count("/api/v4/rewards/unconsumed"), 0u);

    server.CompleteInitCall();
    const auto envelope = Run(std::move(call));
    EXPECT_TRUE(envelope.IsSuccessful());
    ASSERT_TRUE(envelope.data.has_value());
    EXPECT_EQ(envelope.data->items.size(), 1u);
    const auto requests = fake.Http().Requests("/api/v4/rewards/unconsumed");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    const Engine::Json body = Engine::Json::parse(requests[0].body);
    EXPECT_EQ(body["token"], token);
    EXPECT_EQ(body["kind"], "all");
}

TEST_F(GameServerTest, LoggedCallReportsEachOutcome) {
    Logger::SetLogLevel(LogLevel::Info);
    InitAgainstFake();
    server.CompleteInitCall();
    struct Case {
        const char* name;
        std::string token;                 // stored before the call
        std::optional<Fakes::Answer> answer; // scripted, else the fake's route
        int httpCode;
        std::optional<std::int64_t> error;
        std::string line;
    };
    const std::string issued = fake.IssueToken();
    const std::vector<Case> cases = {
        {"success", issued, std::nullopt, 200, std::nullopt, "[SVDSDK][GameServer] /rewards/unconsumed call completed 200"},
        {"no token stored: empty token sent", "", std::nullopt, 422, ErrorCodes::TokenIsEmpty,
         "[SVDSDK][GameServer] /rewards/unconsumed call failed 422 errorData: 2000 \""},
        {"error without a body", issued, Fakes::Answer::Reply(500, ""), 500, std::nullopt,
         "[SVDSDK][GameServer] /rewards/unconsumed call failed 500 errorData: null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        log->Clear();
        if (c.token.empty()) {
            server.InvalidateToken();
        } else {
            settings->SetString(GameServer::TokenPrefsKey, c.token);
        }
        if (c.answer) fake.Http().Script("POST", "/api/v4/rewards/unconsumed", *c.answer);
        const auto envelope = Run(server.LoggedCall<UnconsumedRequest, UnconsumedResponse>("/rewards/unconsumed", {}));
        EXPECT_EQ(envelope.httpStatusCode, c.httpCode);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "GS_Request_Completed");
        EXPECT_EQ(events[0].argumentType, "endpoint");
        EXPECT_EQ(events[0].argumentValue, "/rewards/unconsumed");
        ASSERT_TRUE(events[0].payload.has_value());
        const Engine::Json& payload = *events[0].payload;
        EXPECT_EQ(payload["http_code"], c.httpCode);
        EXPECT_TRUE(payload["time"].is_number_float());
        EXPECT_EQ(payload.contains("error"), c.error.has_value());
        if (c.error) {
            EXPECT_EQ(payload["error"], *c.error);
        }
        bool found = false;
        for (const auto& entry : log->Entries()) found = found || entry.message.starts_with(c.line);
        EXPECT_TRUE(found) << c.line;
    }
}

TEST_F(GameServerTest, TokenIsEmptyUntilStoredAndInvalidateDeletesIt) {
    Logger::SetLogLevel(LogLevel::Info);
    EXPECT_EQ(server.Token(), "");
    settings->SetString(GameServer::TokenPrefsKey, "t-1");
    EXPECT_EQ(server.Token(), "t-1");
    server.InvalidateToken();
    EXPECT_FALSE(settings->HasKey(GameServer::TokenPrefsKey));
    EXPECT_EQ(Lines().back(), "[SVDSDK][GameServer] - Token invalidated");
}

TEST_F(GameServerTest, ForceUpdateMarkerLapsesWithTheVersion) {
    server.ApplicationVersion = "1.2.0";
    EXPECT_FALSE(server.ShowForceUpdatePopup());
    server.SetShowForceUpdatePopup(true);
    EXPECT_TRUE(server.ShowForceUpdatePopup());
    server.ApplicationVersion = "1.3.0";
    EXPECT_FALSE(server.ShowForceUpdatePopup());
    server.SetShowForceUpdatePopup(false);
    server.ApplicationVersion = ""; // an unknown version never matches the cleared marker
    EXPECT_FALSE(server.ShowForceUpdatePopup());
}

TEST_F(GameServerTest, ComputeSignatureNeedsTheConfiguredKey) {
    EXPECT_THROW(server.ComputeSignature("x"), Engine::InvalidOperationError);
    server.Init(Config(fake.BaseUrl()), GameServerHooks{nullptr, nullptr, &web});
    // HMAC-SHA256("key", "The quick brown fox jumps over the lazy dog").
    EXPECT_EQ(server.ComputeSignature("The quick brown fox jumps over the lazy dog"),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

using GameServerIdsTest = Testing::LoggerTest;

TEST_F(GameServerIdsTest, InstallAndExternalIdsAreDistinctGuidsThatSurviveReopening) {
    Testing::TempFolder folder;
    const auto path = folder.path / "settings.db";
    std::string installId;
    std::string externalId;
    {
        auto store = Engine::SqliteSettingsStore::Open(path);
        GameServer server{*store};
        installId = server.InstallId();
        externalId = server.ExternalId();
        EXPECT_EQ(server.InstallId(), installId);
    }
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(installId, guid)) << installId;
    EXPECT_TRUE(std::regex_match(externalId, guid)) << externalId;
    EXPECT_NE(installId, externalId);

    auto reopened = Engine::SqliteSettingsStore::Open(path);
    GameServer again{*reopened};
    EXPECT_EQ(again.InstallId(), installId);
    EXPECT_EQ(again.ExternalId(), externalId);
}

} // namespace
} // namespace SolVendar::GameServer
