/*
 * Runs the client's Init and operations against the fake service and judges them by the requests
 * that arrive, their order and the log. The first group shows which calls wait for the init or
 * campaigns call, which answer from stored files meanwhile and which are not gated. The second
 * covers retries, logging, an unsupported platform, use before Init and unusable configurations.
 * Scripted answers are used up first, one per request, after which the fake answers normally; time
 * is virtual, so waiting means running frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/liveops/AppLink/IAppLinkInvoker.h"
#include "packages/liveops/DataCaching/FileDataCache.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/RequestHandling/IRequestHandler.h"
#include "packages/liveops/Shop/ShopCache.h"
#include "packages/liveops/User/LiveOpsUser.h"
#include "tests/packages/liveops/LiveOps/LiveOpsClientTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using Json = Engine::Json;
using Fakes::Answer;

// Gives `count` replies with status 500. A script of 3 makes three attempts fail and lets the
// fourth get the fake's normal answer.
std::vector<Answer> Failures(int count) {
    std::vector<Answer> answers;
    for (int i = 0; i < count; ++i) answers.push_back(Answer::Reply(500, "{}"));
    return answers;
}

// The request log through the real Init, in order.
struct RequestOrderTest : LiveOpsClientTest {
    Engine::Task<bool> Start() { return client->Init("install-1", nullptr, nullptr); }
    // Writes the events file at the path the client reads its cache from, so it has to run before
    // the load under test. An id of 7 is stored as one event whose event_id is 7.
    void CacheEvents(int id) {
        FileDataCache<std::optional<EventsCurrentResponse>>(logger, folder.path / "LiveOps" / "v2" / "eventsX.json")
            .CacheData(JSON::Deserialize<EventsCurrentResponse>(R"({"events":[{"event_id":)" + std::to_string(id) + "}]}"));
    }
};

TEST_F(RequestOrderTest, WithoutStoredTriggersOnlyTheInitCallGoesOut) {
    Engine::Task<bool> started = Start();
    EXPECT_FALSE(started.IsCompleted()) << "the token is busy until the init answer was distributed";
    EXPECT_TRUE(Run(started));
    // Extra frames after the start give an unwanted second request the chance to show up before
    // the paths are compared.
    Frames(20);
    EXPECT_EQ(Paths(), std::vector<std::string>{"/api/v2/init"});
    const Json body = Json::parse(fake.Http().Requests("/api/v2/init").at(0).body);
    EXPECT_EQ(body["install_id"], "install-1");
    EXPECT_EQ(body["app_id"], "app-1");
    EXPECT_EQ(body["platform"], "android");
}

TEST_F(RequestOrderTest, TriggersStoredByTheLastRunGoOutInOneCallAfterTheInitAnswer) {
    {
        // Plays the previous run: the triggers are queued through the same settings and folder,
        // and the block ends this user before the client makes its own.
        LiveOpsUser previous(logger, *settings, folder.path);
        previous.AddTrigger("creative_load", Json::object());
        previous.AddTrigger("creative_load_2", Json::object());
    }
    // Holding the answer back opens a window in which a campaigns call sent too early would be
    // counted.
    fake.Http().Script("POST", "/api/v2/init", Answer::Reply(200, R"({"events":[]})").After(200ms));
    Engine::Task<bool> started = Start();
    Frames(30);
    EXPECT_EQ(Count("/api/v1/campaigns"), 0u) << "the campaigns call waits for the init answer";
    Run(started);
    // The wait is bounded, so a delivery that never happens fails the checks below and does not
    // hang the test.
    for (int i = 0; i < 500 && fake.Triggers("install-1").size() < 2; ++i) Frames(1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/v2/init", "/api/v1/campaigns"}));
    std::vector<std::string> keys;
    const Json body = Json::parse(fake.Http().Requests("/api/v1/campaigns").at(0).body);
    for (const auto& trigger : body["triggers"]) keys.push_back(trigger["key"].get<std::string>());
    EXPECT_EQ(keys, (std::vector<std::string>{"creative_load", "creative_load_2"}));
    // The fake records the triggers when the request arrives, but the client can clear its queue
    // only once the answer is back, hence a second wait.
    for (int i = 0; i < 50 && !client->LiveOpsUser()->TriggerQueue().empty(); ++i) Frames(1);
    EXPECT_TRUE(client->LiveOpsUser()->TriggerQueue().empty()) << "delivered triggers leave the queue";
}

TEST_F(RequestOrderTest, AfterInitTheCatalogueWaitsForARunningCampaignsCall) {
    Run(Start());
    // The delayed campaigns answer is still outstanding when the shop is asked for, so the
    // catalogue request has to queue behind it.
    fake.Http().Script("POST", "/api/v1/campaigns", Answer::Reply(200, R"({"creatives":[]})").After(300ms));
    const std::optional<TriggerRequest> sent = client->Trigger("creative_load");
    ASSERT_TRUE(sent.has_value());
    Engine::Task<ShopResult> shop = client->LoadShopAsync();
    Frames(40);
    EXPECT_EQ(Count("/api/v1/catalog"), 0u);
    Run(shop);
    EXPECT_TRUE(Run(sent->Task()));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/v2/init", "/api/v1/campaigns", "/api/v1/catalog"}));
}

TEST_F(RequestOrderTest, TheCatalogueDuringTheInitCallIsTheStoredOneWithoutARequest) {
    ShopCache(logger, folder.path).CacheShop(std::make_shared<Shop>(JSON::Deserialize<Shop>(R"({"sections":{}})")));
    // The service has a catalogue too, so a request would have succeeded; the false
    // RequestWasSuccessful below therefore shows that the shop came from the stored file.
    fake.LoadWorld(Json::parse(R"({"catalog":{"sections":{}}})"));
    fake.Http().Script("POST", "/api/v2/init", Answer::Reply(200, R"({"events":[]})").After(300ms));
    Engine::Task<bool> started = Start();
    const ShopResult during = Run(client->LoadShopAsync());
    EXPECT_NE(during.Shop, nullptr);
    EXPECT_FALSE(during.RequestWasSuccessful);
    Run(started);
    // Checked after init has ended, to show that the early load was answered from the file for
    // good and was not merely postponed.
    EXPECT_EQ(Count("/api/v1/catalog"), 0u);

    const ShopResult after = Run(client->LoadShopAsync());
    EXPECT_TRUE(after.RequestWasSuccessful);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/v2/init", "/api/v1/catalog"}));
}

TEST_F(RequestOrderTest, EventsDuringAFailingInitComeFromTheCacheAtOnce) {
    CacheEvents(7);
    // Five failures keep the init call retrying for the length of the test, so the events can only
    // come from the file written above.
    fake.Http().Script("POST", "/api/v2/init", Failures(5));
    Engine::Task<bool> started = Start();
    const auto events = Run(client->LoadEvents());
    ASSERT_TRUE(events && events->Events);
    EXPECT_EQ(events->Events->at(0).Id, 7);
    EXPECT_FALSE(started.IsCompleted());
    EXPECT_EQ(Count("/api/v2/events/current"), 0u);
}

TEST_F(RequestOrderTest, ChestsAreNeverGatedByTheInitCall) {
    fake.Http().Script("POST", "/api/v2/init", Failures(5));
    Engine::Task<bool> started = Start();
    // Only the init path is scripted to fail. The chest request gets a normal answer while init is
    // still unfinished, which it could not if it waited for the same token.
    const auto opened = Run(client->OpenChestAsync({{"jwt-a", 1}}, false));
    EXPECT_NE(opened, nullptr);
    EXPECT_FALSE(started.IsCompleted()) << "the init call is still retrying";
    EXPECT_EQ(fake.OpenedChests(), std::vector<std::string>{"jwt-a"});
}

struct OperationsTest : LiveOpsClientTest {
    // The init answer distributed, when the test starts with it.
    void Start() { started = client->Init("install-1", nullptr, nullptr); }
    // Start only stores the task and runs no frames, so init is still under way when a test makes
    // its first call.
    std::optional<Engine::Task<bool>> started;
};

TEST_F(OperationsTest, APiggyBankCallWithoutAPiggyBankGivesNoCreatives) {
    fake.LoadWorld(Json::parse(R"({"piggy_bank":null})"));
    Start();
    EXPECT_TRUE(Run(client->LoadPiggyBankCreativesAsync()).empty());
    // Nothing waited for init explicitly, so this order also shows that the piggy bank call let
    // the init request go first.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/api/v2/init", "/api/v1/piggy_banks/current"}));
}

TEST_F(OperationsTest, OpeningChestsOnceOrUntilTheServiceAnswers) {
    Start();
    // With the last argument false a single failure is final: one request and a null result.
    fake.Http().Script("POST", "/api/v2/events/open_chests", Answer::Reply(500, "{}"));
    EXPECT_EQ(Run(client->OpenChestAsync({{"jwt-a", 1}}, false)), nullptr);
    EXPECT_EQ(Count("/api/v2/events/open_chests"), 1u);

    // Forgets the request of the first part, so that the three counted below belong to the
    // repeated call alone.
    fake.Http().ClearRequests();
    fake.Http().Script("POST", "/api/v2/events/open_chests", Failures(2));
    const auto started = clock->Monotonic();
    EXPECT_NE(Run(client->OpenChestAsync({{"jwt-b", 2}}, true)), nullptr);
    // Two failures mean two pauses before the third attempt succeeds, so at least 2 x 1000 ms pass
    // on the virtual clock.
    EXPECT_GE(clock->Monotonic() - started, 2000ms) << "one second between attempts";
    const auto requests = fake.Http().Requests("/api/v2/events/open_chests");
    ASSERT_EQ(requests.size(), 3u);
    // A retry has to carry the same chest and time as the first attempt: {"jwt-b", 2} becomes
    // chest_jwt "jwt-b" and earned_at 2.
    for (const auto& request : requests)
        EXPECT_EQ(Json::parse(request.body)["chests"], Json::parse(R"([{"chest_jwt":"jwt-b","earned_at":2}])"));
}

TEST_F(OperationsTest, DebugLogsBeforeInitMakeTheLoggerOnAndAfterSwitchIt) {
    EXPECT_FALSE(client->DebugLogsEnabled());
    // Set before Init, so the client has to remember the flag and apply it to the logger that Init
    // sets up.
    client->SetDebugLogsEnabled(true);
    Start();
    ASSERT_NE(client->Logger(), nullptr);
    EXPECT_TRUE(client->Logger()->Enabled());

    client->SetDebugLogsEnabled(false);
    EXPECT_FALSE(client->Logger()->Enabled());
    client->SetDebugLogsEnabled(true);
    EXPECT_TRUE(client->Logger()->Enabled());
    client->SetUserId("account-9");
    client->SetAttribute("session_count", 3);
    EXPECT_TRUE(Logged("[SVDLiveOps] UserId \"account-9\""));
    EXPECT_TRUE(Logged("[SVDLiveOps] Attribute \"session_count\" -> 3"));
}

TEST_F(OperationsTest, ThePlatformOtherStartsNothingAndLetsTheGatedCallsRun) {
    auto other = std::make_shared<LiveOpsClient>(std::make_shared<FixedProxy>(), Platform::Other);
    Engine::Task<> started = other->Init("install-1");
    EXPECT_TRUE(started.IsCompleted());
    EXPECT_FALSE(started.IsFaulted());
    // Run would not finish if the shop call kept waiting for an init request that this platform
    // never sends.
    Run(other->LoadShopAsync());
    EXPECT_EQ(Count("/api/v2/init"), 0u);
    EXPECT_TRUE(Logged("Current build platform (Other) is not supported"));
}

TEST_F(OperationsTest, BeforeInitEachOperationLogsAndGivesItsEmptyResult) {
    EXPECT_EQ(client->Shop(), nullptr);
    // Each entry returns true when the operation gave its empty result; the two setters return
    // nothing, so for them only the log counts. Tasks must be complete already, as no frames are
    // run.
    const std::vector<std::pair<const char*, std::function<bool()>>> cases{
        {"SetUserId", [&] { client->SetUserId("a"); return true; }},
        {"SetAttribute", [&] { client->SetAttribute("k", 1); return true; }},
        {"Trigger", [&] { return !client->Trigger("creative_load").has_value(); }},
        {"LoadEvents", [&] { auto t = client->LoadEvents(); return t.IsCompleted() && t.Result() == nullptr; }},
        {"OpenChestAsync", [&] { auto t = client->OpenChestAsync({{"jwt", 1}}, true); return t.IsCompleted() && t.Result() == nullptr; }},
        {"LoadPiggyBankCreativesAsync", [&] { auto t = client->LoadPiggyBankCreativesAsync(); return t.IsCompleted() && t.Result().empty(); }},
        {"LoadShopAsync", [&] { auto t = client->LoadShopAsync(); return t.IsCompleted() && !t.Result().Shop && !t.Result().RequestWasSuccessful; }},
        {"Creatives", [&] { return client->Creatives().empty(); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        // Clearing per case ties the single error counted below to this operation and not to an
        // earlier one.
        log->Clear();
        EXPECT_TRUE(call());
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(Logged(LiveOpsClient::NotInitialisedLine));
    }
    EXPECT_TRUE(fake.Http().Requests().empty());
}

TEST_F(OperationsTest, AnUnusableConfigurationEndsInitBeforeAnyRequest) {
    struct Case {
        const char* name;
        const char* config;
    };
    // The fixed proxy asks for Staging, so the valid production address in the first case must not
    // be used as a substitute.
    for (const Case& c : {Case{"no staging address", R"({"productionSettings":{"ServerUrl":"https://liveops.invalid"},"stagingSettings":null})"},
                          Case{"an empty staging address", R"({"stagingSettings":{"ServerUrl":""}})"},
                          Case{"no JSON object", "[1, 2"}}) {
        SCOPED_TRACE(c.name);
        // Replaces the fixture's configuration for this pass only, and is in place before the
        // client is made.
        Engine::ScopedResourceCatalogue inner{{{"SVDLiveOpsConfig", c.config}}};
        auto fresh = std::make_shared<LiveOpsClient>(std::make_shared<FixedProxy>());
        // The two overloads report the same failure differently: the three-argument one throws
        // from the call itself, the one-argument one returns a faulted task.
        EXPECT_THROW((void)fresh->Init("install-1", nullptr, nullptr), Engine::Error);
        EXPECT_FALSE(fresh->Initialised());
        Engine::Task<> gameStart = fresh->Init("install-1");
        EXPECT_TRUE(gameStart.IsFaulted()) << "the game's start ends with the error";
    }
    Frames(5);
    EXPECT_TRUE(fake.Http().Requests().empty());
}

TEST_F(OperationsTest, TheGameStartEndsAtTheFirstFailedAttempt) {
    fake.Http().Script("POST", "/api/v2/init", Failures(3));
    Engine::Task<> started = client->Init("install-1");
    for (int i = 0; i < 2000 && !started.IsCompleted(); ++i) Frames(1);
    ASSERT_TRUE(started.IsFaulted());
    // The first 500 reaches the game as an IoError, although the handler keeps trying in the
    // background.
    EXPECT_THROW(std::rethrow_exception(started.Exception()), Engine::IoError);
    EXPECT_FALSE(client->InitializationRequestHandler()->RequestToken()->Free()) << "the init call goes on retrying";

    // The token's task ends when the init call finally succeeds: three scripted failures and one
    // normal answer make the four requests counted below.
    Run(client->InitializationRequestHandler()->RequestToken()->Task());
    EXPECT_EQ(Count("/api/v2/init"), 4u);
}

TEST_F(OperationsTest, AnAppLinkIsLoggedAndPassedOn) {
    client->SetDebugLogsEnabled(true);
    Start();
    std::vector<std::string> links;
    auto connection = client->AppLinkInvoked.Connect([&](LiveOpsClient&, const std::string& link) { links.push_back(link); });
    // No frames run between the invocation and the check, so the handler has to be called before
    // Invoke returns.
    client->AppLinkInvoker()->Invoke("game://shop");
    EXPECT_EQ(links, std::vector<std::string>{"game://shop"});
    EXPECT_TRUE(Logged("[SVDLiveOps][AppLink] app_link invoked \"game://shop\""));
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
