/*
 * Drives the reminder checkbox and the warning panel's button as a player's presses would, against
 * a push permission that the test sets. Both trees act on one shared panel, and the push service
 * between them and the scripted permission counts the requests and the visits to the settings. A
 * test chooses the permission, presses, and then compares the reminder flag, the checkmark, the
 * panel, the counters and the recorded analytics. The fixture registers its push service with the
 * SDK, so it has to take it out again at the end.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/CheckApplicationNotificationPermissionsTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/ToggleEnablingDailyRewardsNotificationsTree.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DummyRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Status = SolVendar::PushNotifications::PermissionStatus;
using Strings = std::vector<std::string>;

// The device's push permission, as the test sets it; counts the requests that reach it.
struct ReminderPermission final : SolVendar::PushNotifications::IPushNotificationsPermissions {
    // Read at each call, so a test can change the permission between presses without building the
    // service anew.
    Status status = Status::Authorized;
    int requests = 0;
    // Answers with the status as it stands: being asked does not turn NotDetermined into a grant.
    // The count covers requests that arrive here, while the push service keeps its own, which also
    // includes those answered by a script.
    Engine::Task<Status> RequestPermission() override {
        ++requests;
        co_return status;
    }
    Status GetPermissionStatus() const override { return status; }
    void Init() override {}
};

// The popup's checkbox (its checkmark), the warning panel (its appear effect, 300 ms) and the
// panel's button, over the push service on a scripted permission and the Screen_Interaction
// sender over recording analytics.
struct DailyRewardsReminderTest : Engine::Testing::EngineTest {
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<ReminderPermission> permission = std::make_shared<ReminderPermission>();
    // Holds the same permission object as the test, so it must be declared after it, and a status
    // set there reaches the service.
    std::shared_ptr<SolVendar::PushNotifications::PushNotifications> push =
        std::make_shared<SolVendar::PushNotifications::PushNotifications>(
            permission, std::make_shared<SolVendar::PushNotifications::DummyRemotePushNotifications>(),
            std::make_shared<SolVendar::PushNotifications::DummyTagManager>(), SolVendar::SDK::PushNotificationsServices());
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    Engine::Scene scene = runtime.Scenes().CreateScene("DailyRewardsPopup");
    Engine::GameObject* checkmark = nullptr;
    Engine::GameObject* panel = nullptr;
    // The test's own hold on the panel's effect, used to see whether it is playing; the toggle
    // gets a separate reference to the same effect.
    Engine::Ref<Effects::WaitEffect> appear;
    Engine::Ref<ToggleEnablingDailyRewardsNotificationsTree> toggle;
    Engine::Ref<CheckApplicationNotificationPermissionsTree> check;

    DailyRewardsReminderTest() {
        // Registered for the SDK as a whole and not just for this fixture, which is why the
        // destructor resets it.
        SolVendar::SDK::SetPushNotifications(push);
        profile->SetDailyRewards(std::make_shared<DailyRewardsData>());
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        auto sender = std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
        app.BindInstance<Analytics::SendScreenInteractionAnalyticsEventCommand>(
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, std::make_shared<GameModeState>()));

        runtime.Scenes().SetActiveScene(scene);
        Engine::GameObject& checkbox = Engine::GameObject::Create("NotificationsCheckbox");
        checkmark = &Engine::GameObject::Create("Checkmark", &checkbox.GetTransform());
        // Matches a fresh record, whose reminder is off: the first press is expected to turn both
        // on.
        checkmark->SetActive(false);
        panel = &Engine::GameObject::Create("NotificationsWarningPanel");
        panel->SetActive(false);
        // Sits on a child of the panel, which is inactive at first, so the panel has to be shown
        // for the effect to have an active parent.
        auto& effect = Engine::GameObject::Create("Appear", &panel->GetTransform()).AddComponent<Effects::WaitEffect>();
        effect.m_milliseconds = 300;
        appear = Engine::Ref<Effects::WaitEffect>(&effect);
        auto& t = checkbox.AddComponent<ToggleEnablingDailyRewardsNotificationsTree>();
        t.m_checkmarkObject = Engine::Ref<Engine::GameObject>(checkmark);
        t.m_notificationsWarningPanel = Engine::Ref<Engine::GameObject>(panel);
        t.m_appearEffect = Effects::EffectRef(&effect);
        // The component is added by hand, so its dependencies are injected by hand too. This comes
        // after the bindings above, which the injection draws on.
        app.Inject(t);
        toggle = Engine::Ref<ToggleEnablingDailyRewardsNotificationsTree>(&t);
        auto& c = Engine::GameObject::Create("NotificationsWarningButton").AddComponent<CheckApplicationNotificationPermissionsTree>();
        c.m_notificationsWarningPanel = Engine::Ref<Engine::GameObject>(panel);
        check = Engine::Ref<CheckApplicationNotificationPermissionsTree>(&c);
    }
    // Without this the SDK would go on holding this test's service, and the next test could meet
    // its counters and its permission.
    ~DailyRewardsReminderTest() override { SolVendar::SDK::SetPushNotifications(nullptr); }

    // Takes a tree through one whole run. Execute is called once and must succeed at once, so a
    // tree that waited for the permission's answer would fail here. EXPECT_EQ rather than an
    // assertion lets OnEnd run even then.
    static void Run(const BehaviorTree::NodePtr& tree) {
        tree->OnStart();
        EXPECT_EQ(tree->Execute(), BehaviorTree::NodeStatus::Success);
        tree->OnEnd();
    }
    // The component's Execute hands back a tree, and Run then carries it out; calling Execute
    // without Run is not a full press.
    void Press() { Run(toggle->Execute()); }
    void PressPanelButton() { Run(check->Execute()); }
    // Zero-length frames: pending tasks get their turn while the clock stays put, so stepping uses
    // up none of the effect's 300 ms.
    void Frames(int count) { driver.Step(count, std::chrono::nanoseconds(0)); }
    bool Enabled() { return profile->DailyRewards()->IsNotificationsEnabled; }
    Strings Sent() const {
        Strings described;
        for (const auto& event : outlets.platform) described.push_back(Analytics::Testing::DescribeEvent(event));
        return described;
    }
};

// The same text is expected whether a press turns the reminder on, turns it off or just shows the
// panel: the event carries neither the flag nor a payload.
const std::string Checkbox = "Screen_Interaction | screen_element=NotificationsCheckbox | Journey | Daily_Rewards | null";

// With the permission granted each press flips the flag and the checkmark and reports once;
// the warning panel stays hidden.
TEST_F(DailyRewardsReminderTest, WithThePermissionEachPressFlipsTheReminder) {
    // Three statuses that count as granted. The record is not reset between them: the two presses
    // bring the flag from off to on and back to off, so the next status starts where this one did.
    for (const Status status : {Status::Authorized, Status::Provisional, Status::Ephemeral}) {
        SCOPED_TRACE(static_cast<int>(status));
        permission->status = status;
        // Cleared for each status so that the check below sees this status's two events and not
        // the four or six gathered so far.
        outlets.platform.clear();
        for (const bool expected : {true, false}) {
            Press();
            EXPECT_EQ(Enabled(), expected);
            EXPECT_EQ(checkmark->ActiveSelf(), expected);
        }
        EXPECT_EQ(Sent(), (Strings{Checkbox, Checkbox}));
        EXPECT_FALSE(panel->ActiveSelf());
    }
}

// Without it a press shows the warning panel, restarting its appear effect, keeps the flag and
// still reports. The panel's button then opens the system settings and hides the panel when
// the permission was refused, or asks for it (not waiting) and leaves the panel otherwise.
TEST_F(DailyRewardsReminderTest, WithoutThePermissionThePanelAsksOrSendsToTheSettings) {
    // Denied comes first and ends with the panel hidden, NotDetermined with it still shown; the
    // set-up below puts the state back in any case, so the order of the two does not matter.
    for (const Status status : {Status::Denied, Status::NotDetermined}) {
        SCOPED_TRACE(static_cast<int>(status));
        const bool refused = status == Status::Denied;
        permission->status = status;
        // The flag and the checkmark start on and the panel hidden, so a press that flipped the
        // reminder or failed to show the panel would be noticed.
        profile->DailyRewards()->IsNotificationsEnabled = true;
        checkmark->SetActive(true);
        panel->SetActive(false);
        outlets.platform.clear();

        Press();
        EXPECT_TRUE(panel->ActiveSelf());
        EXPECT_TRUE(appear->IsPlaying());
        // A few frames pass between the presses, but no clock time, so the second press comes with
        // the panel already open.
        Frames(3);
        Press();
        EXPECT_TRUE(appear->IsPlaying()) << "played again";
        EXPECT_TRUE(Enabled());
        EXPECT_TRUE(checkmark->ActiveSelf());
        // Two presses, two events, although neither changed the reminder: the report is about the
        // press and not about its outcome.
        EXPECT_EQ(Sent(), (Strings{Checkbox, Checkbox}));

        // The service lives through both rounds and its counters are not reset, so the checks
        // compare with the values just before the panel's button is pressed. Denied adds 1 to the
        // settings and 0 to the requests, NotDetermined 0 and 1.
        const int settings = push->NotificationSettingsOpened();
        const int requests = push->PermissionRequests();
        PressPanelButton();
        EXPECT_EQ(push->NotificationSettingsOpened(), settings + (refused ? 1 : 0));
        EXPECT_EQ(push->PermissionRequests(), requests + (refused ? 0 : 1));
        // The panel goes away just for the refused case; after a request it stays, since the tree
        // does not wait for the answer.
        EXPECT_EQ(panel->ActiveSelf(), !refused);
        EXPECT_TRUE(Enabled()) << "the panel's button leaves the flag";
    }
}

// The push service counts what it was asked; with a scripted answer a request completes with
// it and never reaches the device.
TEST_F(DailyRewardsReminderTest, ThePushServiceCountsItsRequestsAndAnswersAScriptedOne) {
    // No answer is scripted yet, so this request goes through to the device permission and its
    // counter rises to 1.
    Engine::Task<bool> asked = push->AskForPermissionsAsync();
    Frames(1);
    EXPECT_EQ(permission->requests, 1);
    // False is an answer here, "not granted", and does not switch scripting off. The device's
    // status is still Authorized, so a false result below has to come from the script.
    push->ScriptedAnswer = false;
    Engine::Task<bool> scripted = push->AskForPermissionsAsync();
    Frames(1);
    // An assertion, because the result may be read just once the task has completed; the test
    // stops here otherwise.
    ASSERT_TRUE(scripted.IsCompleted());
    EXPECT_FALSE(scripted.Result());
    EXPECT_EQ(permission->requests, 1) << "the device was asked";
    // One request that reached the device and one answered by the script: the service counts both,
    // the device's counter stays at 1.
    EXPECT_EQ(push->PermissionRequests(), 2);
    push->OpenNativeNotificationSettings();
    EXPECT_EQ(push->NotificationSettingsOpened(), 1);
}

} // namespace
} // namespace Client::Runtime::Testing
