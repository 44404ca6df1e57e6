/*
 * Tests how a device permission value becomes a PermissionStatus and when a change of it is
 * announced. The fixture starts a permissions object over the shared in-memory settings, and the
 * tests set the device's answer, step frames and compare the returned task with the recorded
 * changes. Restarting replaces the object but keeps the settings and the recorded list, so
 * announcements repeated across starts would show up.
 */
#include "packages/pushnotifications/Android/AndroidPushNotificationsPermissions.h"

#include "engine/Core/Errors.h"
#include "tests/packages/pushnotifications/PushTest.h"

namespace SolVendar::PushNotifications::Testing {
namespace {

using Status = PermissionStatus;

struct PermissionsTest : PushTest {
    std::shared_ptr<AndroidPushNotificationsPermissions> permissions;
    std::vector<Status> changes;
    Engine::Connection connection;

    // A process start: a new permissions object over the same settings, watched and started.
    AndroidPushNotificationsPermissions& StartPermissions() {
        // The old connection is dropped while the object it belongs to is still alive; the next
        // line may destroy that object.
        connection = {};
        permissions = std::make_shared<AndroidPushNotificationsPermissions>(Services().settings);
        // Connected before Init, so a change raised during start-up is recorded too.
        connection = permissions->PermissionStatusChanged.Connect([this](Status s) { changes.push_back(s); });
        permissions->Init();
        return *permissions;
    }
    Engine::Task<Status> Request() {
        Engine::Task<Status> request = permissions->RequestPermission();
        // RequestPermission finishes over later frames, so ten are run here before the task is
        // handed back; callers can then read the result directly.
        driver.Step(10, 2ms);
        return request;
    }
};

TEST(AndroidPermissionMapping, MapsTheSixDeviceStatusesAndRefusesOthersNamingStatus) {
    // The index is the device value: 1 gives Authorized, 0 and 4 give NotDetermined, and 2, 3 and
    // 5 all give Denied.
    const std::vector<Status> expected{Status::NotDetermined, Status::Authorized, Status::Denied,
                                       Status::Denied,        Status::NotDetermined, Status::Denied};
    for (int value = 0; value < 6; ++value) EXPECT_EQ(AndroidPushNotificationsPermissions::Map(value), expected[value]) << value;
    // The nearest values on each side of the valid range 0 to 5.
    for (const int value : {-1, 6}) {
        try {
            AndroidPushNotificationsPermissions::Map(value);
            // Reached only when Map did not throw.
            ADD_FAILURE() << value;
        } catch (const Engine::ArgumentOutOfRangeError& error) {
            EXPECT_NE(std::string(error.what()).find("'status'"), std::string::npos);
        }
    }
}

TEST_F(PermissionsTest, NotDeterminedUntilTheFirstRequestThoughTheDeviceAllows) {
    AndroidPushNotificationsPermissions& subject = StartPermissions();
    // The device already permits posting, yet the status stays NotDetermined because it also
    // depends on whether a request was ever made.
    EXPECT_EQ(center->PermissionToPost(), IDeviceNotificationCenter::Allowed);
    EXPECT_EQ(subject.GetPermissionStatus(), Status::NotDetermined);
    EXPECT_TRUE(changes.empty());
    Engine::Task<Status> request = Request();
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_EQ(request.Result(), Status::Authorized);
    EXPECT_TRUE(subject.PermissionWasRequested());
    EXPECT_EQ(subject.GetPermissionStatus(), Status::Authorized);
    EXPECT_EQ(changes, std::vector<Status>{Status::Authorized});
}

// A pending request is read again each pass until answered; its answer is reported once.
TEST_F(PermissionsTest, APendingRequestIsReadUntilAnswered) {
    StartPermissions();
    // Three pending reads fit within the ten frames stepped below, so the request must be finished
    // by then.
    center->pendingReads = 3;
    center->requestAnswer = IDeviceNotificationCenter::DeniedDoNotAskAgain;
    Engine::Task<Status> request = permissions->RequestPermission();
    EXPECT_FALSE(request.IsCompleted());
    driver.Step(10, 2ms);
    ASSERT_TRUE(request.IsCompletedSuccessfully());
    EXPECT_EQ(request.Result(), Status::Denied);
    EXPECT_EQ(changes, std::vector<Status>{Status::Denied});
}

TEST_F(PermissionsTest, ABadDeviceValueFaultsTheRequestAndThrowsFromTheStatus) {
    StartPermissions();
    // The first value past the valid range, so mapping the answer throws inside the request and
    // the task carries the error instead of a status.
    center->requestAnswer = 6;
    Engine::Task<Status> request = Request();
    ASSERT_TRUE(request.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(request.Exception()), Engine::ArgumentOutOfRangeError);
    // A direct status read maps the device value as well, so here the same error reaches the
    // caller as an exception.
    EXPECT_THROW((void)permissions->GetPermissionStatus(), Engine::ArgumentOutOfRangeError);
}

// A change made in the system settings is reported at the next focus gain; an unchanged
// status raises nothing, also after a restart.
TEST_F(PermissionsTest, ABackgroundChangeIsReportedAtTheNextFocusGainOnly) {
    StartPermissions();
    center->requestAnswer = IDeviceNotificationCenter::Denied;
    (void)Request();
    EXPECT_EQ(changes, std::vector<Status>{Status::Denied});
    LoseAndGainFocus();
    EXPECT_EQ(changes, std::vector<Status>{Status::Denied});
    // Changes the device state alone. Nothing is announced by this call or by the focus loss
    // below; the comparison with the last reported status happens at the gain.
    DesktopNotificationCenter::SetPermission(IDeviceNotificationCenter::Allowed);
    Focus(false);
    EXPECT_EQ(changes, std::vector<Status>{Status::Denied});
    Focus(true);
    EXPECT_EQ(changes, (std::vector<Status>{Status::Denied, Status::Authorized}));
    // The list is not cleared by a restart, so announcing Authorized again would add a third
    // entry.
    StartPermissions();
    LoseAndGainFocus();
    EXPECT_EQ(changes, (std::vector<Status>{Status::Denied, Status::Authorized}));
}

} // namespace
} // namespace SolVendar::PushNotifications::Testing
