/*
 * Test fixture that puts the daily challenge window into a running engine, so a test can click its
 * controls and read back what happened. The constructor prepares the profile, the services and a
 * scene builder, but no window exists until Open loads the scene and the builder runs. A test
 * therefore sets its track or milestone count first, calls Open, then clicks and steps frames.
 * Results come from the objects' active flags, the recorded haptic calls, the analytics outlets
 * and the error log. Both click helpers end with one 100 ms frame, which counts toward running
 * timers and effects.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/Resources.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowDailyChallengeTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ToggleEnablingDailyChallengeNotificationsTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneOverlays.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/MilestoneView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "game/Sources/Runtime/System/Haptic/IHapticsPlugin.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DummyRemotePushNotifications.h"
#include "packages/pushnotifications/PushNotifications/DummyTagManager.h"
#include "packages/pushnotifications/PushNotifications/IPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarWorldRecords.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Analytics/TypedAnalyticsCommandsFixture.h"
#include "tests/game/Sources/Runtime/System/Haptic/HapticTest.h"

namespace Client::Runtime::Testing {

namespace WindowOverlays {

// The device's push permission, as the test sets it.
struct ScriptedPermission final : SolVendar::PushNotifications::IPushNotificationsPermissions {
    using Status = SolVendar::PushNotifications::PermissionStatus;
    // Read anew at each call, so a test can change it while the window stays open and the next tap
    // sees the new value.
    Status status = Status::Authorized;
    // Completes with the scripted value and waits for no dialog; asking does not change the
    // status, so Denied stays Denied.
    Engine::Task<Status> RequestPermission() override { co_return status; }
    Status GetPermissionStatus() const override { return status; }
    void Init() override {}
};

} // namespace WindowOverlays

// The window's overlay parts as the scene builds them (DailyChallengeSceneOverlays::Build) over
// a small "DailyChallenge" scene of the test's own: a panel with the window view, three
// milestones, the information overlay with its close control and the reminder's checkbox with
// its checkmark. The application context holds the profile (Unlocked; the track 3, 7, 15 with
// "coins" 50 and "infinite_life" 3600 in the first chest), the screen-interaction command over
// recording outlets and the haptics over the recording plug-in (SelectDCRewardView: preset 5,
// SetDCEnableNotification: preset 6); the push permission is scripted (Authorized).
struct WindowOverlaysWorld : Engine::Testing::EngineTest {
    static constexpr const char* Scene = "DailyChallenge";
    using Strings = std::vector<std::string>;
    using Status = WindowOverlays::ScriptedPermission::Status;

    // Both entries name "None" as clip and carry a fallback preset, which is why the tests look
    // for calls such as "PlayPreset 5" on the recording plug-in.
    Engine::ScopedResourceCatalogue resources{{{"HapticsConfiguration", R"({"Entries": [
        {"Type": "SelectDCRewardView", "Clip": "None", "FallbackHapticPreset": 5},
        {"Type": "SetDCEnableNotification", "Clip": "None", "FallbackHapticPreset": 6}]})"}}};
    Analytics::Testing::RecordingAnalyticsOutlets outlets;
    // Built from the outlets, so it has to be declared after them: members are initialized in
    // declaration order and destroyed in reverse.
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender =
        std::make_shared<Analytics::SendGenericAnalyticsEventCommand>(outlets.Outlets());
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Player 1");
    std::shared_ptr<GameModeState> gameMode = std::make_shared<GameModeState>();
    std::shared_ptr<Haptic::LinuxHapticsPlugin> haptics = std::make_shared<Haptic::LinuxHapticsPlugin>();
    std::shared_ptr<Haptic::Testing::TestGameServer> gameServer = std::make_shared<Haptic::Testing::TestGameServer>(runtime.Settings());
    std::shared_ptr<WindowOverlays::ScriptedPermission> permission = std::make_shared<WindowOverlays::ScriptedPermission>();
    // Read when the scene builder runs, not when it is registered, so a change after Open has no
    // effect on the window.
    int milestoneViews = 3; // the window's milestones, set before Open

    // Empty until Open; tests that loop over several cases check it to open the window just once.
    Engine::Ref<DailyChallengeWindowView> view;
    Engine::Ref<Engine::Button> infoClose;
    Engine::Ref<Engine::GameObject> checkbox;
    Engine::Ref<Engine::GameObject> checkmark;

    WindowOverlaysWorld() {
        // The interaction tests expect no event from the information button while this is false,
        // so the reporting state is the default here.
        profile->DailyChallengeData()->Unlocked = true;
        // Each reward covers a display case: 50 coins read "x50", 3600 of "infinite_life" reads
        // "1h", and "powerup_hammer" is an id for which the tooltip tests supply no icon.
        Track({{3, {{"coins", 50}, {"infinite_life", 3600}}}, {7, {{"powerup_hammer", 2}}}, {15, {{"coins", 300}}}});
        auto& app = runtime.ApplicationContext();
        app.BindInstance<PlayerProfile>(profile);
        app.BindInstance<Analytics::SendScreenInteractionAnalyticsEventCommand>(
            std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, gameMode));
        app.BindInstance<Haptic::PlayOneShotHaptic>(std::make_shared<Haptic::PlayOneShotHaptic>());
        app.BindInstance<HapticsConfigurationProvider>(std::make_shared<HapticsConfigurationProvider>());

        Engine::SceneManager& scenes = runtime.Scenes();
        // The window's scene is loaded on top of this one, which is why lookups by name go through
        // the scene's name and not the active scene.
        scenes.SetActiveScene(scenes.CreateScene("Lobby"));
        CalendarWorldRecords::StartHapticService(haptics, gameServer);

        // Shares the permission object with the fixture, so writing permission->status reaches the
        // code that asks the SDK.
        SolVendar::SDK::SetPushNotifications(std::make_shared<SolVendar::PushNotifications::PushNotifications>(
            permission, std::make_shared<SolVendar::PushNotifications::DummyRemotePushNotifications>(),
            std::make_shared<SolVendar::PushNotifications::DummyTagManager>(), SolVendar::SDK::PushNotificationsServices()));
        // The builder captures the fixture and runs only during a load, so the fixture must
        // outlive any load of this scene.
        scenes.Registry().Register(Scene, [this](Engine::SceneBuildContext& context) { BuildScene(context); });
    }
    // The SDK holds the push notifications in static state that would outlive the fixture, so they
    // are cleared to keep this test's permission out of the next one.
    ~WindowOverlaysWorld() override { SolVendar::SDK::SetPushNotifications(nullptr); }

    DailyChallengeData& Data() { return *profile->DailyChallengeData(); }
    // The profile's track: (target, rewards) per milestone, nothing claimed.
    void Track(const std::vector<DailyChallengeMilestone>& milestones) {
        DailyChallengeGeneralConfiguration general;
        // The same list goes in as the regular and the FTUE track, so the result does not depend
        // on which of the two the profile picks.
        general.RegularMilestones = milestones;
        general.RegularFTUEMilestones = milestones;
        Data().SetMilestonesRewards(general);
        // A new track starts unclaimed; a test that wants claimed chests sets this count after
        // Track.
        Data().ReceivedRewardsNum = 0;
    }

    void Open() {
        auto load = runtime.Scenes().LoadSceneAsync(Scene, Engine::LoadSceneMode::Additive);
        // The load advances with the frames, so they are stepped by hand, at most 10 (one second),
        // and a stuck load fails the test instead of hanging it.
        for (int i = 0; i < 10 && !load->IsDone(); ++i) Frames(1);
        ASSERT_TRUE(load->IsDone());
        view = runtime.Scenes().FindObjectOfType<DailyChallengeWindowView>(true);
        ASSERT_TRUE(view);
        Frames(1);
        // Drops haptic calls made while opening, so the tests compare only what their own taps
        // cause.
        haptics->ClearCalls();
    }
    // Frames of 100 ms.
    void Frames(int count) { driver.Step(count, std::chrono::milliseconds(100)); }

    template <typename T>
    Engine::Ref<T> Find() {
        return runtime.Scenes().FindObjectOfType<T>(true);
    }
    // Depth-first search through the window's scene; the first match wins and null means no such
    // object. Inactive objects are visited too, so hidden popups can be found.
    Engine::GameObject* Named(const std::string& name) {
        for (const auto& root : runtime.Scenes().GetSceneByName(Scene).GetRootGameObjects())
            if (Engine::GameObject* found = FindIn(root->GetTransform(), name)) return found;
        return nullptr;
    }
    static Engine::GameObject* FindIn(Engine::Transform& parent, const std::string& name) {
        // Tests the object itself before its children, so a scene root can match as well.
        if (parent.GetGameObject().Name() == name) return &parent.GetGameObject();
        for (int i = 0; i < parent.ChildCount(); ++i)
            if (Engine::GameObject* found = FindIn(parent.GetChild(i), name)) return found;
        return nullptr;
    }
    // Looks at the object's own flag and ignores its parents: a child switched on under a hidden
    // parent counts as shown. A null object counts as not shown.
    static bool Shown(const Engine::GameObject* object) { return object && object->ActiveSelf(); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

    // A click on milestone i's button, then one frame.
    void TapMilestone(int index) {
        // The index must lie within the drawn milestones, 0 to 2 by default; tests for other
        // indices run the tooltip tree directly.
        Engine::Ref<Engine::Button> button = view->MilestoneViews()[static_cast<std::size_t>(index)]->GetGameObject().GetComponent<Engine::Button>();
        ASSERT_TRUE(button);
        button->onClick.Invoke();
        // Lets the work started by the click run. The frame is part of the elapsed time: a tap and
        // Frames(18) make 1900 ms, so a 2000 ms tooltip is still up, and two more frames make 2100
        // ms and hide it.
        Frames(1);
    }
    void Click(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        Engine::Ref<Engine::Button> button = object->GetComponent<Engine::Button>();
        ASSERT_TRUE(button);
        // Invokes the listeners directly, without pointer input, so neither position nor an
        // overlay in front of the button matters.
        button->onClick.Invoke();
        Frames(1);
    }

    // Taking the events also empties the record: a second call returns only what was sent since
    // the first.
    Strings Events() { return CalendarWorldRecords::TakeEvents(outlets); }
    // The haptics played, without the stops of a vibration still going.
    Strings Plays() {
        // Leaves the plug-in's record as it is, so a test that checks in a loop calls
        // haptics->ClearCalls() between rounds.
        Strings plays;
        for (const std::string& call : haptics->Calls())
            if (call != "Stop") plays.push_back(call);
        return plays;
    }
    Strings Errors() { return CalendarWorldRecords::Logged(log.Sink(), Engine::LogLevel::Error); }

private:
    void BuildScene(Engine::SceneBuildContext& context) {
        Engine::GameObject& canvas = Look::Canvas("Canvas", nullptr, 60);
        Engine::GameObject& root = Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1});
        Engine::GameObject& panel = Look::Box("Window", root.GetTransform(), {0.5f, 0.5f}, {0, 0}, {1020, 1760});
        auto& window = panel.AddComponent<DailyChallengeWindowView>();
        window.m_popupCanvasGroup = Engine::Ref<Engine::CanvasGroup>(&panel.AddComponent<Engine::CanvasGroup>());
        for (int i = 0; i < milestoneViews; ++i) {
            // Three views land at x 250, 550 and 850, within the panel's width of 1020.
            Engine::GameObject& milestone =
                Look::Box("Milestone" + std::to_string(i), panel.GetTransform(), {0, 1}, {250.0f + 300.0f * static_cast<float>(i), -210}, {100, 100});
            Look::Shape(milestone, Look::Shapes::Circle(), Look::Palette::Accent);
            auto& milestoneView = milestone.AddComponent<MilestoneView>();
            // Added in index order, so position i here is the milestone that TapMilestone(i)
            // clicks.
            window.m_milestoneViews.emplace_back(&milestoneView);
        }
        Engine::GameObject& info = Look::Stretched("InfoOverlay", root.GetTransform(), {0, 0}, {1, 1});
        Engine::GameObject& close = Look::Box("InfoOverlayClose", info.GetTransform(), {0.5f, 0}, {0, 110}, {420, 130});
        Engine::Button& closeButton = Look::Button(close, "Got it");
        // The overlay starts hidden, so a test sees it shown only after the information button's
        // click.
        info.SetActive(false);
        window.m_infoOverlay = Engine::Ref<Engine::GameObject>(&info);
        Engine::GameObject& box = Look::Box("Checkbox", panel.GetTransform(), {0.5f, 0}, {0, 90}, {60, 60});
        Look::Shape(box, Look::Shapes::RoundedBox(), Look::Palette::Bar);
        Engine::GameObject& mark = Look::Box("ReminderCheckmark", box.GetTransform(), {0.5f, 0.5f}, {0, 0}, {40, 40}, false);
        // Comes after the window's milestone views and overlay are set, since the window is handed
        // over here together with the controls to connect.
        DailyChallengeSceneOverlays::Build(context, {root.GetTransform(), panel, window, closeButton, box, mark});
        infoClose = Engine::Ref<Engine::Button>(&closeButton);
        checkbox = Engine::Ref<Engine::GameObject>(&box);
        checkmark = Engine::Ref<Engine::GameObject>(&mark);
    }
};

} // namespace Client::Runtime::Testing
