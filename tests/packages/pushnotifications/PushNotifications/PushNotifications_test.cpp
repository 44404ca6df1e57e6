/*
 * Tests the push service as a whole: what it sends to the token service, what it reports to
 * analytics and which events it raises for the game. Most tests prepare stored state with
 * EarlierRun, start the service, cause a change through the plug-in, the device center or a focus
 * gain, and call Settle before reading Pairs and events. Settle is needed because sends are not
 * awaited and callbacks arrive on later frames. Repeated Start calls keep the settings and the
 * server's request list, so the expected pairs add up over restarts.
 */
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"

#include <algorithm>
#include <stdexcept>

#include "packages/pushnotifications/Android/DummyRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "tests/packages/pushnotifications/PushTest.h"

namespace SolVendar::PushNotifications::Testing {
namespace {

using Status = PermissionStatus;

// Token and permission reports across runs: what each start and each change sends.
TEST_F(PushTest, AFirstStartSendsNothingUntilATokenArrivesOrTheStatusChanges) {
    Start();
    // Checked before any frame runs, so a transfer begun by Init itself would still be open and
    // counted.
    EXPECT_EQ(runtime.Local<Engine::WebClient>().OpenCount(), 0u); // step A10 sent nothing
    Settle();
    EXPECT_TRUE(Pairs().empty());

    plugin->token = "tok-1"; // the next request succeeds
    Engine::NativeMessages::Send("NotificationManagerCallbacksBehaviour", "OnTokenReceived", "tok-1");
    Settle();
    EXPECT_EQ(Pairs(), (std::vector<std::string>{"tok-1|NotDetermined"}));

    Engine::Task<bool> asked = push->AskForPermissionsAsync();
    Settle();
    ASSERT_TRUE(asked.IsCompletedSuccessfully());
    EXPECT_TRUE(asked.Result());
    // The token is unchanged, but the status is part of the compared pair, so the same token goes
    // out again with the new level.
    EXPECT_EQ(Pairs(), (std::vector<std::string>{"tok-1|NotDetermined", "tok-1|Authorized"}));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"PushNotification_Permission_Authorized"});
}

TEST_F(PushTest, AChangeToAuthorizedWithoutATokenSendsANullToken) {
    Start();
    Engine::Task<bool> asked = push->AskForPermissionsAsync();
    Settle();
    // A status change is reported even when there is no token yet; the body then carries a null
    // token.
    EXPECT_EQ(Pairs(), std::vector<std::string>{"null|Authorized"});
    EXPECT_EQ(push->PushToken(), std::nullopt);
}

TEST_F(PushTest, AStartWithAStoredTokenAndAnUnchangedStatusSendsItOnce) {
    // The stored status and the device agree on Authorized, so the start sees no change: it sends
    // the stored token but raises no permission event.
    EarlierRun(Status::Authorized, "tok-stored", IDeviceNotificationCenter::Allowed);
    Start();
    Settle();
    LoseAndGainFocus(); // nothing changed
    Settle();
    EXPECT_EQ(Pairs(), std::vector<std::string>{"tok-stored|Authorized"});
    EXPECT_TRUE(events.empty());
}

// While Denied a new token is kept, not sent; a later start still Denied sends it once.
TEST_F(PushTest, DeniedKeepsTheTokenBackUntilTheNextStart) {
    EarlierRun(Status::Authorized, "tok-old", IDeviceNotificationCenter::Allowed);
    Start();
    Settle();
    DesktopNotificationCenter::SetPermission(IDeviceNotificationCenter::Denied); // in the system settings
    // The focus gain is what makes the service notice the status set above.
    LoseAndGainFocus();
    Settle();
    Engine::NativeMessages::Send("NotificationManagerCallbacksBehaviour", "OnTokenReceived", "tok-new");
    Settle();
    EXPECT_EQ(push->PushToken(), "tok-new");
    // The change to Denied is sent with a null token instead of tok-old, and the arrival of
    // tok-new adds no entry.
    EXPECT_EQ(Pairs(), (std::vector<std::string>{"tok-old|Authorized", "null|Denied"}));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"PushNotification_Permission_Denied"});

    // Denied was already stored by the previous run, so this start finds no change and reports the
    // stored token with that status.
    Start();
    Settle();
    LoseAndGainFocus();
    Settle();
    EXPECT_EQ(Pairs(), (std::vector<std::string>{"tok-old|Authorized", "null|Denied", "tok-new|Denied"}));
}

TEST_F(PushTest, TheSameTokenTwiceIsSentOnce) {
    // With no token stored, the start itself sends null|Authorized, which is why two pairs are
    // expected although only one token arrives.
    EarlierRun(Status::Authorized, std::nullopt, IDeviceNotificationCenter::Allowed);
    Start();
    // Both messages are sent before any frame runs, so the second is handled while the first send
    // may still be in flight.
    for (int i = 0; i < 2; ++i) Engine::NativeMessages::Send("NotificationManagerCallbacksBehaviour", "OnTokenReceived", "tok-1");
    Settle();
    std::vector<std::string> pairs = Pairs(); // two sends in flight may arrive in any order
    std::sort(pairs.begin(), pairs.end());
    EXPECT_EQ(pairs, (std::vector<std::string>{"null|Authorized", "tok-1|Authorized"}));
}

// The permission request over scripted device statuses.
struct ScriptedPermissions final : IPushNotificationsPermissions {
    Status answer = Status::NotDetermined;
    bool fails = false;
    // The co_return makes this a coroutine, so the exception is thrown inside its body and
    // surfaces as a fault of the task that awaits it.
    Engine::Task<Status> RequestPermission() override {
        if (fails) throw std::runtime_error("no dialog");
        co_return answer;
    }
    // The status simply follows the scripted answer; no change event is raised from here.
    Status GetPermissionStatus() const override { return answer; }
    void Init() override {}
};

TEST_F(PushTest, AskingAnswersTrueOnlyForAuthorizedAndARequestFaultFaultsTheTask) {
    auto permissions = std::make_shared<ScriptedPermissions>();
    // Composed by hand from the dummies and never started with Init, so the answer depends on the
    // scripted permissions alone.
    PushNotifications service(permissions, std::make_shared<DummyRemotePushNotifications>(), std::make_shared<DummyTagManager>(), Services());
    // Covers five statuses; Provisional and Ephemeral do not count as granted.
    for (const auto& [status, granted] : std::vector<std::pair<Status, bool>>{
             {Status::NotDetermined, false}, {Status::Denied, false}, {Status::Authorized, true}, {Status::Provisional, false}, {Status::Ephemeral, false}}) {
        permissions->answer = status;
        Engine::Task<bool> asked = service.AskForPermissionsAsync();
        // No frame is stepped, since the scripted request finishes at once and the outer task has
        // nothing left to wait for.
        ASSERT_TRUE(asked.IsCompletedSuccessfully()) << ToString(status);
        EXPECT_EQ(asked.Result(), granted) << ToString(status);
    }
    permissions->fails = true;
    Engine::Task<bool> failed = service.AskForPermissionsAsync();
    EXPECT_TRUE(failed.IsFaulted());
    (void)failed.Exception();
}

TEST_F(PushTest, AskingAgainWhileAuthorizedChangesNothing) {
    EarlierRun(Status::Authorized, std::nullopt, IDeviceNotificationCenter::Allowed);
    Start();
    Settle();
    int raised = 0;
    // Connected after the start, so the counter sees only what the second request causes.
    Engine::Connection changed = push->OnPermissionStatusChanged.Connect([&](Status) { ++raised; });
    Engine::Task<bool> asked = push->AskForPermissionsAsync();
    Settle();
    EXPECT_TRUE(asked.Result());
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(events.empty());
    // The single pair is the report of the start; asking again added none.
    EXPECT_EQ(Pairs(), std::vector<std::string>{"null|Authorized"});
}

// Notifications reach analytics first (only "template_id"), then the game.
TEST_F(PushTest, NotificationsAreReportedWithTheirTemplateIdAloneThenRaised) {
    EarlierRun(Status::Authorized, std::nullopt, IDeviceNotificationCenter::Allowed);
    plugin->lastIntent = R"({"message_id": "m-1", "data": {"a": {"template_id": "t-7", "level": 12}}})";
    std::vector<std::string> seen;
    // Create and Init are called separately instead of through Start, because Init already reports
    // the opening notification and the connections must exist by then.
    push = PushNotificationsFactory::Create(Services());
    Engine::Connection opened = push->OnPushNotificationOpened.Connect([&](const NotificationData& n) {
        // The event count at the moment of the callback is written into the text, so "after 1
        // events" proves that analytics was told before the game.
        seen.push_back("opened " + n.NotificationId.value_or("-") + " after " + std::to_string(events.size()) + " events");
        EXPECT_EQ(n.Payload["level"], 12); // the game sees the whole payload
    });
    Engine::Connection received = push->OnPushNotificationReceived.Connect(
        [&](const NotificationData& n) { seen.push_back("received " + n.NotificationId.value_or("-")); });
    push->Init();
    // Delivered during Settle, after the opening notification that Init reported.
    Engine::NativeMessages::Send("NotificationManagerCallbacksBehaviour", "OnMessageReceived", R"({"message_id": "m-2", "data": {"a": {"x": 1}}})");
    Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened m-1 after 1 events", "received m-2"}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "PushNotification_Opened");
    EXPECT_EQ(events[0].argumentType, "type");
    EXPECT_EQ(events[0].argumentValue, std::nullopt);
    EXPECT_EQ(events[0].payload, (Engine::Json{{"template_id", "t-7"}}));
    EXPECT_EQ(events[1].name, "PushNotification_Received");
    // The payload had only "x", which is left out, so analytics gets an empty object.
    EXPECT_EQ(events[1].payload, Engine::Json::object());
    EXPECT_TRUE(Logged("[SVDSDK][PushNotifications] Push Notification Opened."));
    EXPECT_TRUE(Logged("[SVDSDK][PushNotifications] Push Notification Received"));
}

// Local notifications are reported only when the config switches them on.
TEST_F(PushTest, LocalNotificationsFollowTheConfigSwitch) {
    // The order false, then true matters: the log is not cleared between passes, so the
    // subscription line of a switched-on pass would break the check of a later switched-off one.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        events.clear();
        center->cancelled.clear();
        // Set before Create and Init so that this pass starts with its own configuration.
        resources.Set("PushNotificationsConfig", on ? R"({"handleLocalNotifications": true})" : "{}");
        // Opened before the service exists, so with the switch on it is found during Init.
        center->Open({5, R"({"template_id": "daily"})"});
        int opened = 0;
        push = PushNotificationsFactory::Create(Services());
        Engine::Connection connection = push->OnPushNotificationOpened.Connect([&](const NotificationData&) { ++opened; });
        push->Init();
        // The counts are checked right after this call without stepping a frame, as local
        // notifications are passed on directly.
        center->Arrive({6, "{}"});
        EXPECT_EQ(opened, on ? 1 : 0);
        EXPECT_EQ(EventNames(), on ? (std::vector<std::string>{"PushNotification_Opened", "PushNotification_Received"}) : std::vector<std::string>{});
        // Only the opened notification 5 is cancelled; 6 merely arrived and is left alone.
        EXPECT_EQ(center->cancelled, on ? std::vector<int>{5} : std::vector<int>{});
        EXPECT_EQ(Logged("Subscribe on local notifications callbacks"), on);
    }
}

TEST_F(PushTest, WithoutItsConfigNothingStartsButThePropertiesAnswer) {
    resources.Set("PushNotificationsConfig", "");
    EarlierRun(Status::Authorized, "tok-stored", IDeviceNotificationCenter::Allowed);
    IPushNotifications& service = Start();
    Settle();
    std::vector<std::string> errors;
    // Every error entry is collected and the list compared as a whole, so a second error would
    // fail the test as well.
    for (const auto& entry : log->Entries())
        if (entry.level == Engine::LogLevel::Error) errors.push_back(entry.message);
    EXPECT_EQ(errors, std::vector<std::string>{"[SVDSDK][PushNotifications] Failed to initialize. Failed to load config\nPlease go to Edit -> "
                                               "ProjectSettings -> Solvendar -> PushNotifications and configure settings"});
    EXPECT_TRUE(Pairs().empty());
    // The start ends before the first plug-in call, not even getInstance is made.
    EXPECT_TRUE(plugin->calls.empty());
    // Status and token are answered from the stored settings and the device, which does not need a
    // completed Init.
    EXPECT_EQ(service.GetPermissionStatus(), Status::Authorized);
    EXPECT_EQ(service.PushToken(), "tok-stored");
}

TEST_F(PushTest, TagsChangeNothingAndNeverLogAValue) {
    IPushNotifications& service = Start();
    service.SetTag("level", "secret-value");
    EXPECT_EQ(service.GetTag("level"), "");
    service.DeleteTag("level");
    service.DeleteAllTags();
    std::vector<std::string> lines;
    // The filter takes any message containing "tag", which includes words such as "staging"; a new
    // log line with such a word would change this list.
    for (const auto& entry : log->Entries())
        if (entry.message.find("tag") != std::string::npos) lines.push_back(entry.message);
    // Comparing whole lines shows that the key is logged and the value is not.
    EXPECT_EQ(lines, (std::vector<std::string>{"[SVDSDK][PushNotifications] Set tag: 'level'", "[SVDSDK][PushNotifications] Get tag: 'level'",
                                               "[SVDSDK][PushNotifications] Delete tag: 'level'", "[SVDSDK][PushNotifications] Delete all tags"}));
}

} // namespace
} // namespace SolVendar::PushNotifications::Testing
