/*
 * Drives the game server client against the loopback fake and checks what reaches the wire, the
 * settings store, the log and the analytics sink. Tests of plain calls build a client over
 * FakeClient() and complete the init call by hand, so no init traffic is in play; others go
 * through Init and step frames until InitCallTask completes. The clients of a fixture test share
 * one settings store, so a token written there is what the next call sends. The last test needs no
 * runtime and checks the generated ids against a real SQLite file.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/Core/Errors.h"
#include "engine/Storage/Resources.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "packages/platform/GameServer/ErrorCodes.h"
#include "tests/packages/platform/GameServer/GameServerTest.h"

namespace SolVendar::GameServer {

namespace Testing {
namespace {

using namespace std::chrono_literals;

TEST_F(GameServerTest, InitStopsEarlyWithoutAValidConfigurationAndOtherwiseStartsTheLoop) {
    server.Init(Config("http://gs.example.net")); // plain http off loopback: refused
    EXPECT_EQ(server.HttpClient(), nullptr);
    Advance(3s);
    EXPECT_TRUE(fake.Http().Requests().empty());

    // A second client takes over with the ad id event hooked. The remote configuration getter is
    // left empty, and the init call must still complete without it.
    TestGameServer fresh{*settings};
    fresh.Init(Config(fake.BaseUrl()), GameServerHooks{&Lifecycle(), &adIdRefreshed, &web, {}});
    ASSERT_NE(fresh.HttpClient(), nullptr);
    EXPECT_TRUE(Until([&] { return fresh.InitCallTask().IsCompleted(); }));
    EXPECT_EQ(Posts("/api/v4/install_init"), 1u);
    EXPECT_FALSE(fresh.ShouldReinit());
    // Invoke only raises the flag; the request goes out from the loop once frames run. It is
    // posted to /init rather than /install_init because the first answer stored a token.
    adIdRefreshed.Invoke();
    EXPECT_TRUE(fresh.ShouldReinit());
    EXPECT_TRUE(Until([&] { return Posts("/api/v4/init") == 1u; })); // within the next tick
}

// With nullopt, Init reads the "GameServerConfig" resource. The scoped catalogue supplies it as
// JSON, so the configuration also has to survive the trip through ToJson and back.
TEST_F(GameServerTest, InitWithoutConfigurationReadsTheBuiltInOne) {
    Engine::ScopedResourceCatalogue catalogue;
    catalogue.Set("GameServerConfig", Engine::DumpJson(Config(fake.BaseUrl()).ToJson()));
    server.Init(std::nullopt, GameServerHooks{nullptr, nullptr, &web, {}});
    ASSERT_TRUE(server.Config().has_value());
    // No HTTP client was passed to the constructor, so this one was built by Init, and its baseUri
    // tells which configuration was used.
    const auto* client = dynamic_cast<const Engine::EngineHttpClient*>(server.HttpClient().get());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->baseUri, fake.BaseUrl());
    EXPECT_TRUE(Until([&] { return server.InitCallTask().IsCompleted(); }));
}

TEST_F(GameServerTest, CallWaitsForTheInitCallThenPostsWithTheStoredToken) {
    // Hides the fixture's server, which is not initialised in this test. The client passed in
    // gives Call a transport without running Init.
    TestGameServer server{*settings, FakeClient()};
    const std::string token = fake.IssueToken();
    settings->SetString(GameServer::TokenPrefsKey, token);
    fake.AddReward(Engine::Json{{"user_reward_id", 7}});

    auto call = server.Call<UnconsumedRequest, UnconsumedResponse>("/rewards/unconsumed", UnconsumedRequest{});
    // Twenty frames poll the network, so a request sent too early would have time to show up in
    // the fake's count.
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
    // The request was built without a token: the client fills it in from the settings store when
    // it sends, while "kind" keeps its default.
    EXPECT_EQ(body["token"], token);
    EXPECT_EQ(body["kind"], "all");
}

TEST_F(GameServerTest, LoggedCallReportsEachOutcome) {
    Logger::SetLogLevel(LogLevel::Info);
    TestGameServer server{*settings, FakeClient()};
    server.CompleteInitCall();
    struct Case {
        const char* name;
        std::string token;                 // stored before the call
        std::optional<Fakes::Answer> answer; // scripted, else the fake's route
        int httpCode;
        std::optional<std::int64_t> error;
        // Compared as a prefix, so a row can stop before the part it does not fix, such as the
        // server's message after the opening quote.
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
        // The rows share one store. Deleting the key keeps the token of the first row out of the
        // second, whose body then carries an empty token that the fake refuses with 422.
        if (c.token.empty()) {
            server.InvalidateToken();
        } else {
            settings->SetString(GameServer::TokenPrefsKey, c.token);
        }
        if (c.answer) fake.Http().Script("POST", "/api/v4/rewards/unconsumed", *c.answer);
        const auto envelope = Run(server.LoggedCall<UnconsumedRequest, UnconsumedResponse>("/rewards/unconsumed", {}));
        EXPECT_EQ(envelope.httpStatusCode, c.httpCode);
        ASSERT_EQ(events.size(), 1u);
        const Analytics::AnalyticsEvent& event = events[0].event;
        EXPECT_EQ(event.name, "GS_Request_Completed");
        EXPECT_EQ(event.argumentType, "endpoint");
        EXPECT_EQ(event.argumentValue, "/rewards/unconsumed");
        ASSERT_TRUE(event.payload.has_value());
        const Engine::Json& payload = *event.payload;
        EXPECT_EQ(payload["http_code"], c.httpCode);
        EXPECT_TRUE(payload["time"].is_number_float());
        // The key is left out, not sent as null, when the answer held no error code. The bare 500
        // has no "error" in its payload although its log line says "errorData: null".
        EXPECT_EQ(payload.contains("error"), c.error.has_value());
        if (c.error) {
            EXPECT_EQ(payload["error"], *c.error);
        }
        bool found = false;
        for (const auto& entry : log->Entries()) found = found || entry.message.starts_with(c.line);
        EXPECT_TRUE(found) << c.line;
    }
}

// The second read must see a value written straight to the store, so Token() cannot keep its
// earlier empty answer.
TEST_F(GameServerTest, TokenIsEmptyUntilStoredAndInvalidateDeletesIt) {
    Logger::SetLogLevel(LogLevel::Info);
    EXPECT_EQ(server.Token(), "");
    settings->SetString(GameServer::TokenPrefsKey, "t-1");
    EXPECT_EQ(server.Token(), "t-1");
    server.InvalidateToken();
    EXPECT_FALSE(settings->HasKey(GameServer::TokenPrefsKey));
    EXPECT_EQ(Lines().back(), "[SVDSDK][GameServer] - Token invalidated");
}

// The marker counts only for the version it was set under: set at 1.2.0 it shows, and at 1.3.0 it
// is gone without being cleared.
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

// The key comes from the configuration, so signing before Init throws instead of signing with
// nothing. The digest is expected as lower-case hex.
TEST_F(GameServerTest, ComputeSignatureNeedsTheConfiguredKey) {
    EXPECT_THROW(server.ComputeSignature("x"), Engine::InvalidOperationError);
    server.Init(Config(fake.BaseUrl()), GameServerHooks{nullptr, nullptr, &web, {}});
    // HMAC-SHA256("key", "The quick brown fox jumps over the lazy dog").
    EXPECT_EQ(server.ComputeSignature("The quick brown fox jumps over the lazy dog"),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

using GameServerIdsTest = SolVendar::Testing::LoggerTest;

TEST_F(GameServerIdsTest, InstallAndExternalIdsAreDistinctGuidsThatSurviveReopening) {
    SolVendar::Testing::TempFolder folder;
    const auto path = folder.path / "settings.db";
    std::string installId;
    std::string externalId;
    {
        // The inner scope destroys the client and then the store it refers to, so the ids read
        // below can only come from the file.
        auto store = Engine::SqliteSettingsStore::Open(path);
        GameServer server{*store};
        installId = server.InstallId();
        externalId = server.ExternalId();
        EXPECT_EQ(server.InstallId(), installId);
    }
    // The layout of a random UUID: the third group starts with the version digit 4 and the fourth
    // with 8, 9, a or b. Upper-case hex would not match.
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
} // namespace Testing
} // namespace SolVendar::GameServer
