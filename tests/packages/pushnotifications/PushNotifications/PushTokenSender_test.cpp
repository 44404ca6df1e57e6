/*
 * Tests the sender that posts the push token and permission status to the token service. It covers
 * the exact request body, the choice of host by environment, the suppression of repeated pairs and
 * the absence of the token from the log. Sends run in the background, so Settle comes before any
 * count or body is read, and the fake servers record what arrived.
 */
#include "packages/pushnotifications/PushNotifications/PushTokenSender.h"

#include <algorithm>

#include "engine/Device/Device.h"
#include "tests/packages/pushnotifications/PushTest.h"

namespace SolVendar::PushNotifications::Testing {
namespace {

using Status = PermissionStatus;

struct PushTokenSenderTest : PushTest {
    // Initialised after the PushTest constructor has set the hosts and destroyed before its
    // destructor runs, so the sender lives entirely within the prepared environment.
    PushTokenSender sender{Services()};
};

TEST_F(PushTokenSenderTest, TheBodyHoldsSixMembersInOrderUnsigned) {
    sender.Init();
    sender.SendPushToken("tok-1", Status::Authorized);
    sender.SendPushToken(std::nullopt, Status::Denied);
    Settle();
    const auto requests = server.Http().Requests(SubmitPath);
    // An assertion that stops the test, since the search and the choice of the other request below
    // rely on exactly two entries.
    ASSERT_EQ(requests.size(), 2u);
    const std::string os = Engine::Device::OperatingSystem();
    // The two sends are not awaited, so they may reach the server in either order.
    const auto token = std::find_if(requests.begin(), requests.end(), [](const auto& r) { return r.body.find("\"tok-1\"") != std::string::npos; });
    ASSERT_NE(token, requests.end());
    // Compared as text, so member order and spacing count. The operating system differs between
    // machines and is inserted through Json dump, which adds the quotes and escapes it the same
    // way.
    EXPECT_EQ(token->body, R"({"app_id":"app-1","install_id":"install-1","push_token":"tok-1","permission_level":"Authorized","os":)" +
                               Engine::Json(os).dump() + R"(,"build_variant":"default"})");
    const auto other = token == requests.begin() ? requests.begin() + 1 : requests.begin();
    EXPECT_EQ(other->body, R"({"app_id":"app-1","install_id":"install-1","push_token":null,"permission_level":"Denied","os":)" +
                               Engine::Json(os).dump() + R"(,"build_variant":"default"})");
    for (const auto& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_FALSE(request.HasHeader("Signature"));
    }
}

// Production has its own host; every other environment the staging one.
TEST_F(PushTokenSenderTest, TheHostFollowsTheGameServersEnvironment) {
    production.Start();
    // Replaces the fixture's entry, in which both names lead to the same server and the choice of
    // host could not be seen.
    resources.Set("PushTokenService", Engine::Json{{"productionHost", production.BaseUrl()}, {"stagingHost", server.BaseUrl()}}.dump());
    for (const auto& [env, toProduction] : std::vector<std::pair<GameServer::ServerEnvironment, bool>>{
             {GameServer::ServerEnvironment::Production, true},
             {GameServer::ServerEnvironment::Staging, false},
             {GameServer::ServerEnvironment::Development, false}}) {
        environment = env;
        // Both servers are emptied in each pass, so the counts below belong to one environment
        // only.
        production.Http().ClearRequests();
        server.Http().ClearRequests();
        // A new sender for each environment: a reused one would have kept the pair tok and
        // Authorized and sent nothing in the later passes.
        PushTokenSender one(Services());
        one.Init();
        one.SendPushToken("tok", Status::Authorized);
        Settle();
        EXPECT_EQ(production.Http().Count(SubmitPath), toProduction ? 1u : 0u) << static_cast<int>(env);
        EXPECT_EQ(server.Http().Count(SubmitPath), toProduction ? 0u : 1u) << static_cast<int>(env);
    }
}

// Equal pairs (two nulls too) are sent once; the pair is kept before the send, so a failed
// send is neither retried nor repeated for the same pair.
TEST_F(PushTokenSenderTest, ThePairIsKeptBeforeTheSendAndAFailureIsNotRetried) {
    sender.Init();
    server.Http().Script("POST", SubmitPath, Fakes::Answer::Reply(500, R"({"code": 1, "message": "down"})"));
    sender.SendPushToken("tok-1", Status::Authorized);
    Settle();
    // The same pair after a 500 answer: it is already kept, so no request goes out.
    sender.SendPushToken(std::string("tok-1"), Status::Authorized);
    server.Http().Script("POST", SubmitPath, Fakes::Answer::DropMidReply("{", 40)); // no answer
    // The status is the same but the token differs from tok-1, so this is the second request; the
    // equal call after it is dropped.
    sender.SendPushToken(std::nullopt, Status::Authorized);
    sender.SendPushToken(std::nullopt, Status::Authorized);
    Settle();
    // Moves the fake clock on by 60 seconds, so a delayed retry would have run before the count is
    // read.
    driver.StepFor(60s, 100ms);
    EXPECT_EQ(server.Http().Count(SubmitPath), 2u);
    EXPECT_EQ(sender.CachedPushToken(), std::nullopt);
    EXPECT_EQ(sender.CachedPermissionStatus(), Status::Authorized);
    PushTokenSender fresh(Services()); // a start: the pair begins empty
    fresh.Init();
    // An empty pair equals null with NotDetermined, so even the first call of a new sender is
    // suppressed and the count stays at 2.
    fresh.SendPushToken(std::nullopt, Status::NotDetermined);
    Settle();
    EXPECT_EQ(server.Http().Count(SubmitPath), 2u);
}

// No line of a run holds the token: the sender names it "<redacted>", the client's body lines hide it.
TEST_F(PushTest, NoLogLineHoldsTheDeliveredToken) {
    EarlierRun(Status::Authorized, std::nullopt, IDeviceNotificationCenter::Allowed);
    // Set before the start, so the first token request already succeeds; the start's own null
    // report accounts for the other pair.
    plugin->token = "tok-secret-0123456789";
    Start();
    Settle();
    std::vector<std::string> pairs = Pairs();
    std::sort(pairs.begin(), pairs.end());
    ASSERT_EQ(pairs, (std::vector<std::string>{"null|Authorized", "tok-secret-0123456789|Authorized"}));
    // Looks for the beginning of the token only, so a shortened or partly masked token would be
    // found too.
    for (const auto& entry : log->Entries()) EXPECT_EQ(entry.message.find("tok-secret"), std::string::npos) << entry.message;
    EXPECT_TRUE(Logged("[SVDSDK][PushNotifications] Send push token, token: <redacted>, permission status: Authorized"));
    EXPECT_TRUE(Logged("[SVDSDK][PushNotifications] Send push token, token: null, permission status: Authorized"));
}

} // namespace
} // namespace SolVendar::PushNotifications::Testing
