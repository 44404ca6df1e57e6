#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/BootReportLine.h"
#include "tests/support/ChildProcess.h"
#include "tools/fakes/harness/ClosedPort.h"
#include "tools/fakes/liveops/FakeLiveOpsServer.h"

// The built hexgame, headless, against the fake live-operations service answering as a broken
// or hostile one (the world's "hostile" matrix), each run with its own data folder; the game
// server is refused, so that only the service under test is waited for.
namespace Hexgame {
namespace {

using Json = nlohmann::ordered_json;

struct HostileRun {
    HostileRun() : closed(gone.BaseUrl()) {}
    ~HostileRun() { std::filesystem::remove_all(data); }

    // A fresh folder; a returning player unless `newPlayer`.
    void Fresh(const std::string& name, bool newPlayer = false) {
        data = std::filesystem::path(testing::TempDir()) / (name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (!newPlayer) std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4})";
    }
    // Against `service`; the game server is refused unless `gameServer` names one.
    Testing::ChildOutcome Run(const Fakes::FakeLiveOpsServer& service, std::vector<std::string> mode, bool leaksAtExitAllowed = false,
                              const std::string& gameServer = {}) {
        std::vector<std::string> arguments = {"--headless", "--reachability", "local", "--game-server-url", gameServer.empty() ? closed : gameServer,
                                              "--liveops-url", service.BaseUrl(), "--data-dir", data.string()};
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        Testing::ChildOptions options = Testing::HeadlessHexgameOptions();
        if (leaksAtExitAllowed) options.set.push_back("ASAN_OPTIONS=detect_leaks=0");
        return Testing::RunChild(HEXGAME_EXECUTABLE, arguments, options);
    }
    // The end of a run's output, for a failure's message.
    static std::string Tail(const Testing::ChildOutcome& outcome) {
        return outcome.output.substr(outcome.output.size() > 3000 ? outcome.output.size() - 3000 : 0);
    }
    std::string Read(const std::filesystem::path& relative) const {
        std::ifstream file(data / relative, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Fakes::ClosedPort gone;
    std::string closed;
    std::filesystem::path data;
};

// Fault mended: an init call that never answers held the start for the init bound, then the
// live-operations start for its own bound after it; a game server that never answers as well
// held it for the game server's bound and then the live-operations one (6 s). Now the bound
// holds once, from the init call's wait on.
TEST(HexgameHostileService, ServicesThatNeverAnswerHoldTheStartForTheBoundOnce) {
    struct Case {
        const char* name;
        bool gameServerHangs;
    };
    for (const Case& c : {Case{"the live-operations init never answers", false}, Case{"both services never answer", true}}) {
        SCOPED_TRACE(c.name);
        HostileRun run;
        run.Fresh("hexgame_hostile_never");
        // One fake stands for both services: its matrix holds both init calls.
        Fakes::FakeLiveOpsServer service;
        service.LoadWorld(Json::parse(R"({"hostile": {"/api/v2/init": {"answer": "never"},
                                                      "/api/v4/init": {"answer": "never"},
                                                      "/api/v4/install_init": {"answer": "never"}}})"));
        service.Start();
        const auto outcome = run.Run(service, {"--boot-report"}, false, c.gameServerHangs ? service.BaseUrl() : std::string());
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        const nlohmann::json report = Testing::BootReportLine(outcome.output);
        ASSERT_TRUE(report.is_object()) << outcome.output;
        EXPECT_EQ(report.value("activity", ""), "Lobby");
        EXPECT_GE(report.value("wall_ms", 0.0), 3000.0) << "the bound holds";
        // Two bounds would be 6000 ms; the margin is for a start-up at -O0 under the sanitizers
        // (the virtual-time start-up test holds both services to 3.3 s).
        EXPECT_LT(report.value("wall_ms", 1e9), 5800.0) << "one bound, not two: " << outcome.output.substr(0, 2000);
        EXPECT_GE(service.Http().Count("/api/v2/init"), 1u);
        if (c.gameServerHangs) {
            EXPECT_GE(service.Http().Count("/api/v4/init") + service.Http().Count("/api/v4/install_init"), 1u);
        }
    }
}

// A new player's start against 15 MiB of broken JSON from the events and campaigns calls: the
// game goes on, and every line it writes stays short, the bodies cut with their size and hash.
TEST(HexgameHostileService, HugeBrokenAnswersLeaveShortLogLines) {
    HostileRun run;
    run.Fresh("hexgame_hostile_huge", true);
    Fakes::FakeLiveOpsServer service;
    service.LoadWorld(Json::parse(R"({"hostile": {
        "/api/v2/events/current": {"answer": "broken_json", "bytes": 15728640},
        "/api/v1/campaigns": {"answer": "broken_json", "bytes": 15728640}}})"));
    service.Start();
    // Frames enough for both answers to be read and logged in the sanitizer build too, on a
    // loaded machine (900 frames fell short there once). A call
    // still waiting for its answer when the run ends is not freed at exit (LeakSanitizer would
    // report it), and this run ends with a campaigns call in flight.
    const auto outcome = run.Run(service, {"--frames", "1800"}, true);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output.substr(0, 2000);
    EXPECT_GE(service.Http().Count("/api/v1/campaigns"), 1u);
    EXPECT_NE(outcome.output.find("15728640 bytes, sha256 "), std::string::npos) << outcome.output.substr(0, 2000);
    std::istringstream lines(outcome.output);
    std::size_t longest = 0;
    for (std::string line; std::getline(lines, line);) longest = std::max(longest, line.size());
    EXPECT_LT(longest, 8u * 1024u);
    EXPECT_LT(outcome.output.size(), 1u << 20) << "the output holds no body whole";
}

// "eventsX.json" written by a healthy run stays as it is through a run whose init and events
// answers are `{}`, and through the restart after it.
TEST(HexgameHostileService, EmptyAnswersKeepTheEventsCacheAcrossARestart) {
    HostileRun run;
    run.Fresh("hexgame_hostile_empty");
    const std::filesystem::path cache = std::filesystem::path("LiveOps") / "v2" / "eventsX.json";
    {
        Fakes::FakeLiveOpsServer healthy;
        healthy.LoadWorld(Json::parse(R"({"events": [{"event_id": 5}]})"));
        healthy.Start();
        const auto outcome = run.Run(healthy, {"--boot-report"});
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    }
    const std::string kept = run.Read(cache);
    ASSERT_NE(kept.find("\"event_id\""), std::string::npos) << "the healthy run wrote the cache: " << kept;
    for (int restart = 0; restart < 2; ++restart) {
        SCOPED_TRACE(restart);
        Fakes::FakeLiveOpsServer empty;
        empty.LoadWorld(Json::parse(R"({"hostile": {"/api/v2/init": {"answer": "empty_object"},
                                                    "/api/v2/events/current": {"answer": "empty_object"}}})"));
        empty.Start();
        const auto outcome = run.Run(empty, {"--boot-report"});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_GE(empty.Http().Count("/api/v2/init"), 1u);
        EXPECT_EQ(run.Read(cache), kept);
    }
}

// A lasting creative with its creative, icon and shop creative (id `id` as written).
std::string LastingCreative(const std::string& id) {
    return R"({"id":)" + id + R"(,"variant_id":3,"config_ref":"abc","valid_to":4102444800,
        "creative":{"id":1,"variant_id":9,"config_ref":"zzz","internal_name":"big_offer","layout":[]},
        "icon":{"id":2,"variant_id":9,"internal_name":"big_icon"},
        "shop_creative":{"id":3,"config_ref":"other","internal_name":"big_shop"}})";
}

// Faults mended: the client's own "creative_received" follow-up, whose answer carries no
// lasting creatives, replaced "LastingCreatives.json" (the offers were gone after a restart);
// and an id of 2^64 or 1e300 read as 0 with a warning, so an answer holding it replaced the
// saved set too. Each later start (a new player's, which sends "creative_load" again) leaves
// the saved set as it is.
TEST(HexgameHostileService, TheSavedLastingCreativesOutliveFollowUpsAndIdsOutOfRange) {
    HostileRun run;
    run.Fresh("hexgame_hostile_lasting", true);
    const std::filesystem::path file = std::filesystem::path("LiveOps") / "LastingCreatives.json";
    {
        Fakes::FakeLiveOpsServer healthy;
        healthy.LoadWorld(Json::parse(R"({"triggers": {"creative_load": {"creatives": [{"id": 11, "internal_name": "first"}],
                                                                        "lasting_creatives": [)" +
                                      LastingCreative("7") + "]}}}"));
        healthy.Start();
        const auto outcome = run.Run(healthy, {"--frames", "300"});
        ASSERT_EQ(outcome.exitCode, 0) << HostileRun::Tail(outcome);
        std::vector<std::string> keys;
        for (const std::string& id : healthy.InstallIds())
            for (const auto& trigger : healthy.Triggers(id)) keys.push_back(trigger.value("key", ""));
        EXPECT_NE(std::find(keys.begin(), keys.end(), "creative_received"), keys.end()) << "the follow-up was sent";
    }
    const std::string saved = run.Read(file);
    ASSERT_NE(saved.find("big_offer"), std::string::npos) << "the set is saved and the follow-up left it: " << saved;

    for (const char* id : {"18446744073709551616", "1e300"}) {
        SCOPED_TRACE(id);
        Fakes::FakeLiveOpsServer hostile;
        // The answer as text: the id's digits reach the client as written.
        const std::string body = R"({"creatives":[],"lasting_creatives":[)" + LastingCreative(id) + "]}";
        hostile.LoadWorld(Json{{"hostile", {{"/api/v1/campaigns", {{"answer", "body"}, {"body", body}}}}}});
        hostile.Start();
        const auto outcome = run.Run(hostile, {"--frames", "300"});
        EXPECT_EQ(outcome.exitCode, 0) << HostileRun::Tail(outcome);
        EXPECT_GE(hostile.Http().Count("/api/v1/campaigns"), 1u);
        EXPECT_EQ(run.Read(file), saved);
    }
}

// Fault mended: a catalogue answer of `{}`, or a catalogue call still in flight when the game
// ends, wrote null into "shop.json". The catalogue a healthy run stored stays.
TEST(HexgameHostileService, EmptyOrCancelledCatalogueCallsKeepTheStoredShop) {
    HostileRun run;
    run.Fresh("hexgame_hostile_shop");
    const std::filesystem::path file = std::filesystem::path("LiveOps") / "shop.json";
    {
        Fakes::FakeLiveOpsServer healthy;
        healthy.LoadWorld(Json::parse(R"({"catalog": {"id": 1, "config_ref": "kept-shop", "sections": {}}})"));
        healthy.Start();
        const auto outcome = run.Run(healthy, {"--frames", "300"});
        ASSERT_EQ(outcome.exitCode, 0) << HostileRun::Tail(outcome);
    }
    const std::string kept = run.Read(file);
    ASSERT_NE(kept.find("kept-shop"), std::string::npos) << "the healthy run stored the catalogue: " << kept;
    struct Case {
        const char* name;
        const char* world;
        bool leaksAtExitAllowed; // a call in flight at exit is not freed
    };
    for (const Case& c : {Case{"{} answers", R"({"hostile": {"/api/v1/catalog": {"answer": "empty_object"}}})", false},
                          Case{"a catalogue call cut off by the end of the run",
                               R"({"hostile": {"/api/v1/catalog": {"answer": "never"}}})", true}}) {
        SCOPED_TRACE(c.name);
        Fakes::FakeLiveOpsServer hostile;
        hostile.LoadWorld(Json::parse(c.world));
        hostile.Start();
        const auto outcome = run.Run(hostile, {"--frames", "300"}, c.leaksAtExitAllowed);
        EXPECT_EQ(outcome.exitCode, 0) << HostileRun::Tail(outcome);
        EXPECT_GE(hostile.Http().Count("/api/v1/catalog"), 1u);
        EXPECT_EQ(run.Read(file), kept);
    }
}

// --liveops-debug (named in --help) switches the client's debug lines on: a 500 init answer
// shows as the call's answer line with its code; without the flag the client writes none.
TEST(HexgameHostileService, TheLiveOpsDebugFlagShowsTheClientsLines) {
    const auto help = Testing::RunChild(HEXGAME_EXECUTABLE, {"--help"}, Testing::HeadlessHexgameOptions());
    EXPECT_NE(help.output.find("--liveops-debug"), std::string::npos) << help.output;
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "with the flag" : "without it");
        HostileRun run;
        run.Fresh("hexgame_hostile_debug");
        Fakes::FakeLiveOpsServer service;
        service.LoadWorld(Json::parse(R"({"hostile": {"/api/v2/init": {"answer": "body", "status": 500, "body": "{}"}}})"));
        service.Start();
        std::vector<std::string> mode = {"--boot-report"};
        if (debug) mode.push_back("--liveops-debug");
        const auto outcome = run.Run(service, mode);
        EXPECT_EQ(outcome.exitCode, 0) << HostileRun::Tail(outcome);
        EXPECT_GE(service.Http().Count("/api/v2/init"), 1u);
        const std::string answered = "[SVDLiveOps][Http] Response POST \"" + service.BaseUrl() + "/api/v2/init\" 500 ";
        EXPECT_EQ(outcome.output.find(answered) != std::string::npos, debug) << HostileRun::Tail(outcome);
        EXPECT_EQ(outcome.output.find("[SVDLiveOps][Http] Request ") != std::string::npos, debug);
    }
}

// A new player's start whose "creative_load" answer holds a creative with a picture on a host
// that accepts and never answers: the first activity does not wait for the picture.
TEST(HexgameHostileService, APictureHostThatNeverAnswersDoesNotHoldTheStart) {
    HostileRun run;
    run.Fresh("hexgame_hostile_picture", true);
    Fakes::FakeLiveOpsServer service;
    service.Start();
    const std::string picture = service.BaseUrl() + "/pictures/1.png";
    service.LoadWorld(Json{{"triggers",
                            {{"creative_load",
                              {{"creatives",
                                Json::array({{{"id", 11},
                                              {"internal_name", "pictured"},
                                              {"layout", Json::array({{{"type", "picture"},
                                                                       {"internal_name", "Picture"},
                                                                       {"value", {{"url", picture}}}}})}}})}}}}},
                           {"hostile", {{"/pictures/1.png", {{"answer", "never"}}}}}});
    // The picture's call is still waiting when the run ends, and is not freed at exit.
    const auto outcome = run.Run(service, {"--boot-report"}, true);
    EXPECT_EQ(outcome.exitCode, 0) << HostileRun::Tail(outcome);
    const nlohmann::json report = Testing::BootReportLine(outcome.output);
    ASSERT_TRUE(report.is_object()) << HostileRun::Tail(outcome);
    EXPECT_EQ(report.value("activity", ""), "GameField");
    EXPECT_LT(report.value("wall_ms", 1e9), 2500.0) << "no wait for the picture";
    EXPECT_GE(service.Http().Count("/pictures/1.png"), 1u) << "the picture was asked for: " << HostileRun::Tail(outcome);
}

// A creative whose bundle lives on `base` + `path` (its manifest beside it).
Json BundledCreative(int id, const std::string& name, const std::string& base, const std::string& path) {
    return Json{{"id", id},
                {"internal_name", name},
                {"file", {{"asset_bundle", {{"manifest_url", base + path + ".manifest"}, {"url", base + path}}}}},
                {"layout", Json::array()}};
}

// Fault mended: a file host that never answers held the one download queue for all its
// attempts (about 10.5 s each), so the next creative's files, on a healthy host, were asked
// for only minutes later. Now the healthy host is asked within the run's first seconds.
TEST(HexgameHostileService, ADeadFileHostHoldsUpOnlyItsOwnCreative) {
    HostileRun run;
    run.Fresh("hexgame_hostile_dead_host", true);
    Fakes::FakeLiveOpsServer healthy; // a second host: its own port, its own lane
    healthy.LoadWorld(Json::parse(R"({"hostile": {"/ok/offer.manifest": {"answer": "body", "body": "ManifestFileVersion: 0"},
                                                  "/ok/offer": {"answer": "body", "body": "not a bundle"}}})"));
    healthy.Start();
    Fakes::FakeLiveOpsServer service;
    service.Start();
    service.LoadWorld(Json{
        {"triggers",
         {{"creative_load",
           {{"creatives", Json::array({BundledCreative(21, "dead", service.BaseUrl(), "/gone/offer"),
                                       BundledCreative(22, "healthy", healthy.BaseUrl(), "/ok/offer")})}}}}},
        {"hostile", {{"/gone/offer.manifest", {{"answer", "never"}}}, {"/gone/offer", {{"answer", "never"}}}}}});
    // About 5 s of frames; the dead host's call is still waiting at the end.
    const auto outcome = run.Run(service, {"--frames", "300"}, true);
    EXPECT_EQ(outcome.exitCode, 0) << HostileRun::Tail(outcome);
    EXPECT_GE(service.Http().Count("/gone/offer.manifest"), 1u) << "the dead host's file was asked for first";
    EXPECT_GE(healthy.Http().Count("/ok/offer.manifest") + healthy.Http().Count("/ok/offer"), 1u)
        << "the healthy host's file waited for the dead one: " << HostileRun::Tail(outcome);
}

} // namespace
} // namespace Hexgame
