#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Io/AtomicFile.h"
#include "engine/Ui/EventSystem.h"
#include "game/Sources/Runtime/Activities/Bootstrap/BootstrapScenes.h"
#include "game/Sources/Runtime/Activities/Loading/LoaderBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/LoadChaptersBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/DownloadReadyStates.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/RateUsConfiguration.h"
#include "game/Sources/Runtime/System/Analytics/GameStartAnalyticsDataState.h"
#include "game/Sources/Runtime/System/AssetBundle/ChapterAssetStates.h"
#include "packages/consent/GoogleCMP/ConsentFormBridgeStandIn.h"
#include "packages/consent/GoogleCMP/GoogleCMP.h"
#include "packages/popups/Popups/PopupManager.h"
#include "packages/pushnotifications/Android/AndroidPushNotificationsPermissions.h"
#include "packages/pushnotifications/PushNotifications/PushNotifications.h"
#include "tests/game/Sources/Runtime/Activities/Bootstrap/BootTest.h"
#include "tools/fakes/fileserver/ConfigurationHost.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Client::Runtime::Testing {
namespace {

const std::vector<std::string> DispatcherScenes = {"CheckConnectionDispatcher", "StreakDispatcher", "DailyRewardsDispatcher",
                                                   "AdBreakDispatcher",         "LivesCounter",     "LeagueLeaderboardChecker"};

// Per situation: the first activity, whether the init call counted, the bounds of the virtual
// time at which the activity is ready, and the start-up's visible order.
TEST(BootstrapTest, EachSituationEndsInItsFirstActivity) {
    struct Case {
        const char* name;
        enum { Online, Offline, ServerDown } network;
        int level; // -1: an empty folder (a new player)
        bool savedLevel;
        const char* activity;
        bool initCallSucceeded;
        double readyAfterMs; // at least
        double readyBeforeMs;
    };
    const std::vector<Case> cases = {
        {"online, level 3", Case::Online, 3, false, "Lobby", true, 0, 3000},
        {"offline, new player", Case::Offline, -1, false, "GameField", false, 0, 1500},
        {"offline, unfinished first level", Case::Offline, -1, true, "GameField", false, 0, 1500},
        // A refused init call is a known failure: it ends the wait at once (it used to hold the
        // start for the 3000 ms bound).
        {"servers down, level 3", Case::ServerDown, 3, false, "Lobby", false, 0, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fakes::FakeGameServer server;
        std::string url;
        if (c.network == Case::Online) {
            server.Start();
            url = server.BaseUrl();
        } else if (c.network == Case::ServerDown) {
            url = ClosedPort();
        }
        BootWorld world(url);
        world.device.reachability =
            c.network == Case::Offline ? Engine::NetworkReachability::NotReachable : Engine::NetworkReachability::LocalNetwork;
        if (c.level >= 0) world.SeedProfile(c.level, 2);
        if (c.savedLevel) std::ofstream(world.data.path / "saved_level.json") << "{}";
        world.Boot();

        ASSERT_TRUE(world.Until([&] { return world.Ready(); })) << "no first activity: " << world.Story();
        const double readyAt = world.VirtualMs();
        EXPECT_EQ(world.Activity(), c.activity);
        EXPECT_TRUE(world.runtime->Scenes().FindObjectOfType<LoaderBehaviorTree>(true)) << "the loading screen is still up";
        EXPECT_GE(readyAt, c.readyAfterMs);
        EXPECT_LT(readyAt, c.readyBeforeMs);
        EXPECT_EQ(world.App<InitCallSucceeded>()->Value(), c.initCallSucceeded);
        auto profile = world.App<PlayerProfile>();
        EXPECT_EQ(profile->SessionsCount, c.level >= 0 ? 3 : 1) << "the session is counted once";

        // The long-lived scenes, the activity's scenes after the dispatcher and "Background".
        EXPECT_TRUE(world.Until([&] {
            for (const auto& scene : DispatcherScenes)
                if (!world.IsOpen(scene)) return false;
            return !world.IsOpen("System_Bootstrap");
        })) << "the dispatcher scenes open and the start-up scene goes";
        const std::string first = c.level >= 0 ? "+Lobby" : "+Activity_Main";
        ASSERT_GE(world.At(first), 0);
        EXPECT_LT(world.At("+ActivityDispatcher"), world.At(first));
        EXPECT_LT(world.At("+Background"), world.At("+StartActivityLoading"));
        EXPECT_LT(world.At("+StartActivityLoading"), world.At(first));
        EXPECT_GE(world.At("-System_Bootstrap"), 0);
        for (const auto& scene : {"System_Audio", "System_GUI_Camera", "System_Input", "WeeklyQuestsDispatcher"})
            EXPECT_TRUE(world.IsOpen(scene)) << scene;
        Engine::EventSystem* events = Engine::EventSystem::Current();
        ASSERT_NE(events, nullptr) << "the UI event system is up";
        EXPECT_EQ(events->GetGameObject().GetScene().Name(), "System_Input");

        std::vector<std::string> triggers;
        for (const auto& call : world.liveOps->Calls)
            if (call.name == "Trigger") triggers.push_back(call.key);
        if (c.level >= 0) {
            EXPECT_TRUE(triggers.empty());
        } else {
            EXPECT_EQ(triggers, (std::vector<std::string>{"creative_load", "creative_load_2"}));
            // The start-up's record reaches the game field's start-up, which sends Game_Start
            // with it and clears it.
            ASSERT_TRUE(world.Until([&] { return world.SentPayload("Game_Start") != nullptr; }, 5s)) << world.Story();
            const auto start = world.SentPayload("Game_Start");
            EXPECT_EQ(start->value("source", ""), "Loading_Screen") << start->dump();
            std::optional<std::string> startType;
            for (const auto& e : world.events->events)
                if (e.Name == "Game_Start") startType = e.ArgumentValue;
            EXPECT_EQ(startType, std::optional<std::string>(c.savedLevel ? "Continue" : "New"));
            EXPECT_FALSE(world.App<Analytics::GameStartAnalyticsDataState>()->Value().has_value());
        }
        if (c.network == Case::Online) {
            EXPECT_EQ(server.Http().Requests("/api/v4/install_init").size(), 1u);
        }

        // The loading screen ends with the start events and goes.
        ASSERT_TRUE(world.Until([&] { return world.SentPayload("App_Start") != nullptr; }, 10s)) << world.Story();
        const auto appStart = world.SentPayload("App_Start");
        EXPECT_EQ(appStart->value("timeout", false), !c.initCallSucceeded);
        EXPECT_EQ(appStart->value("first_startup", false), c.level < 0);
        // The loader's own id (the level + 1) stays, also when a new player's first round has
        // started by then.
        EXPECT_EQ(appStart->value("game_round_id", 0), std::max(c.level, 0) + 1);
        ASSERT_NE(world.SentPayload("Currency_Balance"), nullptr);
        EXPECT_TRUE(world.Until([&] { return !world.runtime->Scenes().FindObjectOfType<LoaderBehaviorTree>(true); }, 2s))
            << "the loading screen is destroyed after its fade-out";
    }
}

// An ad break shown before the dispatcher scenes load has opened "AdBreakDispatcher" already:
// it stays the only one.
TEST(BootstrapTest, AnAdBreakDispatcherOpenedEarlierStaysTheOnlyOne) {
    BootWorld world;
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    world.Boot();
    ASSERT_TRUE(world.runtime->Scenes().LoadSceneAsync("AdBreakDispatcher", Engine::LoadSceneMode::Additive));
    ASSERT_TRUE(world.Until([&] { return world.IsOpen("LeagueLeaderboardChecker") && !world.IsOpen("System_Bootstrap"); }));
    world.Until([] { return false; }, 2000ms);
    EXPECT_EQ(world.OpenCount("AdBreakDispatcher"), 1);
}

// Temporary files that killed processes left (".<name>.tmp-<pid>-<n>") pile up run after run;
// the start removes those of stopped processes from before it, in the data folder and below.
TEST(BootstrapTest, TheStartRemovesTheTemporaryFilesOfKilledProcesses) {
    BootWorld world;
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    namespace fs = std::filesystem;
    const fs::path data = world.data.path;
    fs::create_directories(data / "SimpleStorage" / "race");
    fs::create_directories(data / "FileDownloader");
    const auto before = Engine::AtomicFile::ProcessStart() - std::chrono::minutes(10);
    const std::string gone = "999999999";
    const std::vector<fs::path> stale = {data / (".player_profile.tmp-" + gone + "-0"),
                                         data / "SimpleStorage" / "race" / (".stage.tmp-" + gone + "-3"),
                                         data / "FileDownloader" / (".a1b2c3.json.tmp-" + gone + "-1")};
    const std::vector<fs::path> kept = {data / (".player_profile.tmp-" + std::to_string(::getppid()) + "-0"),
                                        data / "SimpleStorage" / "race" / "stage", data / "player_profile.old"};
    for (const fs::path& file : stale) {
        std::ofstream(file) << "half written";
        fs::last_write_time(file, before);
    }
    for (const fs::path& file : kept) {
        std::ofstream(file) << "kept";
        fs::last_write_time(file, before);
    }
    const fs::path newer = data / (".saved_level.json.tmp-" + gone + "-0"); // made after this process started
    std::ofstream(newer) << "newer";
    world.Boot();
    for (const fs::path& file : stale) EXPECT_FALSE(fs::exists(file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(fs::exists(newer));
    EXPECT_TRUE(world.log->Contains("Removed the stale temporary file"));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The built-in rate-us configuration, which the configuration host serves as the remote one.
std::string RateUsBody() {
    for (auto dir = std::filesystem::path(__FILE__).parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (std::filesystem::exists(dir / "resources" / "RateUsConfiguration.json"))
            return ReadFile(dir / "resources" / "RateUsConfiguration.json");
    ADD_FAILURE() << "resources/RateUsConfiguration.json not found";
    return {};
}

// The fake's init answer naming `configs` (key -> url), with the debug menu switched as given.
nlohmann::ordered_json InitAnswer(const std::map<std::string, std::string>& configs, bool debug = false) {
    nlohmann::ordered_json answer = Fakes::FakeGameServer::DefaultInitAnswer();
    for (const auto& [key, url] : configs) answer["configs"][key] = {{"url", url}};
    answer["settings"]["debug"] = {{"enabled", debug}};
    return answer;
}

// A run online downloads the configuration the init answer names and caches the answer; the
// next run, offline, serves that configuration from the download cache without a request and
// reaches the lobby.
TEST(BootstrapTest, OfflineAfterAnOnlineRunServesTheCachedConfigurations) {
    BootFolder served;
    Fakes::ConfigurationHost host(served.path);
    host.Start();
    host.Publish("/rate_us.json", RateUsBody());
    BootStorage storage;
    {
        Fakes::FakeGameServer server;
        server.SetInitAnswer(InitAnswer({{"rate_us_configuration", host.Url("/rate_us.json")}}));
        server.Start();
        BootWorld online(server.BaseUrl(), storage);
        online.device.reachability = Engine::NetworkReachability::LocalNetwork;
        online.SeedProfile(3, 2);
        online.Boot();
        ASSERT_TRUE(online.Until([&] { return online.Ready(); })) << online.Story();
        EXPECT_TRUE(online.App<InitCallSucceeded>()->Value());
        EXPECT_TRUE(online.App<DownloadedConfigurations>()->Get<RateUsConfiguration>()) << online.Story();
        EXPECT_EQ(host.Count("/rate_us.json"), 1u);
        EXPECT_TRUE(std::filesystem::exists(CacheInitCallResponseCommand::CacheFilePath(storage.folder->path)));
    }
    BootWorld offline(ClosedPort(), storage);
    offline.device.reachability = Engine::NetworkReachability::NotReachable;
    offline.Boot();
    ASSERT_TRUE(offline.Until([&] { return offline.Ready(); })) << offline.Story();
    EXPECT_EQ(offline.Activity(), "Lobby");
    EXPECT_LT(offline.VirtualMs(), 1500) << "the init call ends after 1 ms without network";
    EXPECT_FALSE(offline.App<InitCallSucceeded>()->Value());
    EXPECT_TRUE(offline.App<DownloadedConfigurations>()->Get<RateUsConfiguration>())
        << "the cached answer's configuration serves from the download cache: " << offline.Story();
    EXPECT_EQ(host.Count("/rate_us.json"), 1u) << "no request for a cached configuration";
}

// A chapter set of one chapter of ten levels ("level_1" ...) with its one pack, on the host.
void PublishChapterSet(const Fakes::ConfigurationHost& host) {
    nlohmann::ordered_json set = {{"id", 8},
                                  {"levels", {{{"from", 1}, {"to", 10}, {"sha256", "p1"}, {"file", host.Url("/cp/1.txt")}}}},
                                  {"chapters",
                                   {{{"id", 1},
                                     {"name", "Chapter 1"},
                                     {"levels_number", 10},
                                     {"config", {{"ui_theme_asset_bundle_key", "theme_1"}}},
                                     {"levels", nlohmann::ordered_json::array()}}}}};
    host.Publish("/chapters/set.json", set.dump());
    std::string pack;
    for (int number = 1; number <= 10; ++number) {
        const std::string id = "level_" + std::to_string(number);
        nlohmann::ordered_json line = {{"id", id},           {"bank_id", number}, {"content_hash", "hash_" + std::to_string(number)},
                                       {"valid_for_use", true}, {"position", number}};
        line["data"] = {{"Id", id}, {"Colors", {"a", "b"}}, {"Field", {{"CellsString", {"pos:0.0", "pos:0.1"}}}},
                        {"TargetScore", 100}, {"MaxBlockSize", 6}};
        pack.append(line.dump()).append("\n");
    }
    host.Publish("/cp/1.txt", pack);
}

// The chapters step: a chapter set named by the init answer is downloaded and applied; offline
// the built-in chapters stay and the built-in chapter asset is the current one; a set that
// cannot be downloaded is logged and changes nothing. "Background" follows in every case.
TEST(BootstrapTest, TheChaptersStepAppliesTheNamedSetAndBackgroundAlwaysFollows) {
    BootFolder served;
    Fakes::ConfigurationHost host(served.path);
    host.Start();
    PublishChapterSet(host);
    struct Case {
        const char* name;
        const char* setPath; // named by the init answer; none: offline
        bool applied;
    };
    const Case cases[] = {
        {"online, a chapter set named", "/chapters/set.json", true},
        {"offline", nullptr, false},
        {"online, the named set missing", "/chapters/missing.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fakes::FakeGameServer server;
        std::string url = ClosedPort();
        if (c.setPath) {
            server.SetInitAnswer(InitAnswer({{"chapter_set", host.Url(c.setPath)}}));
            server.Start();
            url = server.BaseUrl();
        }
        BootWorld world(url);
        world.device.reachability = c.setPath ? Engine::NetworkReachability::LocalNetwork : Engine::NetworkReachability::NotReachable;
        world.SeedProfile(3, 2);
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.Ready(); })) << world.Story();
        EXPECT_EQ(world.Activity(), "Lobby");
        ASSERT_GE(world.At("+Background"), 0) << world.Story();
        EXPECT_EQ(world.App<DownloadChaptersReadyState>()->Value(), c.setPath != nullptr) << "set by a download that ran";

        const auto chapters = world.App<ChaptersConfiguration>();
        const auto levels = world.App<LevelsConfiguration>();
        ASSERT_TRUE(levels->Levels.has_value());
        const std::size_t count = levels->Levels->size();
        EXPECT_EQ(chapters->ChapterSetId == 8, c.applied) << world.Story();
        if (c.applied) {
            EXPECT_EQ(count, 10u);
            EXPECT_EQ(levels->Levels->front()->Id(), "level_1");
            EXPECT_EQ(host.Count("/cp/1.txt"), 1u);
        } else {
            EXPECT_GT(count, 0u) << "the built-in levels stay";
        }
        const auto current = world.App<CurrentChapterState>()->Value();
        ASSERT_NE(current, nullptr) << world.Story();
        if (!c.setPath) {
            EXPECT_NE(current->LobbyAmbientSoundEffect, nullptr) << "the built-in chapter asset";
        }
        if (c.setPath && !c.applied) {
            EXPECT_TRUE(world.Logged("/chapters/missing.json")) << world.Story();
        }
    }
}

// A chapters load that fails (its download cannot run) is logged by its step, and "Background"
// with the first activity after it still loads: the player reaches the lobby.
TEST(BootstrapTest, AFailingChaptersLoadStillLoadsTheBackgroundAndTheLobby) {
    BootWorld world;
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    world.SeedProfile(3, 2);
    world.Boot([](BehaviorTree::Engine::Assets::GameSceneTable& table) {
        table.SetBuilder(BootstrapScenes::Bootstrap, [](Engine::SceneBuildContext& context) {
            BootstrapScenes::BuildBootstrap(context);
            for (const auto& object : context.GetScene().GetRootGameObjects())
                if (auto tree = object->GetComponent<LoadChaptersBehaviorTree>())
                    tree->m_downloadChaptersCommand = std::make_shared<DownloadChaptersCommand>(DownloadChaptersDependencies{});
        });
    });
    ASSERT_TRUE(world.Until([&] { return world.Ready(); })) << world.Story();
    EXPECT_EQ(world.Activity(), "Lobby");
    EXPECT_GE(world.At("+Background"), 0) << world.Story();
    EXPECT_TRUE(world.Logged("13 (the chapters load)")) << world.Story();
}

// Holds every request of a route until it is opened (or destroyed).
class Gate final {
public:
    ~Gate() { Open(); }
    void Open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_changed.notify_all();
    }
    void Pass() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// The game server accepts the init call and answers only after the start has gone on (the
// live-operations client silent as well): the waits share one 3000 ms bound (the
// live-operations start, begun when the init call's wait has ended, gets what is left; it
// used to get a bound of its own, 6 s in all), the lobby comes from the earlier run's cache
// with "timeout" true; the late answer then sets InitCallSucceeded and replaces the cache
// file.
TEST(BootstrapTest, ALateInitAnswerCountsAndRewritesTheCache) {
    Fakes::FakeGameServer server;
    Gate gate;
    server.Http().Route("POST", "/api/v4/install_init", [&](const Fakes::RecordedRequest&) {
        gate.Pass();
        nlohmann::ordered_json answer = Fakes::FakeGameServer::DefaultInitAnswer();
        answer["account"]["public_id"] = "late-answer";
        answer["token"] = server.IssueToken();
        return Fakes::Answer::Reply(200, answer.dump());
    });
    server.Start();
    BootWorld world(server.BaseUrl());
    world.device.reachability = Engine::NetworkReachability::LocalNetwork;
    world.liveOps->InitAnswer.never = true;
    world.SeedProfile(3, 2);
    const auto cacheFile = CacheInitCallResponseCommand::CacheFilePath(world.data.path);
    std::filesystem::create_directories(cacheFile.parent_path());
    nlohmann::ordered_json earlier = Fakes::FakeGameServer::DefaultInitAnswer();
    earlier["account"]["public_id"] = "earlier-run";
    std::ofstream(cacheFile) << earlier.dump();
    world.Boot();

    ASSERT_TRUE(world.Until([&] { return world.Ready(); })) << world.Story();
    EXPECT_GE(world.VirtualMs(), 3000) << "the init call's wait holds the bound";
    EXPECT_LT(world.VirtualMs(), 3300) << "one bound for both services: " << world.Story();
    EXPECT_EQ(world.Activity(), "Lobby");
    EXPECT_FALSE(world.App<InitCallSucceeded>()->Value());
    ASSERT_TRUE(world.Until([&] { return world.SentPayload("App_Start") != nullptr; }, 10s)) << world.Story();
    EXPECT_TRUE(world.SentPayload("App_Start")->value("timeout", false));
    EXPECT_NE(ReadFile(cacheFile).find("earlier-run"), std::string::npos) << "the cache is untouched so far";

    gate.Open();
    ASSERT_TRUE(world.Until([&] { return world.App<InitCallSucceeded>()->Value(); }, 60s)) << world.Story();
    const std::string cached = ReadFile(cacheFile);
    EXPECT_NE(cached.find("late-answer"), std::string::npos) << cached;
    EXPECT_EQ(cached.find("earlier-run"), std::string::npos) << cached;
}

// The init answer's "debug" adds "Diagnostic_DebugMenu" after "Background"; the push
// permission is asked only while never asked (then granted and reported), and the four
// popups are shown with the start-up scene's name.
TEST(BootstrapTest, TheDebugMenuAndThePushPromptFollowTheirSwitches) {
    struct Case {
        const char* name;
        bool debug;
        bool deniedBefore; // else never asked
        int requests;
    };
    const std::vector<Case> cases = {
        {"debug on, never asked", true, false, 1},
        {"debug off, denied before", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fakes::FakeGameServer server;
        server.SetInitAnswer(InitAnswer({}, c.debug));
        server.Start();
        BootWorld world(server.BaseUrl());
        world.device.reachability = Engine::NetworkReachability::LocalNetwork;
        if (c.deniedBefore) {
            using SolVendar::PushNotifications::AndroidPushNotificationsPermissions;
            world.settings->SetInt(AndroidPushNotificationsPermissions::PermissionWasRequestedKey, 1);
            world.settings->SetInt(AndroidPushNotificationsPermissions::CachedPermissionStatusKey,
                                   static_cast<int>(SolVendar::PushNotifications::PermissionStatus::Denied));
            world.settings->SetInt(SolVendar::PushNotifications::DesktopNotificationCenter::PermissionKey,
                                   SolVendar::PushNotifications::IDeviceNotificationCenter::Denied);
        }
        world.SeedProfile(3, 2);
        world.Boot();
        ASSERT_TRUE(world.Until([&] { return world.Ready() && !world.IsOpen(BootstrapScenes::Bootstrap); })) << world.Story();

        if (c.debug) {
            ASSERT_GE(world.At("+Diagnostic_DebugMenu"), 0) << world.Story();
            EXPECT_GT(world.At("+Diagnostic_DebugMenu"), world.At("+Background"));
        } else {
            EXPECT_EQ(world.At("+Diagnostic_DebugMenu"), -1);
        }
        EXPECT_EQ(world.notificationCenter->requests, c.requests);
        const std::vector<std::string> names = world.events->Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "PushNotification_Permission_Authorized"), c.requests);
        EXPECT_EQ(SolVendar::SDK::PushNotifications().GetPermissionStatus(), c.deniedBefore
                                                                                 ? SolVendar::PushNotifications::PermissionStatus::Denied
                                                                                 : SolVendar::PushNotifications::PermissionStatus::Authorized);
        // The built-in "popups" lists the consent form (not required here) and the push prompt.
        const SolVendar::Popups::PopupManager& popups = SolVendar::Popups::PopupManager::Instance();
        std::vector<std::string> registered;
        for (const auto& entry : popups.RegisteredPopups()) registered.push_back(entry.first);
        EXPECT_EQ(registered, (std::vector<std::string>{"GDPR", "Allow_Notifications", "IDFA", "Google_CMP"}));
        EXPECT_EQ(popups.AppStartCount("Allow_Notifications"), 1);
        EXPECT_EQ(popups.AppStartCount("Google_CMP"), 0);
        EXPECT_EQ(popups.AppStartCount("IDFA"), 0);
    }
}

// A child of step 13 that throws ("System_Input" cannot be built) and a consent form whose
// consent information never arrives (the walk ends at the wrapper's bound) are each logged
// with their step, and the start still loads "Background", the dispatchers and the
// lobby and unloads "System_Bootstrap". Nothing saved is lost: the profile file keeps every key
// it had, with the same level.
TEST(BootstrapTest, FailingStepsAreLoggedAndTheStartGoesOnWithNothingSavedLost) {
    BootStorage storage;
    std::string before;
    {
        BootWorld world(ClosedPort(), storage);
        world.device.reachability = Engine::NetworkReachability::NotReachable;
        world.SeedProfile(3, 2);
        before = ReadFile(storage.folder->path / "player_profile");
        ASSERT_FALSE(before.empty());
        auto silent = std::make_shared<SolVendar::GoogleCMP::ConsentFormBridgeStandIn>(true);
        silent->InfoUpdate = SolVendar::GoogleCMP::ConsentFormBridgeStandIn::Update::Never;
        SolVendar::GoogleCMP::GoogleCMP::SetBridge(silent);
        SolVendar::GoogleCMP::GoogleCMP::ConsentInfoUpdateTimeout = 2s;
        world.Boot([](BehaviorTree::Engine::Assets::GameSceneTable& table) {
            table.SetBuilder(BootstrapScenes::SystemInput,
                             [](Engine::SceneBuildContext&) { throw std::runtime_error("System_Input broke"); });
        });
        ASSERT_TRUE(world.Until([&] {
            for (const auto& scene : DispatcherScenes)
                if (!world.IsOpen(scene)) return false;
            return world.Ready() && !world.IsOpen(BootstrapScenes::Bootstrap);
        })) << world.Story();
        EXPECT_EQ(world.Activity(), "Lobby");
        EXPECT_TRUE(world.IsOpen(BootstrapScenes::Background));
        const auto errors = world.Errors();
        const auto logged = [&](std::string_view start) {
            for (const auto& line : errors)
                if (line.rfind(start, 0) == 0) return true;
            return false;
        };
        EXPECT_TRUE(logged("Start-up step 13 (System_Input) failed")) << world.Story();
        EXPECT_TRUE(logged("Start-up step 21 failed")) << world.Story();
        EXPECT_TRUE(logged("[SVDSDK][GoogleCMP] The consent information was not updated within 2000 ms")) << world.Story();
        EXPECT_EQ(std::count(silent->Calls.begin(), silent->Calls.end(), "showCMPPopup"), 0);
        EXPECT_FALSE(SolVendar::SDK::DataRegulations().HasGDPRConsentStatus());
        EXPECT_FALSE(logged("Start-up step 22")) << world.Story();
        EXPECT_FALSE(logged("Start-up step 23")) << world.Story();
        ASSERT_TRUE(world.Until([&] { return world.SentPayload("App_Start") != nullptr; }, 10s)) << world.Story();
    }
    const std::string after = ReadFile(storage.folder->path / "player_profile");
    const auto was = Engine::Json::parse(before, nullptr, false);
    const auto is = Engine::Json::parse(after, nullptr, false);
    ASSERT_TRUE(was.is_object());
    ASSERT_TRUE(is.is_object()) << after;
    for (const auto& [key, value] : was.items()) EXPECT_TRUE(is.contains(key)) << key << " was lost";
    EXPECT_EQ(is.value("CurrentLevel", -1), was.value("CurrentLevel", -2));
    EXPECT_GE(is.value("SessionsCount", 0), was.value("SessionsCount", 0));
}

// A fresh folder offline: the start-up makes the first league from the built-in leagues and
// bots, writes it, and every scene resolves that one table; the league's saver writes it on
// a pause.
TEST(BootstrapTest, AFreshFolderBootsToALeagueOfTwentyNineBotsInTheFile) {
    BootWorld world;
    world.device.reachability = Engine::NetworkReachability::NotReachable;
    world.Boot();
    ASSERT_TRUE(world.Until([&] { return world.IsOpen("LeagueLeaderboardChecker") && !world.IsOpen("System_Bootstrap"); })) << world.Story();
    const std::string text = ReadFile(world.data.path / "saved_leaderboard");
    std::string error;
    const auto saved = LeaderboardSave::Parse(text, error);
    ASSERT_NE(saved, nullptr) << error;
    ASSERT_EQ(saved->PlayersLeague().size(), 30u);
    int bots = 0;
    std::set<std::string> ids;
    for (const auto& row : saved->PlayersLeague())
        if (row->BotSaveModel) {
            ++bots;
            ids.insert(row->BotSaveModel->Id);
        }
    EXPECT_EQ(bots, 29);
    EXPECT_EQ(ids.size(), 29u) << "the built-in names suffice";
    // The rows' avatars come from the collection the application binds for the screens.
    const auto avatars = world.App<AvatarsCollection>();
    ASSERT_FALSE(avatars->Avatars.empty());
    for (const auto& row : saved->PlayersLeague())
        if (row->BotSaveModel) {
            EXPECT_NE(avatars->Find(row->BotSaveModel->AvatarId), nullptr) << row->BotSaveModel->AvatarId;
        }
    const auto table = world.App<LeaderboardSave>();
    EXPECT_EQ(table->ToText(), text);
    EXPECT_EQ(world.App<LeaderboardSave>(), table);
    const auto profile = world.App<PlayerProfile>();
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("bronze"));
    EXPECT_TRUE(std::filesystem::exists(world.data.path / "current_league_configuration"));
    std::filesystem::remove(world.data.path / "saved_leaderboard");
    world.runtime->App().NotifyPause(true);
    world.Frame();
    EXPECT_EQ(ReadFile(world.data.path / "saved_leaderboard"), table->ToText());
}

} // namespace
} // namespace Client::Runtime::Testing
