#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "apps/hexgame/Cli/CommandLine.h"
#include "packages/platform/Analytics/Queue/BinaryQueue.h"
#include "packages/platform/Analytics/Queue/Stat.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/fileserver/ConfigurationHost.h"
#include "tools/fakes/gameserver/FakeGameServer.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"
#include "tests/support/BootReportLine.h"
#include "tests/support/ChildProcess.h"

namespace Hexgame {
namespace {

using Outcome = Testing::ChildOutcome; // standard output and standard error together

// Runs the built hexgame with `arguments` and the variables `set` ("NAME=value"), headless and
// without the overrides of the developer's environment.
Outcome RunHexgame(const std::vector<std::string>& arguments, const std::vector<std::string>& set = {}) {
    Testing::ChildOptions options = Testing::HeadlessHexgameOptions();
    options.set = set;
    return Testing::RunChild(HEXGAME_EXECUTABLE, arguments, options);
}

TEST(HexgameProcess, HelpPrintsTheUsageAndExitsWithZero) {
    Outcome help = RunHexgame({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output, UsageText());
}

TEST(HexgameProcess, BadCommandLineGivesTheErrorTheUsageAndExitCodeTwo) {
    Outcome unknown = RunHexgame({"--bogus"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.output, "hexgame: unknown option '--bogus'\n\n" + UsageText());

    Outcome badFrames = RunHexgame({"--frames", "ten"});
    EXPECT_EQ(badFrames.exitCode, 2);
    EXPECT_EQ(badFrames.output.rfind("hexgame: --frames takes a whole number", 0), 0u) << badFrames.output;
}

TEST(HexgameProcess, HeadlessRunEndsWithZero) {
    std::filesystem::path data =
        std::filesystem::path(testing::TempDir()) / ("hexgame_process_" + std::to_string(::getpid()));
    Outcome run = RunHexgame({"--headless", "--frames", "3", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("hexgame: ran 3 frames headless"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data / "settings.sqlite3"));
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << "the audio scene loads without an error: " << run.output;
    std::filesystem::remove_all(data);
}

// The development override reaches the game server's client: a fresh installation's first
// request arrives at the fake, from the flag and from the variable.
TEST(HexgameProcess, StartsThePlatformAgainstTheOverriddenGameServer) {
    for (const bool byFlag : {true, false}) {
        SCOPED_TRACE(byFlag ? "flag" : "variable");
        Fakes::FakeGameServer fake;
        fake.Start();
        std::filesystem::path data = std::filesystem::path(testing::TempDir()) /
                                     ("hexgame_server_" + std::to_string(::getpid()) + (byFlag ? "_flag" : "_env"));
        std::vector<std::string> arguments = {"--headless", "--frames", "120", "--data-dir", data.string()};
        std::vector<std::string> variables;
        if (byFlag)
            arguments.insert(arguments.end(), {"--game-server-url", fake.BaseUrl()});
        else
            variables.push_back("HEXGAME_GAME_SERVER_URL=" + fake.BaseUrl());
        Outcome run = RunHexgame(arguments, variables);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto posts = fake.Http().Requests("/api/v4/install_init");
        ASSERT_EQ(posts.size(), 1u) << run.output;
        EXPECT_NE(posts[0].body.find("\"app_id\""), std::string::npos);
        std::filesystem::remove_all(data);
    }
}

// The push service reports once per start: the first start after the permission was asked
// and granted (no desktop token), the second at its start, with the status it kept.
TEST(HexgameProcess, EachStartReportsThePushPermissionOnceToTheOverriddenService) {
    Fakes::FakeGameServer fake;
    fake.Start();
    const std::filesystem::path data = std::filesystem::path(testing::TempDir()) / ("hexgame_push_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    for (std::size_t start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        Outcome run = RunHexgame({"--headless", "--frames", "240", "--reachability", "local", "--data-dir", data.string(),
                                  "--game-server-url", fake.BaseUrl(), "--push-token-url", fake.BaseUrl()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::vector<std::string> bodies = fake.PushTokenBodies();
        ASSERT_EQ(bodies.size(), start) << run.output;
        const nlohmann::json body = nlohmann::json::parse(bodies.back());
        EXPECT_EQ(body["permission_level"], "Authorized") << bodies.back();
        EXPECT_TRUE(body["push_token"].is_null()) << bodies.back();
        EXPECT_FALSE(body["install_id"].get<std::string>().empty());
    }
    std::filesystem::remove_all(data);
}

// A URL the engine would not fetch for the push-token service is a bad command line.
TEST(HexgameProcess, ARefusedPushTokenUrlIsABadCommandLine) {
    Outcome flag = RunHexgame({"--headless", "--push-token-url", "http://example.com/"});
    EXPECT_EQ(flag.exitCode, 2) << flag.output;
    EXPECT_EQ(flag.output.rfind("hexgame: the push-token URL 'http://example.com/' is refused", 0), 0u) << flag.output;
}

// The names of the report's events, in order.
std::vector<std::string> EventNames(const nlohmann::json& report) {
    std::vector<std::string> names;
    if (!report.contains("events") || !report["events"].is_array()) return names;
    for (const auto& event : report["events"]) names.push_back(event.value("name", ""));
    return names;
}

// The payload of the report's first event of that name; null when there is none.
nlohmann::json EventPayload(const nlohmann::json& report, const std::string& name) {
    if (!report.contains("events") || !report["events"].is_array()) return nullptr;
    for (const auto& event : report["events"])
        if (event.value("name", "") == name) return event.value("payload", nlohmann::json());
    return nullptr;
}

// A fresh data folder for one run of this process.
std::filesystem::path FreshFolder(const std::string& name) {
    std::filesystem::path data = std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    return data;
}

// A fresh data folder of a returning player at level 5.
std::filesystem::path ReturningPlayerFolder(const std::string& name) {
    const std::filesystem::path data = FreshFolder(name);
    std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4})";
    return data;
}

// A headless start with its boot report, against the game server at `server` on loopback.
Outcome BootReportAgainst(const std::string& server, const std::filesystem::path& data) {
    return RunHexgame({"--headless", "--boot-report", "--reachability", "local", "--game-server-url", server,
                       "--data-dir", data.string()});
}

// A start without network reaches its first activity: the game field for an empty folder, the
// lobby for a player past level 0; the report names it, the scenes opened on the way and the
// start events the loading screen sent before it went.
TEST(HexgameProcess, BootReportNamesTheFirstActivityOffline) {
    struct Case {
        const char* name;
        const char* profile; // the persistent profile file, or none
        const char* activity;
        const char* scene;
    };
    const Case cases[] = {
        {"empty folder", nullptr, "GameField", "Activity_Main"},
        {"level 5", R"({"CurrentLevel":5,"SessionsCount":4})", "Lobby", "Lobby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path data = std::filesystem::path(testing::TempDir()) /
                                     ("hexgame_boot_" + std::to_string(::getpid()) + (c.profile ? "_returning" : "_new"));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (c.profile) std::ofstream(data / "player_profile") << c.profile;
        Outcome run = RunHexgame({"--headless", "--boot-report", "--reachability", "none", "--data-dir", data.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json report = Testing::BootReportLine(run.output);
        ASSERT_TRUE(report.is_object()) << run.output;
        EXPECT_EQ(report.value("activity", ""), c.activity) << run.output;
        EXPECT_GT(report.value("frames", 0), 0);
        ASSERT_TRUE(report.contains("scenes") && report["scenes"].is_array()) << run.output;
        const auto scenes = report["scenes"].get<std::vector<std::string>>();
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), c.scene), scenes.end()) << run.output;
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), "System_Bootstrap"), scenes.end()) << run.output;
        EXPECT_TRUE(report.value("loading_screen_gone", false)) << run.output;
        const auto events = EventNames(report);
        const auto appStart = std::find(events.begin(), events.end(), "App_Start");
        ASSERT_NE(appStart, events.end()) << run.output;
        EXPECT_NE(std::find(appStart, events.end(), "Currency_Balance"), events.end()) << "Currency_Balance follows App_Start";
        EXPECT_TRUE(EventPayload(report, "App_Start").value("timeout", false));
        EXPECT_EQ(EventPayload(report, "App_Start").value("first_startup", false), c.profile == nullptr);
        std::filesystem::remove_all(data);
    }
}

// The report used to start listening a frame after the platform started, so the session's and
// the start-up's first events were missing from it. Now it lists what the platform's own
// tracker queued, in queue order: the queue file's records (nothing is sent offline), with the
// tracker's in-memory diagnostic records among them.
TEST(HexgameProcess, BootReportListsEveryQueuedEventInQueueOrder) {
    const std::filesystem::path data = FreshFolder("hexgame_queue");
    Outcome run = RunHexgame({"--headless", "--boot-report", "--reachability", "none", "--data-dir", data.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = Testing::BootReportLine(run.output);
    ASSERT_TRUE(report.is_object()) << run.output;
    const std::vector<std::string> reported = EventNames(report);
    for (const char* name : {"BinaryQueueLoaded", "Session_Start", "SessionStart_1", "App_Start_Time_First", "App_First_Open",
                             "LAT", "App_Start"})
        EXPECT_NE(std::find(reported.begin(), reported.end(), name), reported.end()) << name << " in " << run.output;

    std::vector<std::string> queued;
    SolVendar::Analytics::BinaryQueue queue(false, data / "svd_analytics_binary_queue");
    queue.Initialize();
    queue.ForEach([&](SolVendar::Analytics::BinaryReader& reader) {
        queued.push_back(nlohmann::json::parse(SolVendar::Analytics::Stat::Deserialize(reader).Json()).value("name", ""));
    });
    const std::vector<std::string> diagnostics = {"BinaryQueueLoaded", "Analytics_LoadQueue_Exception",
                                                  "Analytics_SaveQueue_Exception", "Analytics_SaveQueue_TooMuchTime"};
    std::vector<std::string> filed;
    for (const std::string& name : reported)
        if (std::find(diagnostics.begin(), diagnostics.end(), name) == diagnostics.end()) filed.push_back(name);
    ASSERT_LE(filed.size(), queued.size()) << run.output;
    EXPECT_EQ(filed, std::vector<std::string>(queued.begin(), queued.begin() + static_cast<long>(filed.size())))
        << "the report is the queue, in its order, up to the report's moment";
    std::filesystem::remove_all(data);
}

// Fault mended: with a network reported and both services refused (or an init answer that does
// not read), each failure is known within milliseconds, yet the start waited the whole 3000 ms
// bound for the init call. Now a known failure ends its wait: the lobby is ready long before
// the bound (bench_boot's refused case measures how soon), "App_Start" still says "timeout",
// and the init call is retried behind the lobby.
TEST(HexgameProcess, BootReportGoesOnAtOnceWhenTheServicesFail) {
    const Fakes::ClosedPort gone;
    const std::string closed = gone.BaseUrl();
    Fakes::FakeGameServer malformed;
    malformed.Http().Script("POST", "/api/v4/install_init", Fakes::Answer::Reply(200, "{\"token\": [broken"));
    malformed.Start();
    struct Case {
        const char* name;
        std::string gameServer;
    };
    for (const Case& c : {Case{"both refused", closed}, Case{"a malformed init answer", malformed.BaseUrl()}}) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path data = FreshFolder("hexgame_refused");
        std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4})";
        Outcome run = RunHexgame({"--headless", "--boot-report", "--reachability", "local", "--game-server-url", c.gameServer,
                                  "--liveops-url", closed, "--data-dir", data.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json report = Testing::BootReportLine(run.output);
        ASSERT_TRUE(report.is_object()) << run.output;
        EXPECT_EQ(report.value("activity", ""), "Lobby") << run.output;
        EXPECT_LT(report.value("wall_ms", 1e9), 2500.0) << "no wait for the 3000 ms bound: " << run.output;
        EXPECT_TRUE(EventPayload(report, "App_Start").value("timeout", false)) << run.output;
        std::filesystem::remove_all(data);
    }
}

// Against the fake game server and a configuration host: the init call counts ("timeout"
// false), and the host is asked once for each configuration the init answer names.
TEST(HexgameProcess, BootReportAgainstTheFakesDownloadsEachNamedConfigurationOnce) {
    const std::filesystem::path served = FreshFolder("hexgame_served");
    Fakes::ConfigurationHost host(served);
    host.Start();
    const std::map<std::string, std::string> configs = {{"rate_us_configuration", "/rate_us.json"},
                                                        {"winners_wheel", "/wheel.json"}};
    host.Publish("/rate_us.json", "{}");
    host.Publish("/wheel.json", "{}");
    Fakes::FakeGameServer server;
    nlohmann::ordered_json answer = Fakes::FakeGameServer::DefaultInitAnswer();
    for (const auto& [key, path] : configs) answer["configs"][key] = {{"url", host.Url(path)}};
    server.SetInitAnswer(answer);
    server.Start();
    const std::filesystem::path data = ReturningPlayerFolder("hexgame_fakes");
    Outcome run = BootReportAgainst(server.BaseUrl(), data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = Testing::BootReportLine(run.output);
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_EQ(report.value("activity", ""), "Lobby") << run.output;
    EXPECT_FALSE(EventPayload(report, "App_Start").value("timeout", true)) << run.output;
    EXPECT_EQ(server.Http().Requests("/api/v4/install_init").size(), 1u);
    for (const auto& [key, path] : configs) EXPECT_EQ(host.Count(path), 1u) << key;
    std::filesystem::remove_all(data);
    std::filesystem::remove_all(served);
}

// The init answer's setting "debug" {"enabled": true} opens the debug menu's scene during the start,
// and it adds no error to the run's log; without it the scene is never opened.
TEST(HexgameProcess, BootReportListsTheDebugMenuSceneOnlyWhenTheServerSwitchesItOn) {
    std::map<bool, std::size_t> errors;
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "debug on" : "debug off");
        Fakes::FakeGameServer server;
        nlohmann::ordered_json answer = Fakes::FakeGameServer::DefaultInitAnswer();
        answer["settings"]["debug"] = {{"enabled", enabled}};
        server.SetInitAnswer(answer);
        server.Start();
        const std::filesystem::path data = ReturningPlayerFolder(enabled ? "hexgame_debug_on" : "hexgame_debug_off");
        Outcome run = BootReportAgainst(server.BaseUrl(), data);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json report = Testing::BootReportLine(run.output);
        ASSERT_TRUE(report.is_object()) << run.output;
        EXPECT_EQ(report.value("activity", ""), "Lobby") << run.output;
        ASSERT_TRUE(report.contains("scenes") && report["scenes"].is_array()) << run.output;
        const auto scenes = report["scenes"].get<std::vector<std::string>>();
        EXPECT_EQ(std::find(scenes.begin(), scenes.end(), "Diagnostic_DebugMenu") != scenes.end(), enabled) << run.output;
        std::size_t count = 0;
        for (auto at = run.output.find("[Error]"); at != std::string::npos; at = run.output.find("[Error]", at + 1)) ++count;
        errors[enabled] = count;
        std::filesystem::remove_all(data);
    }
    EXPECT_EQ(errors[true], errors[false]) << "the debug menu logs no error of its own";
}

// A URL the engine would not fetch is a bad command line, from the flag and from the variable.
TEST(HexgameProcess, ARefusedLiveOpsUrlIsABadCommandLine) {
    Outcome flag = RunHexgame({"--headless", "--liveops-url", "http://example.com/"});
    EXPECT_EQ(flag.exitCode, 2) << flag.output;
    EXPECT_EQ(flag.output.rfind("hexgame: the live-operations URL 'http://example.com/' is refused", 0), 0u) << flag.output;
    Outcome variable = RunHexgame({"--headless"}, {"HEXGAME_LIVEOPS_URL=ftp://127.0.0.1/"});
    EXPECT_EQ(variable.exitCode, 2) << variable.output;
}

// A store script that cannot be read or is no script stops the start with exit 2, from the
// flag and from the variable.
TEST(HexgameProcess, ABadStoreScriptIsABadCommandLine) {
    const std::filesystem::path folder = FreshFolder("hexgame_store_script");
    const std::filesystem::path invalid = folder / "store.json";
    {
        std::ofstream out(invalid);
        out << R"({"default": {"outcome": "maybe"}})";
    }
    Outcome missing = RunHexgame({"--headless", "--store-script", (folder / "none.json").string()});
    EXPECT_EQ(missing.exitCode, 2) << missing.output;
    EXPECT_NE(missing.output.find("store script"), std::string::npos) << missing.output;
    Outcome variable = RunHexgame({"--headless"}, {"HEXGAME_STORE_SCRIPT=" + invalid.string()});
    EXPECT_EQ(variable.exitCode, 2) << variable.output;
    std::filesystem::remove_all(folder);
}

// The game's live-operations client against the fake service: a fresh installation's init call
// carries the game server's install id and the platform the client reports; then one campaigns
// call brings the start-up triggers, with the session count among the attributes.
TEST(HexgameProcess, BootReportAgainstTheFakeLiveOpsService) {
    Fakes::FakeGameServer server;
    server.Start();
    Fakes::FakeLiveOpsServer liveOps;
    liveOps.Start();
    const std::filesystem::path data = FreshFolder("hexgame_liveops");
    Outcome run = RunHexgame({"--headless", "--boot-report", "--reachability", "local", "--game-server-url",
                              server.BaseUrl(), "--liveops-url", liveOps.BaseUrl(), "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = Testing::BootReportLine(run.output);
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_EQ(report.value("activity", ""), "GameField") << run.output;
    const auto inits = liveOps.Http().Requests("/api/v2/init");
    ASSERT_GE(inits.size(), 1u) << run.output;
    const nlohmann::json body = nlohmann::json::parse(inits[0].body);
    EXPECT_EQ(body.value("platform", ""), "android");
    const auto installs = server.Http().Requests("/api/v4/install_init");
    ASSERT_EQ(installs.size(), 1u);
    EXPECT_EQ(body.value("install_id", ""), nlohmann::json::parse(installs[0].body).value("install_id", "-"));
    EXPECT_NE(body.value("install_id", ""), "");
    const auto campaigns = liveOps.Http().Requests("/api/v1/campaigns");
    ASSERT_GE(campaigns.size(), 1u) << run.output;
    EXPECT_LT(inits[0].arrival, campaigns[0].arrival);
    std::vector<std::string> keys;
    for (const auto& trigger : liveOps.Triggers(body.value("install_id", ""))) keys.push_back(trigger.value("key", ""));
    EXPECT_EQ(keys, (std::vector<std::string>{"creative_load", "creative_load_2"}));
    EXPECT_TRUE(liveOps.Attributes(body.value("install_id", "")).contains("session_count")) << run.output;
    std::filesystem::remove_all(data);
}

// With the service out of reach (a closed loopback port, or the built-in configuration's
// reserved host) the start goes on once the first attempt failed, well before the 3000 ms
// bound, and the first activity is reached.
TEST(HexgameProcess, AnUnreachableLiveOpsServiceEndsTheStartAtTheFirstFailedAttempt) {
    const Fakes::ClosedPort gone;
    const std::string closed = gone.BaseUrl();
    for (const bool builtIn : {false, true}) {
        SCOPED_TRACE(builtIn ? "the built-in reserved host" : "a closed port");
        Fakes::FakeGameServer server;
        server.Start();
        const std::filesystem::path data = FreshFolder(builtIn ? "hexgame_liveops_builtin" : "hexgame_liveops_closed");
        std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4})";
        std::vector<std::string> arguments = {"--headless",        "--boot-report",   "--reachability", "local",
                                              "--game-server-url", server.BaseUrl(), "--data-dir",     data.string()};
        if (!builtIn) arguments.insert(arguments.end(), {"--liveops-url", closed});
        Outcome run = RunHexgame(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json report = Testing::BootReportLine(run.output);
        ASSERT_TRUE(report.is_object()) << run.output;
        EXPECT_EQ(report.value("activity", ""), "Lobby") << run.output;
        EXPECT_LT(report.value("wall_ms", 1e9), 2500.0) << run.output;
        EXPECT_FALSE(EventPayload(report, "App_Start").value("timeout", true)) << run.output;
        std::filesystem::remove_all(data);
    }
}

// The start-up triggers of a fresh installation survive a run that cannot reach the service:
// the queue file keeps both, in order, and the next run against the service sends them in its
// first campaigns call, after the init call.
TEST(HexgameProcess, TheStartUpTriggersStayQueuedWhileTheServiceIsOutOfReach) {
    const Fakes::ClosedPort gone;
    const std::string closed = gone.BaseUrl();
    Fakes::FakeGameServer server;
    server.Start();
    const std::filesystem::path data = FreshFolder("hexgame_liveops_queue");
    Outcome run = RunHexgame({"--headless", "--boot-report", "--reachability", "local", "--game-server-url",
                              server.BaseUrl(), "--liveops-url", closed, "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(data / "LiveOps" / "trigger_queue.json");
    ASSERT_TRUE(file.good()) << run.output;
    const nlohmann::json queue = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(queue.is_array()) << run.output;
    std::vector<std::string> keys;
    for (const auto& trigger : queue) keys.push_back(trigger.value("key", ""));
    EXPECT_EQ(keys, (std::vector<std::string>{"creative_load", "creative_load_2"}));

    Fakes::FakeLiveOpsServer liveOps;
    liveOps.Start();
    Outcome next = RunHexgame({"--headless", "--boot-report", "--reachability", "local", "--game-server-url",
                               server.BaseUrl(), "--liveops-url", liveOps.BaseUrl(), "--data-dir", data.string()});
    EXPECT_EQ(next.exitCode, 0) << next.output;
    const auto requests = liveOps.Http().Requests();
    ASSERT_GE(requests.size(), 2u) << next.output;
    EXPECT_EQ(requests[0].path, "/api/v2/init");
    EXPECT_EQ(requests[1].path, "/api/v1/campaigns");
    const nlohmann::json first = nlohmann::json::parse(requests[1].body);
    ASSERT_TRUE(first["triggers"].is_array() && first["triggers"].size() >= 2u) << requests[1].body;
    EXPECT_EQ(first["triggers"][0].value("key", ""), "creative_load");
    EXPECT_EQ(first["triggers"][1].value("key", ""), "creative_load_2");
    std::filesystem::remove_all(data);
}

} // namespace
} // namespace Hexgame
