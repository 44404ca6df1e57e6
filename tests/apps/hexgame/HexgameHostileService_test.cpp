#include <gtest/gtest.h>

#include <unistd.h>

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
    Testing::ChildOutcome Run(const Fakes::FakeLiveOpsServer& service, std::vector<std::string> mode, bool leaksAtExitAllowed = false) {
        std::vector<std::string> arguments = {"--headless", "--reachability", "local", "--game-server-url", closed,
                                              "--liveops-url", service.BaseUrl(), "--data-dir", data.string()};
        arguments.insert(arguments.end(), mode.begin(), mode.end());
        Testing::ChildOptions options = Testing::HeadlessHexgameOptions();
        if (leaksAtExitAllowed) options.set.push_back("ASAN_OPTIONS=detect_leaks=0");
        return Testing::RunChild(HEXGAME_EXECUTABLE, arguments, options);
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
// live-operations start for its own bound after it. Now the bound holds once.
TEST(HexgameHostileService, AnInitThatNeverAnswersHoldsTheStartForTheBoundOnce) {
    HostileRun run;
    run.Fresh("hexgame_hostile_never");
    Fakes::FakeLiveOpsServer service;
    service.LoadWorld(Json::parse(R"({"hostile": {"/api/v2/init": {"answer": "never"}}})"));
    service.Start();
    const auto outcome = run.Run(service, {"--boot-report"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    const nlohmann::json report = Testing::BootReportLine(outcome.output);
    ASSERT_TRUE(report.is_object()) << outcome.output;
    EXPECT_EQ(report.value("activity", ""), "Lobby");
    EXPECT_GE(report.value("wall_ms", 0.0), 3000.0) << "the live-operations bound holds";
    // Two bounds would be 6000 ms; the margin is for a start-up at -O0 under the sanitizers.
    EXPECT_LT(report.value("wall_ms", 1e9), 5800.0) << "one bound, not two: " << outcome.output.substr(0, 2000);
    EXPECT_GE(service.Http().Count("/api/v2/init"), 1u);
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

} // namespace
} // namespace Hexgame
