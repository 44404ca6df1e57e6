/*
 * Runs the client's init loop against the fake server in virtual time, checking which route an
 * attempt takes, when it is repeated, when a run gives up and what a success hands on. The stored
 * token decides the route: without one an attempt posts to /install_init and a success stores the
 * answer's token, with one it posts to /init. Attempts that get as far as an outcome log an
 * analytics event, and the tests use its virtual time to measure the gaps. Scripted answers are
 * used up in order, after which the fake's own route answers, so a scripted failure is followed by
 * a success.
 */
#include <gtest/gtest.h>

#include "packages/platform/GameServer/ErrorCodes.h"
#include "tests/packages/platform/GameServer/GameServerTest.h"

namespace SolVendar::GameServer {

// Body of the call left waiting in the give-up test. It is sent with no ids, since that test looks
// at when the call is released and not at what it consumes.
struct ConsumeRequest : GameServerRequest {
    std::vector<std::int64_t> ids;
};
GAME_SERVER_REQUEST_FIELDS(ConsumeRequest, (ids, "user_reward_ids"));

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Fakes::Answer;

// Stands for a section that InitCallResponse has no member for and that callers read by name. The
// defaults are what they get when the section is missing.
struct AssetBundleConfig {
    std::string url;
    int version = 0;
};
HEX_JSON_FIELDS(AssetBundleConfig, (url, "url"), (version, "version"));

// Body of a 422 answer. The client's reaction hangs on the code; the message is the same for each
// refusal.
std::string Refusal(std::int64_t code) { return Engine::DumpJson(Engine::Json{{"code", code}, {"message", "no"}}); }

struct InitCallTest : GameServerTest {
    // The version is set before any Init, so it is in the first request body and a force-update
    // marker has a version to be tied to.
    InitCallTest() {
        server.ApplicationVersion = "1.2.0";
        failedConnection = server.InitCallFailed.Connect([this](std::int64_t code) { failures.push_back(code); });
    }
    void Start() { InitAgainstFake(); }
    // Waiting steps frames, so virtual time moves on as well and a pending retry comes due while
    // this waits.
    bool Initialised() { return Until([&] { return server.InitCallTask().IsCompleted(); }); }
    // The events of one name, in order.
    std::vector<LoggedEvent> Named(const std::string& name) const {
        std::vector<LoggedEvent> found;
        for (const auto& logged : events)
            if (logged.event.name == name) found.push_back(logged);
        return found;
    }
    // Matches the whole message; HasLineStarting is for lines that end in text from the server or
    // the parser.
    bool HasLine(const std::string& text) {
        for (const auto& entry : log->Entries())
            if (entry.message == text) return true;
        return false;
    }

    bool HasLineStarting(const std::string& text) {
        for (const auto& entry : log->Entries())
            if (entry.message.starts_with(text)) return true;
        return false;
    }

    std::vector<std::int64_t> failures;
    // Declared after failures, so it is destroyed before the list its handler appends to.
    Engine::Connection failedConnection;
};

TEST_F(InitCallTest, FreshInstallationGetsItsTokenAndTheNextStartSendsIt) {
    Start();
    ASSERT_TRUE(Initialised());
    const auto install = fake.Http().Requests("/api/v4/install_init");
    ASSERT_EQ(install.size(), 1u);
    const Engine::Json body = Engine::Json::parse(install[0].body);
    // A missing token is left out of the body altogether, unlike idfa below, which is present with
    // the value null.
    EXPECT_FALSE(body.contains("token"));
    EXPECT_EQ(body["app_id"], kGuid);
    EXPECT_EQ(body["install_id"], server.InstallId());
    EXPECT_EQ(body["external_id"], server.ExternalId());
    EXPECT_EQ(body["app_version"], "1.2.0");
    EXPECT_EQ(body["build_variant"], "default");
    EXPECT_TRUE(body["idfa"].is_null()); // a member without a value goes out as null
    const std::string token = server.Token();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(fake.IssuedTokens().back(), token);

    // The next start of the installation.
    owned.reset();
    // The first client is destroyed beforehand, so only one loop is posting. The new one shares
    // nothing with it but the stored settings, where it finds the token and therefore goes to
    // /init.
    TestGameServer next{*settings};
    next.Init(Config(fake.BaseUrl()), GameServerHooks{nullptr, nullptr, &web, {}});
    ASSERT_TRUE(Until([&] { return next.InitCallTask().IsCompleted(); }));
    const auto init = fake.Http().Requests("/api/v4/init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(Engine::Json::parse(init[0].body)["token"], token);
    // The first start's remote settings were saved: that event reaches the analytics facade too.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Install_Init_Call_Completed", "RemoteConfigSaved", "Init_Call_Completed"}));
    EXPECT_EQ(next.Token(), token);
}

// Every body and the install-init answer carry the token: at the Verbose level no line
// holds it, nor the "slack_config" token.
TEST_F(InitCallTest, VerboseLogsHoldNoToken) {
    Logger::SetLogLevel(LogLevel::Verbose);
    Start();
    ASSERT_TRUE(Initialised());
    // The second attempt carries the stored token in its request body, so the logging of both
    // routes is exercised.
    server.ForceReinit();
    ASSERT_TRUE(Until([&] { return Posts("/api/v4/init") == 1u && server.InitCallTask().IsCompleted(); }));
    const std::string token = server.Token();
    ASSERT_FALSE(token.empty());
    // Without this check an empty log would let the loop below pass without testing anything.
    ASSERT_FALSE(log->Entries().empty());
    for (const auto& entry : log->Entries()) {
        EXPECT_EQ(entry.message.find(token), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("fake-slack-token"), std::string::npos) << entry.message;
    }
}

TEST_F(InitCallTest, ReinitKeepsTheStoredToken) {
    Start();
    ASSERT_TRUE(Initialised());
    const std::string token = server.Token();
    auto answer = Fakes::FakeGameServer::DefaultInitAnswer();
    // Only an install answer may set the token. This one comes from /init, so its token has to be
    // ignored.
    answer["token"] = "a-new-token";
    fake.Http().Script("POST", "/api/v4/init", Answer::Reply(200, Engine::DumpJson(answer)));
    server.ForceReinit();
    // The task alone is not enough to wait for: it may still hold the first success when the wait
    // begins. The event count shows that the second attempt has ended.
    ASSERT_TRUE(Until([&] { return Named("Init_Call_Completed").size() == 1u && server.InitCallTask().IsCompleted(); }));
    EXPECT_EQ(server.Token(), token);
}

TEST_F(InitCallTest, ServerErrorIsRetriedTenSecondsLater) {
    fake.Http().Script("POST", "/api/v4/install_init", Answer::Reply(503, "down"));
    Start();
    ASSERT_TRUE(Until([&] { return events.size() == 1u; }));
    // Half a second short of the retry delay, so the count must still be one.
    Advance(9500ms);
    EXPECT_EQ(Posts("/api/v4/install_init"), 1u);
    ASSERT_TRUE(Initialised());
    const auto attempts = Named("Install_Init_Call_Completed");
    ASSERT_EQ(attempts.size(), 2u);
    // The payload's "count" numbers the attempts, and failed ones are counted too: the 503 is 1
    // and the success after it is 2.
    EXPECT_EQ((*attempts[0].event.payload)["count"], 1);
    EXPECT_EQ((*attempts[0].event.payload)["http_code"], 503);
    EXPECT_EQ((*attempts[1].event.payload)["count"], 2);
    EXPECT_EQ((*attempts[1].event.payload)["http_code"], 200);
    const double gap = (attempts[1].at - attempts[0].at).TotalSeconds();
    // The lower bound is the retry delay; the upper one allows a second for the loop to notice
    // that it is due and for the answer to arrive.
    EXPECT_GE(gap, 10.0);
    EXPECT_LT(gap, 11.0);
}

// A 200 whose body is JSON but no init response is a failed attempt, not a success with
// defaults: nothing is handed on, no token is stored, and the next attempt comes 10 s later.
struct MalformedInitAnswerTest : InitCallTest, ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedInitAnswerTest, FailsTheAttemptAndIsRetriedTenSecondsLater) {
    std::vector<InitCallResponse> successes;
    const Engine::Connection completed =
        server.InitCallCompleted.Connect([&](const InitCallResponse& response) { successes.push_back(response); });
    fake.Http().Script("POST", "/api/v4/install_init", Answer::Reply(200, GetParam()));
    Start();
    // A failed attempt logs its event as well, so the first event marks the end of the malformed
    // answer's attempt.
    ASSERT_TRUE(Until([&] { return events.size() == 1u; }));
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(server.InitCallTask().IsCompleted());
    EXPECT_TRUE(server.Token().empty());
    EXPECT_TRUE(HasLineStarting("[SVDSDK][Http] Failed to deserialize response"));
    Advance(9500ms);
    EXPECT_EQ(Posts("/api/v4/install_init"), 1u);
    ASSERT_TRUE(Initialised());
    const auto attempts = Named("Install_Init_Call_Completed");
    ASSERT_EQ(attempts.size(), 2u);
    // The event reports the HTTP status as received. A 200 here does not mean that the init call
    // succeeded.
    EXPECT_EQ((*attempts[0].event.payload)["http_code"], 200);
    EXPECT_GE((attempts[1].at - attempts[0].at).TotalSeconds(), 10.0);
    EXPECT_EQ(successes.size(), 1u);
}

// The bodies run from a wrong type at the top level, such as null or a number, to a wrong type at
// a single nested key, such as a string for "gdpr". One bad member is enough to fail the whole
// answer.
INSTANTIATE_TEST_SUITE_P(Bodies, MalformedInitAnswerTest,
                         ::testing::Values("null", "[]", "5", R"("text")", R"({"settings":[1,2]})", R"({"configs":"x"})",
                                           R"({"configs":{"rate_us_configuration":"x"}})",
                                           R"({"configs":{"rate_us_configuration":{"url":3}}})", R"({"token":7})",
                                           R"({"data_regulations":{"gdpr":"yes"}})", R"({"account":[]})"));

// Missing keys and unknown keys are no fault: an answer of only a custom section succeeds.
TEST_F(InitCallTest, AnOkAnswerWithOnlyUnknownKeysIsASuccess) {
    // A null "settings" counts as absent and not as a wrong type, whereas an array in its place
    // fails the attempt in the test above.
    fake.Http().Script("POST", "/api/v4/install_init", Answer::Reply(200, R"({"asset_bundle_config":{"url":"u"},"settings":null})"));
    Start();
    ASSERT_TRUE(Initialised());
    EXPECT_EQ(Posts("/api/v4/install_init"), 1u);
    EXPECT_FALSE(server.InitCallTask().Result().Settings.has_value());
}

TEST_F(InitCallTest, InvalidTokenIsDroppedAndTheNextAttemptInstallsAgain) {
    // With a token stored, the first attempt goes to /init, where the fake refuses it because it
    // never issued that token.
    settings->SetString(GameServer::TokenPrefsKey, "forgotten-by-the-server");
    Start();
    ASSERT_TRUE(Until([&] { return events.size() == 1u; }));
    EXPECT_EQ((*events[0].event.payload)["error"], ErrorCodes::InvalidToken);
    EXPECT_EQ(server.Token(), "");
    EXPECT_TRUE(HasLineStarting("[SVDSDK][GameServer] /api/init failed. Code 2020 \""));
    // Dropping the token does not bring the next attempt forward: it waits the usual ten seconds
    // and only then installs afresh.
    Advance(9500ms);
    EXPECT_EQ(Posts("/api/v4/install_init"), 0u);
    ASSERT_TRUE(Initialised());
    EXPECT_EQ(Posts("/api/v4/install_init"), 1u);
    EXPECT_FALSE(server.Token().empty());
}

// Refusals that end the run: the third 422 of a run whatever its code, and 3001 at once.
TEST_F(InitCallTest, RefusalsThatGiveUp) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> codes; // the 422 answers of install_init, in order
        std::int64_t failedWith;
        bool giveUpLine;
        bool forceUpdate;
    };
    // The last row fixes which rule wins. A 3001 that is also the third refusal ends the run as a
    // give-up, with the log line and without the force-update marker, while a 3001 on the first
    // attempt sets the marker and logs no such line.
    const std::vector<Case> cases = {
        {"three times 2000", {2000, 2000, 2000}, 2000, true, false},
        {"3001 at once", {3001}, 3001, false, true},
        {"3002 at once", {3002}, 3002, false, false},
        {"two of 7, then 3001", {7, 7, 3001}, 3001, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From here the fixture's server reference points to a destroyed client, so the rest of
        // the loop must go through owned.
        owned.reset();
        owned = std::make_unique<TestGameServer>(*settings);
        owned->ApplicationVersion = "1.2.0";
        auto connection = owned->InitCallFailed.Connect([this](std::int64_t code) { failures.push_back(code); });
        failures.clear();
        events.clear();
        log->Clear();
        // The rows share one settings store. Emptying it means that each starts as a fresh
        // installation and posts to /install_init, where the refusals are scripted.
        settings->DeleteAll();
        fake.Http().ClearRequests();
        std::vector<Answer> answers;
        for (std::int64_t code : c.codes) answers.push_back(Answer::Reply(422, Refusal(code)));
        fake.Http().Script("POST", "/api/v4/install_init", answers);
        owned->Init(Config(fake.BaseUrl()), GameServerHooks{nullptr, nullptr, &web, {}});
        ASSERT_TRUE(Until([&] {
            // Each poll passes a virtual second, so the delays between refusals cost little of the
            // real time that Until allows.
            Advance(1s);
            return !failures.empty();
        }));
        EXPECT_EQ(failures, std::vector<std::int64_t>{c.failedWith});
        EXPECT_EQ(HasLine("[SVDSDK][GameServer] /api/init failed for more than three times. No more retries"), c.giveUpLine);
        EXPECT_EQ(owned->ShowForceUpdatePopup(), c.forceUpdate);
        // Thirty times the retry delay: a run that had merely been postponed would have posted
        // again by then.
        Advance(300s);
        EXPECT_EQ(Posts("/api/v4/install_init"), c.codes.size()); // no further attempt
        // Giving up leaves the task pending instead of failing it, so calls that wait for it keep
        // waiting until a later run succeeds.
        EXPECT_FALSE(owned->InitCallTask().IsCompleted());
    }
}

TEST_F(InitCallTest, ForceUpdateIsClearedByALaterSuccessAndCallsWaitingAcrossAGiveUpAreReleased) {
    fake.Http().Script("POST", "/api/v4/install_init", Answer::Reply(422, Refusal(ErrorCodes::UpdateRequired)));
    Start();
    // Made while the first attempt is still open, so it waits for the init call and lives through
    // the refusal.
    auto call = server.Call<ConsumeRequest, GameServerEmptyResponse>("/rewards/consume", ConsumeRequest{});
    ASSERT_TRUE(Until([&] { return !failures.empty(); }));
    EXPECT_TRUE(server.ShowForceUpdatePopup());
    Advance(5s);
    EXPECT_FALSE(call.IsCompleted());

    // Starts a new run after the give-up. The scripted refusal is used up, so the fake's normal
    // answer completes the init call and lets the waiting call go out.
    server.ForceReinit();
    const auto envelope = Run(std::move(call));
    EXPECT_TRUE(envelope.IsSuccessful());
    EXPECT_FALSE(server.ShowForceUpdatePopup());
    // The waiting call is posted once, after the success, and not once for each init attempt.
    EXPECT_EQ(fake.Http().Count("/api/v4/rewards/consume"), 1u);
}

TEST_F(InitCallTest, ResumeReinitsOnlyAfterTheCooldown) {
    struct Case {
        std::chrono::seconds away; // from the success to the resume
        bool reinit;
    };
    // The two rows sit on either side of a two-minute cool-down: at 119 s a resume does nothing,
    // at 121 s it causes one re-init.
    for (const Case& c : {Case{119s, false}, Case{121s, true}}) {
        SCOPED_TRACE(c.away.count());
        owned.reset();
        owned = std::make_unique<TestGameServer>(*settings);
        fake.Http().ClearRequests();
        owned->Init(Config(fake.BaseUrl()), GameServerHooks{&Lifecycle(), nullptr, &web, {}});
        ASSERT_TRUE(Until([&] { return owned->InitCallTask().IsCompleted(); }));
        // The second row finds the token stored by the first, so its opening attempt already goes
        // to /init. The count before the resume is 0 in the first row and 1 in the second, and
        // only the difference is compared.
        const std::size_t before = Posts("/api/v4/init");
        // Moves the clock without stepping frames, as for an application that is suspended and
        // runs no loop.
        clock->Advance(c.away);
        events.clear();
        const Engine::DateTime resumedAt = clock->UtcNow();
        // False means resumed. Both rows pass the same 60 seconds yet expect different results, so
        // the cool-down has to be taken from the clock and not from this argument.
        Lifecycle().OnApplicationPauseEvent().Invoke(false, 60.0f);
        Advance(1s);
        EXPECT_TRUE(Until([&] { return owned->InitCallTask().IsCompleted(); }));
        EXPECT_EQ(Posts("/api/v4/init") - before, c.reinit ? 1u : 0u);
        if (c.reinit) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_LT((events[0].at - resumedAt).TotalSeconds(), 1.2); // the next one-second tick
        }
        // Several more ticks pass to show that one resume leads to no second re-init.
        Advance(5s);
        EXPECT_EQ(Posts("/api/v4/init") - before, c.reinit ? 1u : 0u);
    }
}

TEST_F(InitCallTest, RegisteredHandlerRunsAtOnceAfterASuccessAndAfterEachReinit) {
    Start();
    ASSERT_TRUE(Initialised());
    int runs = 0;
    auto connection = server.RegisterInitCallHandler([&](const InitCallResponse&) { ++runs; });
    // No frame has run since the registration, so this first run happens inside
    // RegisterInitCallHandler, with the answer already held.
    EXPECT_EQ(runs, 1);
    server.ForceReinit();
    ASSERT_TRUE(Until([&] { return runs == 2; }));
    server.ForceReinit();
    ASSERT_TRUE(Until([&] { return runs == 3; }));
}

TEST_F(InitCallTest, HangingAnswerTimesOutAndIsRetried) {
    auto client = FakeClient();
    // Keeps the hanging request short. The test relies on Init keeping the client passed to the
    // constructor, since that one carries this limit.
    client->limits.totalTimeout = 200ms;
    TestGameServer timed{*settings, client};
    // The fixture's own client is not used here, and server must not be touched after this.
    owned.reset();
    fake.Http().Script("POST", "/api/v4/install_init", Answer::NeverReply());
    timed.Init(Config(fake.BaseUrl()), GameServerHooks{nullptr, nullptr, &web, {}});
    ASSERT_TRUE(Until([&] { return events.size() == 1u; }));
    // No answer arrived, so there is no status to report and the event carries 0.
    EXPECT_EQ((*events[0].event.payload)["http_code"], 0);
    Advance(10s);
    EXPECT_TRUE(Until([&] { return timed.InitCallTask().IsCompleted(); }));
    EXPECT_EQ(Posts("/api/v4/install_init"), 2u);
}

// Each success hands the answer's settings to the configuration Init was given: applied,
// saved and read back by a restart; an answer without settings changes nothing.
TEST_F(InitCallTest, SuccessHandsTheSettingsToTheRemoteConfiguration) {
    auto answer = Fakes::FakeGameServer::DefaultInitAnswer();
    // Nested sections are read by path: "max" inside "lives" becomes "lives/max" below, and
    // "enabled" inside "debug" is what turns DebugMode on.
    answer["settings"] = {{"debug", {{"enabled", true}}}, {"lives", {{"max", 7}}}};
    fake.SetInitAnswer(answer);
    int updates = 0;
    auto updated = remoteConfig.Updated.Connect([&] { ++updates; });
    EXPECT_FALSE(server.DebugMode());
    Start();
    ASSERT_TRUE(Initialised());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(remoteConfig.GetInt("lives/max"), 7);
    EXPECT_TRUE(server.DebugMode());
    EXPECT_TRUE(remoteConfig.FetchingTask().IsCompleted());
    // Built without any contact with the server, so the 7 can only come from what the first
    // configuration saved in the data folder.
    RemoteConfig::RemoteConfig restarted;
    EXPECT_EQ(restarted.GetInt("lives/max"), 7);

    // From here the answers have no settings at all. Updated must not fire again, and the earlier
    // values must stay instead of being reset to nothing.
    answer.erase("settings");
    fake.SetInitAnswer(answer);
    server.ForceReinit();
    ASSERT_TRUE(Until([&] { return Named("Init_Call_Completed").size() == 1u && server.InitCallTask().IsCompleted(); }));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(remoteConfig.GetInt("lives/max"), 7);
}

// The device facts are waited for while the request is prepared: nothing is sent before they
// come, a re-init asked for meanwhile is absorbed by that attempt, and a client destroyed
// meanwhile is never touched again.
TEST_F(InitCallTest, RequestWaitsForTheDeviceFacts) {
    // Stays pending until the test sets a result, which holds the attempt between its start and
    // its request.
    Engine::TaskCompletionSource<InitCallDeviceFacts> facts;
    server.deviceFacts = [&] { return facts.Task(); };
    Start();
    Frames(20);
    EXPECT_EQ(Posts("/api/v4/install_init"), 0u);
    // Asked for while the attempt is still preparing its request.
    server.ForceReinit();
    InitCallDeviceFacts answer;
    answer.advertisingId = "ad-id";
    answer.setAppId = "set-id";
    answer.installDate = "2024-03-05T22:00:00.0000000Z";
    facts.TrySetResult(answer);
    ASSERT_TRUE(Initialised());
    const Engine::Json body = Engine::Json::parse(fake.Http().Requests("/api/v4/install_init").at(0).body);
    EXPECT_EQ(body["idfa"], "ad-id");
    EXPECT_EQ(body["set_app_id"], "set-id");
    EXPECT_EQ(body["installed_at"], "2024-03-05T22:00:00.0000000Z");
    // Three virtual seconds span several ticks of the loop, so a re-init that was still pending
    // would have been posted to /init by now.
    Advance(3s);
    EXPECT_EQ(Posts("/api/v4/init"), 0u);

    Engine::TaskCompletionSource<InitCallDeviceFacts> late;
    // The store holds a token by now, so a request from this client would go to /init, which is
    // why that route is counted at the end.
    auto gone = std::make_unique<TestGameServer>(*settings);
    gone->deviceFacts = [&] { return late.Task(); };
    gone->Init(Config(fake.BaseUrl()), GameServerHooks{nullptr, nullptr, &web, {}});
    gone.reset();
    // Completing the facts resumes whatever still waits for them, after the client that asked is
    // gone. The frames that follow give such a coroutine the chance to run.
    late.TrySetResult(InitCallDeviceFacts{});
    Frames(5);
    EXPECT_EQ(Posts("/api/v4/init"), 0u);
}

// Needs no fixture: it covers only the mapping between the answer's JSON and the response type.
TEST(InitCallResponseTest, CustomSectionsAndConfigUrls) {
    const Engine::Json answer = Engine::Json::parse(R"({
        "token": "secret-1", "settings": {"a": 1},
        "configs": {"levels": {"url": "https://cdn.example.net/levels.json"}, "gone": null},
        "debug": {"enabled": true, "slack_config": {"token": "secret-2", "channel": "#ops"}},
        "asset_bundle_config": {"url": "https://cdn.example.net/bundles", "version": 3},
        "other": [1, 2]})");
    const auto response = answer.get<InitCallResponse>();
    const auto bundles = response.GetCustomSection<AssetBundleConfig>("asset_bundle_config");
    EXPECT_EQ(bundles.url, "https://cdn.example.net/bundles");
    EXPECT_EQ(bundles.version, 3);
    EXPECT_EQ(response.GetCustomSection<AssetBundleConfig>("missing").version, 0);
    EXPECT_EQ(response.ConfigUrl("levels"), "https://cdn.example.net/levels.json");
    // A null entry, an absent entry and an answer with no "configs" at all give the same result,
    // so callers have a single case to handle.
    EXPECT_EQ(response.ConfigUrl("gone"), std::nullopt);
    EXPECT_EQ(response.ConfigUrl("absent"), std::nullopt);
    EXPECT_EQ(Engine::Json::object().get<InitCallResponse>().ConfigUrl("levels"), std::nullopt);

    // Written (the cache file) and read back: sections kept, no token anywhere.
    const std::string written = Engine::DumpJson(Engine::Json(response));
    // Both tokens in the answer start with "secret-", so one search covers the top-level token and
    // the one nested in "slack_config".
    EXPECT_EQ(written.find("secret-"), std::string::npos) << written;
    const auto back = Engine::Json::parse(written).get<InitCallResponse>();
    EXPECT_EQ(back.customSections, response.customSections);
    // Only the token is dropped from the Slack section; the channel beside it survives the round
    // trip.
    EXPECT_EQ(back.Debug->SlackConfig.Channel, "#ops");
    EXPECT_EQ(back.Settings, response.Settings);
}

} // namespace
} // namespace Testing
} // namespace SolVendar::GameServer
