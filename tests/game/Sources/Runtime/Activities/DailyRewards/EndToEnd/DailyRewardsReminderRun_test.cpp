#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"
#include "tests/game/Sources/Runtime/Activities/DailyRewards/EndToEnd/DailyRewardsRunTest.h"

namespace Client::Runtime::Testing {
namespace {

namespace Popup = DailyRewardsPopupScene;
using Permission = SolVendar::PushNotifications::PermissionStatus;

// The popup's reminder checkbox and its warning panel, pressed where drawn, for a player who
// asked for the reminder before.
struct DailyRewardsReminderRunTest : DailyRewardsRunTest {
    void Open(Permission status) {
        permission->status = status;
        EnterLobbyWithRewards([](DailyRewardsData& data) { data.IsNotificationsEnabled = true; });
        if (HasFatalFailure()) return;
        OpenPopup();
    }
    bool Checked() { return Drawn(InPopup(Popup::CheckmarkObject)); }
    bool PanelDrawn() { return Drawn(InPopup(Popup::WarningPanelObject)); }
    ::testing::AssertionResult Tap(const char* object) {
        Engine::GameObject* found = InPopup(object);
        if (!found) return ::testing::AssertionFailure() << "the popup has no " << object;
        ::testing::AssertionResult tapped = eye.TapObject(*found);
        if (tapped) Frame();
        return tapped;
    }
    std::size_t CheckboxPresses() { return LinesWith("screen_element=NotificationsCheckbox").size(); }
};

// Without the permission the opening turns the reminder off; a press on the checkbox shows the
// warning panel and leaves the flag. Denied: the panel's button opens the settings and hides
// the panel. Not asked yet: it asks, not waiting, and the panel stays until its close.
struct WithoutPermissionRunTest : DailyRewardsReminderRunTest, ::testing::WithParamInterface<Permission> {};

TEST_P(WithoutPermissionRunTest, TheCheckboxShowsTheWarningAndItsButtonActs) {
    const bool opensSettings = GetParam() == Permission::Denied;
    Open(GetParam());
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Data().IsNotificationsEnabled) << "no reminder without the permission";
    EXPECT_FALSE(Checked());
    EXPECT_FALSE(PanelDrawn());
    EXPECT_TRUE(eye.Shows(Popup::ReminderText));
    const std::size_t presses = CheckboxPresses();
    const int settings = push->NotificationSettingsOpened();
    const int requests = push->PermissionRequests();

    ASSERT_TRUE(Tap(Popup::CheckboxObject));
    ASSERT_TRUE(RunUntil([&] { return PanelDrawn(); }, 60)) << "no warning panel: " << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows(Popup::WarningTitleText));
    EXPECT_FALSE(Data().IsNotificationsEnabled) << "the flag is kept";
    EXPECT_FALSE(Checked());
    EXPECT_EQ(CheckboxPresses(), presses + 1);
    ExpectScreenIsUsable();

    ASSERT_TRUE(Tap(Popup::WarningButtonObject));
    EXPECT_EQ(push->NotificationSettingsOpened(), settings + (opensSettings ? 1 : 0));
    EXPECT_EQ(push->PermissionRequests(), requests + (opensSettings ? 0 : 1));
    EXPECT_EQ(PanelDrawn(), !opensSettings) << "the panel after its button";
    if (PanelDrawn()) {
        ExpectScreenIsUsable();
        ASSERT_TRUE(Tap(Popup::WarningCloseObject));
        EXPECT_FALSE(PanelDrawn()) << "the panel after its close";
    }
    EXPECT_FALSE(Data().IsNotificationsEnabled);
    ExpectScreenIsUsable();
    ASSERT_TRUE(ClosePopup());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Permission, WithoutPermissionRunTest, ::testing::Values(Permission::Denied, Permission::NotDetermined),
                         [](const ::testing::TestParamInfo<Permission>& info) {
                             return info.param == Permission::Denied ? "Denied" : "NotDetermined";
                         });

// With the permission each press flips the flag and the checkmark, reported once a press; the
// panel never shows, and the choice outlives the popup.
TEST_F(DailyRewardsReminderRunTest, WithThePermissionEachPressFlipsTheReminder) {
    Open(Permission::Authorized);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Data().IsNotificationsEnabled);
    EXPECT_TRUE(Checked()) << "the flag as the popup found it";
    const std::size_t presses = CheckboxPresses();
    for (bool expected : {false, true, false}) {
        ASSERT_TRUE(Tap(Popup::CheckboxObject));
        EXPECT_EQ(Data().IsNotificationsEnabled, expected);
        EXPECT_EQ(Checked(), expected);
        EXPECT_FALSE(PanelDrawn());
    }
    EXPECT_EQ(CheckboxPresses(), presses + 3);
    ExpectScreenIsUsable();
    ASSERT_TRUE(ClosePopup());
    OpenPopup();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Checked()) << "switched off in the last visit";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace Client::Runtime::Testing
