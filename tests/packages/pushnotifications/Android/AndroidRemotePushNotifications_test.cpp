/*
 * Tests the remote notification path: starting the plug-in, obtaining and storing the push token,
 * and turning message texts into notification events. Plug-in callbacks are imitated with
 * NativeMessages::Send and take effect on the next stepped frame, while the opening notification
 * is read from plugin->lastIntent at Init and at focus gains. Whether a received message is passed
 * on depends on the permissions object that the fixture shares with the remote object. Two tests
 * use PushTest directly and go through the whole service.
 */
#include "packages/pushnotifications/Android/AndroidRemotePushNotifications.h"

#include "packages/pushnotifications/Android/AndroidPushNotificationsPermissions.h"
#include "tests/packages/pushnotifications/PushTest.h"

namespace SolVendar::PushNotifications::Testing {
namespace {

using Status = PermissionStatus;
constexpr const char* Callbacks = "NotificationManagerCallbacksBehaviour";
constexpr const char* UnreadableLine =
    "[SVDSDK][PushNotifications] Failed to deserialize notification intent data. Probably it contains wrong json string.Intent data: ";

struct RemoteTest : PushTest {
    // Built over the same settings and device center as the fixture, so EarlierRun changes its
    // status even while remote is running.
    std::shared_ptr<AndroidPushNotificationsPermissions> permissions =
        std::make_shared<AndroidPushNotificationsPermissions>(Services().settings);
    std::unique_ptr<AndroidRemotePushNotifications> remote;
    std::vector<std::string> opened, received;
    Engine::Connection onOpened, onReceived;

    AndroidRemotePushNotifications& StartRemote() {
        // Both connections are released before remote is replaced, so they never outlive the
        // object they were made on.
        onOpened = {};
        onReceived = {};
        remote = std::make_unique<AndroidRemotePushNotifications>(permissions, Services());
        // An absent id is recorded as "-", which keeps an event without an id visible in the list.
        onOpened = remote->OnPushNotificationOpened.Connect([this](const NotificationData& n) { opened.push_back(n.NotificationId.value_or("-")); });
        onReceived = remote->OnPushNotificationReceived.Connect(
            [this](const NotificationData& n) { received.push_back(n.NotificationId.value_or("-")); });
        remote->Init({});
        return *remote;
    }
    // The destructor body runs before any member is destroyed, so remote goes while permissions
    // and the recording vectors still exist.
    ~RemoteTest() override { remote.reset(); }
};

TEST_F(RemoteTest, InitStartsTheManagerAndAsksForAToken) {
    AndroidRemotePushNotifications& subject = StartRemote();
    // The exact order matters: the instance is obtained and told of the focus before a token is
    // requested, and the opening notification is read last.
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{"getInstance", "onApplicationFocus True", "requestToken", "getLastNotificationIntent"}));
    EXPECT_EQ(subject.UserId(), "install-1");
    plugin->token = "tok-9";
    Engine::NativeMessages::Send(Callbacks, "OnTokenReceived", "tok-9");
    std::vector<std::string> tokens;
    // Connecting after the Send still catches the event, because the message is delivered only by
    // the step below.
    Engine::Connection changed = subject.OnPushTokenChanged.Connect([&](const std::optional<std::string>& t) {
        tokens.push_back(t.value_or("-"));
        EXPECT_EQ(subject.PushToken(), t); // stored first
    });
    driver.Step(1, 1ms);
    EXPECT_EQ(tokens, std::vector<std::string>{"tok-9"});
    // The token is also written to the settings, from where a later start can read it.
    EXPECT_EQ(settings->GetString(AndroidRemotePushNotifications::PushTokenKey), "tok-9");
}

// Failed requests are repeated 3000, 6000 and 9000 ms after each failure, then never.
TEST_F(RemoteTest, FailedTokenRequestsAreRepeatedThreeTimesWithGrowingWaits) {
    StartRemote();
    std::vector<int> requestsAt; // virtual ms since start at each requestToken after the first
    // Starts at the count left by Init, so the first request is not recorded as a repeat.
    int seen = plugin->Count("requestToken");
    int elapsed = 0;
    // The three repeats are done after about 3100 + 6100 + 9100 = 18300 ms; the rest of the 40000
    // ms would reveal a fourth.
    while (elapsed < 40000) {
        driver.Step(1, 100ms);
        elapsed += 100;
        const int now = plugin->Count("requestToken");
        // Adds one entry per new call, so two requests within a single step would both be
        // recorded.
        for (; seen < now; ++seen) requestsAt.push_back(elapsed);
    }
    // Each failure arrives a frame after its request; the wait starts then.
    ASSERT_EQ(requestsAt.size(), 3u);
    // The extra 100 ms is the one frame the failure needs to arrive, and the tolerance is one step
    // of the loop.
    EXPECT_NEAR(requestsAt[0], 3100, 100);
    EXPECT_NEAR(requestsAt[1] - requestsAt[0], 6100, 100);
    EXPECT_NEAR(requestsAt[2] - requestsAt[1], 9100, 100);
}

TEST_F(RemoteTest, ANotificationWhileNotAuthorizedIsDroppedWithOneLine) {
    StartRemote();
    // No earlier run is stored, so the status is NotDetermined when this message is delivered.
    Engine::NativeMessages::Send(Callbacks, "OnMessageReceived", R"({"message_id": "m-1"})");
    driver.Step(1, 1ms);
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(Logged("[SVDSDK][PushNotifications] Skipping OnPushNotificationReceived, permission status: NotDetermined"));
    // Written while remote is running, without a restart or focus change: the status is looked up
    // for each message, so m-2 passes.
    EarlierRun(Status::Authorized, std::nullopt, IDeviceNotificationCenter::Allowed);
    Engine::NativeMessages::Send(Callbacks, "OnMessageReceived", R"({"message_id": "m-2"})");
    driver.Step(1, 1ms);
    // m-1 does not appear afterwards, so a dropped message is discarded and not held until
    // permission is given.
    EXPECT_EQ(received, std::vector<std::string>{"m-2"});
}

// The opening notification is reported once per "message_id", never without one.
TEST_F(RemoteTest, TheOpeningNotificationIsReportedOncePerMessageId) {
    plugin->lastIntent = R"({"message_id": "m-1", "data": {"a": {}}})";
    StartRemote();
    // The plug-in still returns the same intent at this focus gain; the remembered id m-1 is what
    // prevents a second event.
    LoseAndGainFocus();
    EXPECT_EQ(opened, std::vector<std::string>{"m-1"});
    plugin->lastIntent = R"({"data": {"a": {"template_id": "t"}}})";
    StartRemote(); // a new process: nothing remembered, but no id
    LoseAndGainFocus();
    EXPECT_EQ(opened, std::vector<std::string>{"m-1"});
    plugin->lastIntent = R"({"message_id": "m-2"})";
    // The plug-in now returns a new id within the same run, so a focus gain alone is enough to
    // report it.
    LoseAndGainFocus();
    EXPECT_EQ(opened, (std::vector<std::string>{"m-1", "m-2"}));
    // One focus loss for each of the three LoseAndGainFocus calls; the plug-in's call list spans
    // both starts.
    EXPECT_EQ(plugin->Count("onApplicationFocus False"), 3);
}

// An unreadable opening text is logged; start-up and later focus gains go on.
TEST_F(RemoteTest, AnUnreadableOpeningTextIsLoggedAndChangesNothing) {
    plugin->lastIntent = "{not json";
    AndroidRemotePushNotifications& subject = StartRemote();
    EXPECT_TRUE(Logged(std::string(UnreadableLine) + "{not json"));
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_EQ(plugin->calls.back(), "getLastNotificationIntent");
    // A text that cannot be read leaves no remembered id, so it cannot suppress a later
    // notification.
    EXPECT_EQ(subject.LastMessageId(), std::nullopt);
    // The bad text is still in place here, so this gain reads it again and must report nothing.
    LoseAndGainFocus();
    plugin->lastIntent = R"({"message_id": "m-3"})";
    LoseAndGainFocus();
    EXPECT_EQ(opened, std::vector<std::string>{"m-3"});
}

TEST_F(PushTest, AMalformedOpeningTextStillLetsTheStartSendItsReport) {
    EarlierRun(Status::Authorized, "tok-stored", IDeviceNotificationCenter::Allowed);
    // Valid JSON, but the id is a number instead of a string, which is handled as an unreadable
    // text too.
    plugin->lastIntent = R"({"message_id": 7})";
    Start();
    Settle();
    // The stored token and status are still reported, so the error did not end the start-up early.
    EXPECT_EQ(Pairs(), std::vector<std::string>{"tok-stored|Authorized"});
    EXPECT_TRUE(Logged(std::string(UnreadableLine) + R"({"message_id": 7})"));
}

// Reading a remote text: the id and "data" -> "a", or the error line and an empty payload.
TEST(RemoteNotificationText, ConvertsItsIdAndPayloadOrLogsAndKeepsWhatWasRead) {
    struct Case {
        std::string text;
        std::optional<std::string> id;
        Engine::Json payload;
        bool error;
    };
    // Where reading stops decides what is kept. With "a" as a text or "data" as an array, the id
    // was already read and stays m. With an array at the top, or the text of more than 70000
    // characters, no id is kept, although the long text does contain one. An absent "data" or "a"
    // is not an error and just gives an empty object.
    const std::vector<Case> cases{
        {R"({"message_id": "m", "data": {"a": {"template_id": "t", "n": 2, "b": true, "o": {"x": [1]}}}})", "m",
         Engine::Json::parse(R"({"template_id": "t", "n": 2, "b": true, "o": {"x": [1]}})"), false},
        {R"({"message_id": "m"})", "m", Engine::Json::object(), false},
        {R"({"data": {"b": 1}})", std::nullopt, Engine::Json::object(), false},
        {R"({"message_id": "m", "data": {"a": "text"}})", "m", Engine::Json::object(), true},
        {R"({"message_id": "m", "data": [1]})", "m", Engine::Json::object(), true},
        {R"(["m"])", std::nullopt, Engine::Json::object(), true},
        {"open_race", std::nullopt, Engine::Json::object(), true},
        {R"({"message_id": "m", "data": {"a": {"k": ")" + std::string(70000, 'x') + R"("}}})", std::nullopt, Engine::Json::object(), true},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the exception count starts at zero every time.
        Engine::ScopedLogCapture log;
        const NotificationData data = AndroidRemotePushNotifications::ConvertFrom(c.text);
        // The cut to 80 characters keeps a failure message short for the very long case.
        EXPECT_EQ(data.NotificationId, c.id) << c.text.substr(0, 80);
        EXPECT_EQ(data.Payload, c.payload) << c.text.substr(0, 80);
        EXPECT_EQ(log->ExceptionCount(), c.error ? 1u : 0u) << c.text.substr(0, 80);
    }
}

TEST_F(PushTest, OpeningTheSettingsCallsThePluginAndAFailureGoesToTheExceptionLog) {
    IPushNotifications& service = Start();
    service.OpenNativeNotificationSettings();
    EXPECT_EQ(plugin->Count("open"), 1);
    plugin->openFails = true;
    // The plug-in now fails, yet the call must return normally; the failure shows only as one
    // exception log entry.
    service.OpenNativeNotificationSettings();
    EXPECT_EQ(log->ExceptionCount(), 1u);
}

} // namespace
} // namespace SolVendar::PushNotifications::Testing
