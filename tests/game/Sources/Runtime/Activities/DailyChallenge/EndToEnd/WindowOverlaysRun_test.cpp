#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneOverlays.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/LobbyFeatureTutorials.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DummyRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"

namespace Client::Runtime::Testing {
namespace {

namespace Eye = CalendarWindowEye;
namespace Overlays = DailyChallengeSceneOverlays;
using Status = DailyChallengeDayStatus;
using Permission = SolVendar::PushNotifications::PermissionStatus;

// The device's push permission, as the test sets it.
struct ScriptedPermission final : SolVendar::PushNotifications::IPushNotificationsPermissions {
    Permission status = Permission::NotDetermined;
    Engine::Task<Permission> RequestPermission() override { co_return status; }
    Permission GetPermissionStatus() const override { return status; }
    void Init() override {}
};

// The calendar window's tooltip, information overlay and reminder over the real lobby, used as
// a player does: the window opened from the lobby's button, every control found by what it
// draws and pressed there. The player is at the unlock level on a track of 3, 7 and 15 with
// three days completed and shown, the first chest claimed; the push permission is scripted
// (not asked yet).
struct WindowOverlaysRunTest : EndToEndTest {
    std::shared_ptr<ScriptedPermission> permission = std::make_shared<ScriptedPermission>();
    std::size_t openedAt = 0; // log entries when the window came up

    WindowOverlaysRunTest() {
        SolVendar::SDK::SetPushNotifications(std::make_shared<SolVendar::PushNotifications::PushNotifications>(
            permission, std::make_shared<SolVendar::PushNotifications::DummyRemotePushNotifications>(),
            std::make_shared<SolVendar::PushNotifications::DummyTagManager>(), SolVendar::SDK::PushNotificationsServices()));
    }
    ~WindowOverlaysRunTest() override { SolVendar::SDK::SetPushNotifications(nullptr); }

    DailyChallengeData& Data() { return *App<PlayerProfile>()->DailyChallengeData(); }

    void OpenWindow() {
        auto profile = App<PlayerProfile>();
        profile->SetOnBoardingTutorialPassCount(1);
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        profile->SetCurrentLevel(App<GameConfigurationProvider>()->Configuration()->DailyChallengeUnlockLevel);
        DailyChallengeGeneralConfiguration general;
        general.RegularFTUEMilestones = {{3, {{"coins", 50}}}, {7, {{"coins", 120}, {"infinite_life", 3600}}}, {15, {{"coins", 300}}}};
        Data().AssignNewRewards(general);
        Data().Unlocked = true;
        const Engine::DateTime today = Engine::DateTime::Today();
        for (int day = 1; day <= 3; ++day) Data().UpdateDayStatus(today.AddDays(-day), Status::Completed);
        Data().PreviousRewardProgress = Data().RewardProgress();
        Data().ReceivedRewardsNum = 1;
        EnterLobby();
        ASSERT_TRUE(RunUntil([&] { return LobbyReleased(); }, 300));
        Frame();
        Engine::GameObject* button = InLobby(LobbyFeatureTutorials::ButtonName(DailyChallengeScene::Name));
        ASSERT_NE(button, nullptr) << "the lobby has no daily-challenge button";
        ASSERT_TRUE(eye.TapObject(*button));
        ASSERT_TRUE(RunUntil([&] { return Eye::Usable(*this); }, 300)) << "the calendar never came up:" << eye.TextsDrawn();
        Frame();
        openedAt = log->Entries().size();
    }
    Engine::GameObject& Named(const std::string& name) {
        Engine::GameObject* found = Eye::Find(*this, name);
        if (!found) throw std::runtime_error("the window has no " + name);
        return *found;
    }
    Engine::GameObject& Milestone(int index) { return Eye::View(*this)->MilestoneViews()[static_cast<std::size_t>(index)]->GetGameObject(); }
    bool TooltipDrawn() { return Eye::Drawn(eye, &Named(Overlays::TooltipObject)); }
    std::vector<std::string> TooltipTexts() { return Eye::TextsBelow(eye, Named(Overlays::TooltipObject)); }
    // The errors logged since the window came up (the test's short level list leaves the
    // lobby's own complaints about the player's level before).
    std::string Errors() {
        std::string lines;
        const auto& entries = log->Entries();
        for (std::size_t i = openedAt; i < entries.size(); ++i)
            if (entries[i].level == Engine::LogLevel::Error) lines += "\n" + entries[i].message;
        return lines;
    }
    std::vector<std::string> Calendar(const std::string& element) {
        std::vector<std::string> found;
        for (const std::string& line : analytics.Named("Screen_Interaction"))
            if (line.find(element) != std::string::npos) found.push_back(line);
        return found;
    }
};

// A milestone tapped where drawn shows its chest's rewards for two seconds; the claimed first
// one shows nothing.
TEST_F(WindowOverlaysRunTest, AMilestonesTapShowsItsRewardsForAMoment) {
    OpenWindow();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(eye.TapObject(Milestone(0)));
    Frame();
    EXPECT_FALSE(TooltipDrawn()) << "the claimed chest's tooltip";
    ASSERT_TRUE(eye.TapObject(Milestone(1)));
    ASSERT_TRUE(RunUntil([&] { return TooltipDrawn(); }, 10));
    EXPECT_EQ(TooltipTexts(), (std::vector<std::string>{"x120", "1h"}));
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapObject(Milestone(2)));
    Frame();
    EXPECT_EQ(TooltipTexts(), (std::vector<std::string>{"x300"}));
    EXPECT_TRUE(RunUntil([&] { return !TooltipDrawn(); }, 400)) << "the tooltip stayed";
    ExpectScreenIsUsable();
    EXPECT_EQ(Errors(), "") << "logged in the window";
}

// The information button opens the overlay where drawn and its close hides it, each reported;
// the window takes presses again.
TEST_F(WindowOverlaysRunTest, TheInformationOpensFromItsButtonAndClosesByItsControl) {
    OpenWindow();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(eye.TapObject(Named(Overlays::InfoButtonObject)));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(DailyChallengeScene::InfoTitleText)); }, 10));
    ExpectScreenIsUsable();
    EXPECT_EQ(Calendar("Show_Info").size(), 1u);
    ASSERT_TRUE(Eye::CloseInfo(*this));
    EXPECT_EQ(Calendar("Hide_Info").size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return Eye::Usable(*this); }, 10));
    ExpectScreenIsUsable();
    ASSERT_TRUE(Eye::Close(*this));
    EXPECT_EQ(Errors(), "") << "logged in the window";
}

// Without the push permission the checkbox shows the warning popup and keeps the reminder; its
// "OK" closes it. Once granted, the checkbox switches the reminder and its checkmark.
TEST_F(WindowOverlaysRunTest, TheCheckboxWarnsWithoutPermissionAndSwitchesTheReminderWithIt) {
    OpenWindow();
    if (HasFatalFailure()) return;
    Engine::GameObject& checkbox = Named("Checkbox");
    Engine::GameObject& checkmark = Named(DailyChallengeScene::ReminderCheckmarkObject);
    EXPECT_FALSE(Eye::Drawn(eye, &checkmark)) << "no permission: the start-up clears the reminder";
    ASSERT_TRUE(eye.TapObject(checkbox));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(Overlays::WarningTitleText)); }, 30));
    ExpectScreenIsUsable();
    EXPECT_FALSE(Data().IsNotificationsEnabled);
    ASSERT_TRUE(eye.TapText(Overlays::WarningCloseText));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows(Overlays::WarningTitleText); }, 10));

    permission->status = Permission::Authorized;
    ASSERT_TRUE(eye.TapObject(checkbox));
    ASSERT_TRUE(RunUntil([&] { return Eye::Drawn(eye, &checkmark); }, 10)) << "the checkmark never showed";
    EXPECT_TRUE(Data().IsNotificationsEnabled);
    ExpectScreenIsUsable();
    ASSERT_TRUE(eye.TapObject(checkbox));
    ASSERT_TRUE(RunUntil([&] { return !Eye::Drawn(eye, &checkmark); }, 10));
    EXPECT_FALSE(Data().IsNotificationsEnabled);
    EXPECT_EQ(Calendar("NotificationsCheckbox").size(), 3u);
    ASSERT_TRUE(Eye::Close(*this));
    EXPECT_EQ(Errors(), "") << "logged in the window";
}

} // namespace
} // namespace Client::Runtime::Testing
