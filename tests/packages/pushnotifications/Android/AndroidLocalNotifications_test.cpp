/*
 * Tests the reporting of device-local notifications by running AndroidLocalNotifications against
 * the desktop notification center of the PushTest fixture. Notifications go in through
 * center->Open and center->Arrive, and the fixture's two connections record the ids that come out
 * as events. The static ConvertFrom is checked apart from that flow, by its payload and its
 * exception log entries.
 */
#include "packages/pushnotifications/Android/AndroidLocalNotifications.h"

#include "tests/packages/pushnotifications/PushTest.h"

namespace SolVendar::PushNotifications::Testing {
namespace {

struct LocalTest : PushTest {
    AndroidLocalNotifications local;
    std::vector<std::string> opened, received;
    // The connections are declared after local and both vectors, so they are destroyed before the
    // objects they refer to.
    Engine::Connection onOpened = local.OnNotificationOpened.Connect([this](const NotificationData& n) { opened.push_back(*n.NotificationId); });
    Engine::Connection onReceived =
        local.OnNotificationReceived.Connect([this](const NotificationData& n) { received.push_back(*n.NotificationId); });
};

// Opened once, then cancelled; the same id at a focus gain is not reported again; id 0 never.
TEST_F(LocalTest, AnOpenedNotificationIsReportedOnceThenCancelled) {
    center->Open({0, R"({"template_id": "x"})"});
    local.Init();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(center->cancelled.empty());
    // Opened while the object is already running, so the first focus gain has to pick it up; the
    // second gain finds the same id 12 and must add nothing.
    center->Open({12, "{}"});
    LoseAndGainFocus();
    LoseAndGainFocus();
    EXPECT_EQ(opened, std::vector<std::string>{"12"});
    EXPECT_EQ(center->cancelled, std::vector<int>{12});
    EXPECT_EQ(local.PreviousNotificationId(), 12);
    center->Arrive({13, ""});
    EXPECT_EQ(received, std::vector<std::string>{"13"});
}

TEST_F(LocalTest, DataThatIsNoJsonObjectGivesAnEmptyPayloadAndTheErrorLine) {
    const NotificationData race = AndroidLocalNotifications::ConvertFrom({3, "open_race"});
    EXPECT_EQ(race.NotificationId, "3");
    EXPECT_EQ(race.Payload, Engine::Json::object());
    EXPECT_TRUE(Logged("[SVDSDK][PushNotifications] Failed to deserialize notification intent data. Probably it contains wrong json "
                       "string.Intent data: open_race"));
    EXPECT_EQ(log->ExceptionCount(), 1u);
    const NotificationData data = AndroidLocalNotifications::ConvertFrom({4, R"({"template_id": "daily"})"});
    EXPECT_EQ(data.Payload, (Engine::Json{{"template_id", "daily"}}));
    // Still 1: the readable text of id 4 added no exception to the one logged for id 3.
    EXPECT_EQ(log->ExceptionCount(), 1u);
}

} // namespace
} // namespace SolVendar::PushNotifications::Testing
