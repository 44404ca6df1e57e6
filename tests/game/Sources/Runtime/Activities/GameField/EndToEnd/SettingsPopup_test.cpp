#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/App/Application.h"
#include "engine/App/Clipboard.h"
#include "engine/Ui/RichText.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/InitRestartPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/LinkHandler.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsLivesPopupTrees.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNames.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"
#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "game/Sources/Runtime/System/SDK/SupportDesk.h"
#include "game/Sources/Runtime/System/SDK/SupportDeskSdkStandIn.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/pushnotifications/Android/DesktopNotificationCenter.h"
#include "packages/pushnotifications/Android/NotificationPluginStandIn.h"
#include "packages/pushnotifications/Android/PushNotificationsFactory.h"
#include "packages/supportdesk/Zendesk/ZendeskManager.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/System/LiveOps/LiveOpsTest.h"

namespace Client::Runtime::Testing {
namespace {

struct RecordingUrlOpener final : Engine::IUrlOpener {
    std::vector<std::string> opened;
    void Open(const std::string& url) override { opened.push_back(url); }
};

// A desktop where no browser opener can start.
struct FailingUrlOpener final : Engine::IUrlOpener {
    void Open(const std::string&) override {}
    bool TryOpen(const std::string&) override { return false; }
};

// The settings popup opened by its button in the lobby's header and in the level, each
// control pressed where it is drawn.
struct SettingsPopupTest : GameFieldRunTest {
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    // The support desk's screens report through the platform's analytics facade.
    std::vector<std::string> deskEvents;
    SolVendar::Analytics::ScopedAnalyticsSink deskSink{[this](const SolVendar::Analytics::AnalyticsEvent& event) {
        if (event.name == "Screen_Interaction") deskEvents.push_back(event.argumentValue.value_or(""));
    }};

    // The push service over the desktop stand-ins of the run.
    std::shared_ptr<SolVendar::PushNotifications::NotificationPluginStandIn> notificationPlugin =
        std::make_shared<SolVendar::PushNotifications::NotificationPluginStandIn>();
    std::shared_ptr<SolVendar::PushNotifications::DesktopNotificationCenter> notificationCenter =
        std::make_shared<SolVendar::PushNotifications::DesktopNotificationCenter>();

    // The platform's game-server client is made over the runtime that first reads it: each test
    // gets its own.
    SettingsPopupTest() {
        SolVendar::SDKCore::SetGameServer(nullptr);
        SolVendar::Zendesk::ZendeskManager::ResetForTests();
        SolVendar::PushNotifications::INotificationManagerPlugin::Set(notificationPlugin);
        SolVendar::PushNotifications::IDeviceNotificationCenter::Set(notificationCenter);
        SolVendar::SDK::SetPushNotifications(
            SolVendar::PushNotifications::PushNotificationsFactory::Create(SolVendar::SDK::PushNotificationsServices()));
    }
    ~SettingsPopupTest() override {
        SolVendar::Zendesk::ZendeskManager::ResetForTests();
        SolVendar::SDKCore::SetGameServer(nullptr);
        SolVendar::SDK::SetPushNotifications(nullptr);
        SolVendar::PushNotifications::INotificationManagerPlugin::Set(nullptr);
        SolVendar::PushNotifications::IDeviceNotificationCenter::Set(nullptr);
    }

    // The audio scene the start-up loads (the switches' state and the mixer's apply tree).
    void LoadSystemAudio() {
        Scenes().AssetCatalogue().LoadSceneAsync(BootstrapScenes::SystemAudio);
        ASSERT_TRUE(RunUntil([&] { return Loaded(BootstrapScenes::SystemAudio); }, 20));
    }
    bool PopupDrawn() { return Loaded(SettingsPopupNames::Scene) && eye.Shows("Support"); }
    void OpenSettings() {
        ASSERT_TRUE(eye.TapText("Settings"));
        ASSERT_TRUE(RunUntil([&] { return PopupDrawn(); }, 100)) << "the settings popup never showed";
        Frame();
        // The popup is modal: its backdrop covers what is below, so only its own controls are
        // checked, each by the tap that uses it.
    }
    bool Closed() {
        const bool closed = RunUntil([&] { return !Loaded(SettingsPopupNames::Scene); }, 100);
        Frame(); // drawn without the popup
        return closed;
    }
    // The payload value under `key` of the last event `name` sent.
    std::string PayloadOf(const std::string& name, const std::string& key) {
        const auto& events = analytics.outlets->platform;
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->name != name || !event->payload) continue;
            for (const auto& [k, value] : *event->payload)
                if (k == key) return Analytics::SendGenericAnalyticsEventCommand::TextOf(value);
        }
        return {};
    }
    // The analytics lines since the last take, without their payloads.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const std::string& line : analytics.Take()) lines.push_back(line.substr(0, line.find(" {")));
        return lines;
    }
    static bool Holds(const std::vector<std::string>& lines, const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }
    // The position of the first line starting with `start`, or -1.
    // The restart reloads the level: the old scene goes, the new one appears.
    void WaitForTheRestartedLevel() {
        const Engine::Ref<GameFieldSceneRoot> old = root;
        ASSERT_TRUE(RunUntil([&] { return !old; })) << "the level was not reloaded";
        FindLevel();
    }
    static int Position(const std::vector<std::string>& lines, const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
        return -1;
    }
};

// Where no browser can open a link, the popup shows its address (copied to the clipboard)
// until "OK"; the press is reported as usual.
TEST_F(SettingsPopupTest, ALinkNoBrowserCanOpenShowsItsAddress) {
    App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
    LoadSystemAudio();
    EnterLobby();
    Game().App().SetUrlOpener(std::make_shared<FailingUrlOpener>());
    OpenSettings();
    const std::vector<std::pair<std::string, std::string>> links{{"Privacy Policy", App<SupportConfig>()->PrivacyPolicyUrl()},
                                                                 {"Terms of Use", App<SupportConfig>()->TermsAndConditionsUrl()}};
    for (const auto& [button, address] : links) {
        SCOPED_TRACE(button);
        ASSERT_FALSE(address.empty());
        analytics.Take();
        ASSERT_TRUE(eye.TapText(button));
        RunUntil([] { return false; }, 3);
        EXPECT_TRUE(eye.Shows(LinkHandler::LinkFailedMessage[0]));
        EXPECT_TRUE(eye.Shows(LinkHandler::LinkFailedMessage[1]));
        EXPECT_TRUE(eye.Shows(address));
        EXPECT_EQ(Game().Local<Engine::Clipboard>().Text(), address);
        EXPECT_TRUE(Holds(Lines(), "Screen_Interaction screen_element=" + std::string(button == "Terms of Use" ? "t&c" : "privacy")));
        ASSERT_TRUE(eye.TapText("OK"));
        RunUntil([] { return false; }, 3);
        EXPECT_FALSE(eye.Shows(address));
        EXPECT_TRUE(eye.Shows("Support")) << "the popup stays";
    }
}

// Over the lobby: the first lobby group (the links) and no level buttons; the ids as written;
// the music switch, the copy, a link, the support desk and the notifications each used.
TEST_F(SettingsPopupTest, OverTheLobbyEveryControlWorks) {
    App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
    LoadSystemAudio();
    EnterLobby();
    Game().App().SetUrlOpener(opener);
    analytics.Take();
    OpenSettings();
    std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Holds(lines, "Screen_Shown game=Journey screen=Settings")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(Holds(lines, "Screen_Interaction screen_element=Settings game=Journey screen=Lobby")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(eye.Shows("Privacy Policy"));
    EXPECT_TRUE(eye.Shows("Terms of Use"));
    EXPECT_FALSE(eye.Shows("Retry")) << "no level buttons over the lobby";
    bool homeDrawn = false;
    for (const auto& root : Scenes().GetSceneByName("SettingsPopup").GetRootGameObjects())
        for (const char* name : {"HomeButton", "HomeButtonLocked"})
            if (Engine::GameObject* home = FindIn(root->GetTransform(), name)) homeDrawn = homeDrawn || eye.DrawnArea(*home).has_value();
    EXPECT_FALSE(homeDrawn) << "no home button over the lobby";
    const std::string installId = SolVendar::SDK::GameServer().InstallId();
    EXPECT_TRUE(eye.ShowsAt("UserIdText", installId));
    EXPECT_TRUE(eye.ShowsAt("PlayerIdText", SolVendar::SDK::GameServer().ExternalId()));
    EXPECT_TRUE(eye.ShowsAt("VersionText", SolVendar::SDKCore::ApplicationVersion));
    EXPECT_TRUE(eye.Shows("Sound On"));
    EXPECT_TRUE(eye.Shows("Notifications On")) << "an undecided permission keeps the scene's look";

    ASSERT_TRUE(eye.TapText("Music On"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Music Off"); }, 20)) << "the music switch kept its look";
    EXPECT_FALSE(App<SettingsState>()->EnableMusic());
    EXPECT_EQ(Game().Settings().GetInt("EnableMusic", 1), 0);
    ASSERT_TRUE(eye.TapText("Music Off"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Music On"); }, 20));
    EXPECT_TRUE(App<SettingsState>()->EnableMusic());

    ASSERT_TRUE(eye.TapText("Copy"));
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(Game().Local<Engine::Clipboard>().Text(), installId);
    ASSERT_TRUE(eye.TapText("Privacy Policy"));
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(opener->opened, std::vector<std::string>{App<SupportConfig>()->PrivacyPolicyUrl()});
    lines = Lines();
    EXPECT_TRUE(Holds(lines, "Screen_Interaction screen_element=bgm"));
    EXPECT_TRUE(Holds(lines, "Screen_Interaction screen_element=copy_install_id game=Journey screen=Settings"));
    EXPECT_TRUE(Holds(lines, "Screen_Interaction screen_element=privacy game=Journey screen=Settings"));

    // Support: the desk's form replaces the popup's content; "Send" files the request.
    const auto requests = Engine::Application::Current().PersistentDataPath() / SupportDeskSdkStandIn::RequestsFolder;
    ASSERT_TRUE(eye.TapText("Support"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Send"); }, 60)) << "no support form";
    EXPECT_FALSE(eye.Shows("Sound On")) << "the settings content stays hidden under the desk";
    EXPECT_TRUE(eye.Shows("360000000011: " + SolVendar::SDK::GameServer().ExternalId())) << "the fields to send are drawn";
    EXPECT_EQ(deskEvents, std::vector<std::string>{"support"});
    ASSERT_TRUE(eye.TapText("Send"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Sound On"); }, 60)) << "the content never came back";
    EXPECT_FALSE(eye.Shows("Send"));
    EXPECT_FALSE(SolVendar::Zendesk::ZendeskManager::IsZendeskOpen());
    EXPECT_EQ(deskEvents, (std::vector<std::string>{"support", "support_send"}));
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(requests)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0]);
    const auto request = Engine::Json::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    EXPECT_EQ(request["fields"]["360000000011"], SolVendar::SDK::GameServer().ExternalId());
    EXPECT_EQ(request["fields"].size(), 9u) << request.dump();
    EXPECT_FALSE(request.contains("credentials"));
    // Again, closed without sending: no request.
    ASSERT_TRUE(eye.TapText("Support"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Send"); }, 60));
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Sound On"); }, 60));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(requests), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(Loaded(SettingsPopupNames::Scene));
    ASSERT_TRUE(eye.TapText("Music On")) << "the settings content is usable again";
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Music Off"); }, 20));
    ASSERT_TRUE(eye.TapText("Music Off"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Music On"); }, 20));

    // Notifications: the system's page, then the popup closes; "from" and "to" follow the
    // permission, which the popup reads as it opens.
    const auto analyticsPayload = [&](const char* key) { return PayloadOf("Screen_Interaction", key); };
    ASSERT_TRUE(eye.TapText("Notifications On"));
    ASSERT_TRUE(Closed()) << "the notifications button leaves the popup open";
    EXPECT_EQ(notificationPlugin->Count("open"), 1);
    EXPECT_TRUE(Holds(Lines(), "Screen_Interaction screen_element=notifications game=Journey screen=Settings"));
    EXPECT_EQ(analyticsPayload("from"), "off") << "the permission was undecided when the popup opened";
    EXPECT_EQ(analyticsPayload("to"), "on");

    Engine::Task<bool> asked = SolVendar::SDK::PushNotifications().AskForPermissionsAsync(); // the desktop allows
    Frame();
    ASSERT_TRUE(asked.IsCompleted() && asked.Result());
    OpenSettings();
    ASSERT_TRUE(eye.TapText("Notifications On"));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(notificationPlugin->Count("open"), 2);
    EXPECT_EQ(analyticsPayload("from"), "on");
    EXPECT_EQ(analyticsPayload("to"), "off");

    // Denied in the system settings while away: the popup opened after the return shows it.
    SolVendar::PushNotifications::DesktopNotificationCenter::SetPermission(SolVendar::PushNotifications::IDeviceNotificationCenter::Denied);
    runtime.App().NotifyFocus(false);
    Frame();
    runtime.App().NotifyFocus(true);
    Frame();
    OpenSettings();
    EXPECT_FALSE(eye.Shows("Notifications On"));
    ASSERT_TRUE(eye.TapText("Notifications Off"));
    ASSERT_TRUE(Closed());
    EXPECT_EQ(notificationPlugin->Count("open"), 3);
    EXPECT_EQ(analyticsPayload("from"), "off");
    EXPECT_EQ(analyticsPayload("to"), "on");

    OpenSettings();
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(Holds(Lines(), "Screen_Interaction screen_element=Close game=Journey screen=Settings"));
}

// The support mail the support texts point to is shown by the popup, over the lobby and over a
// level: its caption and the configuration's address, whole on one line of the panel, clear of
// every other text, on the screen.
TEST_F(SettingsPopupTest, TheSupportMailIsShownOverTheLobbyAndOverALevel) {
    LoadSystemAudio();
    const std::string address = App<SupportConfig>()->SupportEmail();
    ASSERT_FALSE(address.empty());
    const auto expectShown = [&](const char* where) {
        SCOPED_TRACE(where);
        OpenSettings();
        EXPECT_TRUE(eye.Shows("Support mail"));
        ASSERT_TRUE(eye.ShowsAt("SupportMailText", address));
        const std::vector<Engine::Testing::PlayerEye::Text> drawn = eye.TextsReading(address);
        ASSERT_EQ(drawn.size(), 1u);
        const Engine::Rect box = drawn.front().rect;
        const Engine::GameObject* content = nullptr;
        for (const auto& root : Scenes().GetSceneByName(SettingsPopupNames::Scene).GetRootGameObjects())
            if (!content) content = FindIn(root->GetTransform(), "Content");
        ASSERT_TRUE(content);
        const std::optional<Engine::Rect> panel = eye.DrawnArea(*content);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->Contains(box.min()) && panel->Contains(box.max())) << "the address lies off the panel";
        EXPECT_TRUE(box.xMin() >= 0 && box.yMin() >= 0 && box.xMax() <= static_cast<float>(Engine::Screen::Width()) &&
                    box.yMax() <= static_cast<float>(Engine::Screen::Height()))
            << "the address lies off the screen";
        for (const auto& c : eye.LastFrame().commands) {
            if (c.kind == Engine::DrawCommand::Kind::Text && c.text == address) {
                EXPECT_LE(Engine::TextMetrics::Size(address, c.fontSize).x, box.width) << "the address does not fit its line";
            }
        }
        // The popup's own texts (drawn after its backdrop, which covers what lies below).
        const Engine::GameObject* backdrop = nullptr;
        for (const auto& root : Scenes().GetSceneByName(SettingsPopupNames::Scene).GetRootGameObjects())
            if (!backdrop) backdrop = FindIn(root->GetTransform(), "SettingsPopup");
        bool above = false;
        for (const auto& c : eye.LastFrame().commands) {
            above = above || c.object == backdrop;
            if (above && c.kind == Engine::DrawCommand::Kind::Text && !c.text.empty() && c.text != address && c.text != "Support mail") {
                EXPECT_FALSE(c.Bounds().Overlaps(box)) << "'" << c.text << "' is drawn over the address";
            }
        }
        EXPECT_TRUE(above) << "the popup's backdrop is not drawn";
        ASSERT_TRUE(eye.TapText("Close"));
        ASSERT_TRUE(Closed());
    };
    WriteJourneyStartingWith(RowLevel(40));
    App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
    EnterLobby();
    expectShown("over the lobby");
    PlayFromLobby();
    FindLevel();
    expectShown("over a level");
}

// The help centre opens over the lobby, reports it and closes at its "Close".
TEST_F(SettingsPopupTest, TheHelpCentreClosesAtItsClose) {
    App<PlayerProfile>()->SetOnBoardingTutorialPassCount(1);
    EnterLobby();
    SolVendar::Zendesk::ZendeskManager::SetSdk(std::make_shared<SupportDeskSdkStandIn>());
    analytics.Take();
    SolVendar::Zendesk::ZendeskManager::OpenHelpCenter();
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Help centre"); }, 60)) << "no help centre";
    EXPECT_EQ(deskEvents, std::vector<std::string>{"FAQ"});
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return !eye.Shows("Help centre"); }, 60));
    EXPECT_FALSE(SolVendar::Zendesk::ZendeskManager::IsZendeskOpen());
}

// Over a level: home saves the level and leaves for the lobby, in the order of its steps.
TEST_F(SettingsPopupTest, HomeOverALevelSavesAndLeavesForTheLobby) {
    LoadSystemAudio();
    PlayLevelOne(RowLevel(40));
    App<PlayerProfile>()->SetCurrentLevel(1);
    std::filesystem::remove(SavedLevelFile());
    analytics.Take();
    OpenSettings();
    std::vector<std::string> lines = Lines();
    EXPECT_TRUE(Holds(lines, "Screen_Interaction screen_element=Settings game=Journey screen=Game_Screen")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(eye.Shows("Privacy Policy")) << "the lobby's group is not shown over a level";
    ASSERT_TRUE(eye.TapText("Home"));
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main") && !Loaded(SettingsPopupNames::Scene); }))
        << "home never reached the lobby";
    EXPECT_TRUE(std::filesystem::exists(SavedLevelFile())) << "the level in progress was not saved";
    EXPECT_EQ(App<ExitToLobbySourceState>()->Value(), LevelExitSource::PressHome);
    lines = Lines();
    const int shown = Position(lines, "Screen_Shown game=Journey screen=Lobby");
    const int home = Position(lines, "Screen_Interaction screen_element=Home game=Journey screen=Settings");
    const int end = Position(lines, "Game_End");
    ASSERT_GE(shown, 0) << ::testing::PrintToString(lines);
    EXPECT_LT(shown, home);
    EXPECT_LT(home, end);
}

// Over a level: retry shows the restart popup in the content's place; its close brings the
// content back; its confirm restarts the level with a life less and closes the popup.
TEST_F(SettingsPopupTest, RetryOverALevelRestartsItWithALifeLess) {
    LoadSystemAudio();
    PlayLevelOne(RowLevel(40));
    App<PlayerProfile>()->SetPlayerLives(3);
    OpenSettings();
    ASSERT_TRUE(eye.TapText("Retry"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Retry level") && !eye.Shows("Support"); }, 60)) << "no restart popup";
    EXPECT_TRUE(eye.Shows("Your board will reset"));
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Support") && !eye.Shows("Retry level"); }, 60)) << "the content did not come back";
    ASSERT_TRUE(eye.TapText("Retry"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Retry level"); }, 60));
    analytics.Take();
    ASSERT_TRUE(eye.TapText("Retry"));
    WaitForTheRestartedLevel();
    EXPECT_FALSE(Loaded(SettingsPopupNames::Scene));
    EXPECT_EQ(App<PlayerProfile>()->PlayerLives(), 2);
    const std::vector<std::string> lines = Lines();
    const int end = Position(lines, "Game_End");
    const int start = Position(lines, "Game_Start");
    ASSERT_GE(end, 0) << ::testing::PrintToString(lines);
    EXPECT_LT(end, start) << ::testing::PrintToString(lines);
    EXPECT_EQ(PayloadOf("Game_Start", "source"), "Restart_Level");
}

// A joined streak holding a win past its first milestone (3 of 3, 5, 10): the retry warns that
// the streak will be broken and shows the next milestone's chest where the reward is drawn; its
// confirm drops the wins back to the milestone through the application's streak service.
TEST_F(SettingsPopupTest, RetryDuringAStreakWarnsWithTheChestAndDropsTheWinsToTheMilestone) {
    LoadSystemAudio();
    PlayLevelOne(RowLevel(40));
    App<PlayerProfile>()->SetPlayerLives(3);
    App<GameConfigurationProvider>()->Editable()->StreakUnlockLevel = 0;
    App<LiveOpsReadyState>()->SetValue(true);
    StreakConfiguration offered;
    offered.Id = "e2e_streak";
    offered.Title = "Winning streak";
    offered.Duration = 86400;
    for (int target : {3, 5, 10}) offered.WinStreak.Set(target, RewardsMap{{"coins", target}});
    App<StreaksConfigurationProvider>()->SetStreaksConfiguration(
        std::make_shared<const StreaksConfiguration>(std::vector<StreakConfiguration>{offered}, 0));
    App<StreakService>()->GenerateNewStreak();
    Streak& streak = *App<PlayerProfile>()->Streak();
    streak.Join();
    streak.SetProgress(4);

    OpenSettings();
    ASSERT_TRUE(eye.TapText("Retry"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Winning streak will be broken!"); }, 60)) << eye.TextsDrawn();
    const auto chest = App<StreakChestIcons>()->GetIconData(1, 3).Closed;
    ASSERT_NE(chest, nullptr);
    const auto drawn = eye.DrawnBy("Reward");
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const Engine::DrawCommand* c) {
        return c->image && c->image == chest->GetTexture()->Pixels() && Engine::Testing::PlayerEye::Visible(*c);
    })) << "the chest of milestone 5 is drawn";
    ASSERT_TRUE(eye.TapText("Retry"));
    WaitForTheRestartedLevel();
    EXPECT_EQ(streak.Progress(), 3);
}

// The start-up's progress rules over live operations serving a time-based streak event
// (milestones 2 and 4): past the streak's unlock level the dispatchers install the streak and the
// first week; joined, a won level counts a streak win (Objective_Progress) and completes the
// week's level quest (Event_Progress), as the golden trace holds; in the next level the settings
// popup's Retry warns and drops the win; a new start of the game finds it all in the profile.
TEST_F(SettingsPopupTest, AWonLevelCountsInTheStreakAndTheWeekARetryDropsTheWinAndTheProfileKeepsIt) {
    LoadSystemAudio();
    const auto profile = App<PlayerProfile>();
    profile->SetOnBoardingTutorialPassCount(1);
    EnterLobby();
    App<GameConfigurationProvider>()->Editable()->StreakUnlockLevel = 2;
    profile->SetCurrentLevel(2);
    profile->StreakTutorialStarted = true;
    const std::int64_t now = clock->UtcNow().ToUnixTimeSeconds();
    StartProgressRules(Events::Answer({Events::StreakEvent(
        5, 3600, {Events::StreakActivity("e2e_streak", now - 3600, now + 7 * 86400, 9, {{2, {{"coins", 20}}}, {4, {{"coins", 40}}}})})}));
    ASSERT_TRUE(RunUntil([&] { return profile->Streak()->Id() && profile->WeeklyQuests()->CurrentWeekIndex() == 1; }, 100))
        << "the dispatchers installed no streak or no week";
    Streak& streak = *profile->Streak();
    WeeklyQuests& week = *profile->WeeklyQuests();
    const auto levels = week.Quests().Find("complete_levels");
    ASSERT_TRUE(levels) << "the first week has a level quest";
    week.SetProgress("complete_levels", (*levels)->Target - 1);
    streak.Join();

    analytics.Take();
    PlayFromLobby();
    FindLevel();
    DropToTheEnd();
    ASSERT_TRUE(root->Play->Won->Value());
    ContinueOnLevelWonPopup();
    WaitForTheRestartedLevel(); // the next level
    EXPECT_EQ(streak.Progress(), 1);
    std::vector<std::string> progress;
    for (const std::string& line : analytics.Take())
        if (line.rfind("Objective_Progress", 0) == 0 || line.rfind("Event_Progress", 0) == 0) progress.push_back(line);
    EXPECT_TRUE(MatchesGolden(progress, Golden("streak_and_week_win.trace")));
    EXPECT_EQ(PayloadOf("Objective_Progress", "config_ref"), "e2e_streak");
    EXPECT_EQ(PayloadOf("Objective_Progress", "levels_completed"), "1");
    EXPECT_EQ(PayloadOf("Objective_Progress", "progress"), "0") << "no milestone reached yet";
    EXPECT_EQ((*levels)->QuestProgress(), (*levels)->Target);

    profile->SetPlayerLives(3);
    OpenSettings();
    ASSERT_TRUE(eye.TapText("Retry"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows(InitRestartPopupBehaviorTree::StreakWarning); }, 60)) << eye.TextsDrawn();
    ASSERT_TRUE(eye.TapText("Retry"));
    WaitForTheRestartedLevel();
    EXPECT_EQ(streak.Progress(), 0);

    const std::string id = *streak.Id();
    const Engine::DateTime end = streak.EndDate();
    QuitAndStartAgain();
    const auto again = App<PlayerProfile>();
    ASSERT_NE(again, profile);
    EXPECT_EQ(again->Streak()->Id(), std::optional<std::string>(id));
    EXPECT_EQ(again->Streak()->EndDate(), end);
    EXPECT_TRUE(again->Streak()->Joined());
    EXPECT_EQ(again->Streak()->Progress(), 0);
    EXPECT_EQ(again->WeeklyQuests()->CurrentWeekIndex(), 1);
    const auto kept = again->WeeklyQuests()->Quests().Find("complete_levels");
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)->QuestProgress(), (*kept)->Target);
}

// Without lives the retry's confirm opens the lives popup, whose close leads back to the
// restart popup. Its home (not drawn while lives are missing, so run here) saves the level
// first (it left without saving before) and leaves for the lobby as out of lives.
TEST_F(SettingsPopupTest, RetryWithoutLivesLeadsToTheLivesPopupWhoseHomeSavesFirst) {
    LoadSystemAudio();
    PlayLevelOne(RowLevel(40));
    App<PlayerProfile>()->SetPlayerLives(0);
    std::filesystem::remove(SavedLevelFile());
    OpenSettings();
    ASSERT_TRUE(eye.TapText("Retry"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("No lives left"); }, 60));
    ASSERT_TRUE(eye.TapText("Retry"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("Out of lives"); }, 60)) << "no lives popup";
    EXPECT_TRUE(eye.ShowsAt("RestoreAmountText", "+5"));
    ASSERT_TRUE(eye.TapText("Close"));
    ASSERT_TRUE(RunUntil([&] { return eye.Shows("No lives left") && !eye.Shows("Out of lives"); }, 60)) << "the close leads to the restart popup";

    const Engine::Ref<LivesPanelGoToHomeFromSettingsBehaviorTree> home = Scenes().FindObjectOfType<LivesPanelGoToHomeFromSettingsBehaviorTree>(true);
    ASSERT_TRUE(home);
    home->GetGameObject().AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>().Run(home->Execute());
    ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main") && !Loaded(SettingsPopupNames::Scene); }))
        << "home never reached the lobby";
    EXPECT_TRUE(std::filesystem::exists(SavedLevelFile())) << "the level in progress was lost";
    EXPECT_EQ(App<ExitToLobbySourceState>()->Value(), LevelExitSource::NoLives);
}

} // namespace
} // namespace Client::Runtime::Testing
