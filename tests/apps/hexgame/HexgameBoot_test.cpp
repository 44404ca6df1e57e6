#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/support/BootReportLine.h"
#include "tests/support/ChildProcess.h"

namespace Hexgame {
namespace {

// The built hexgame's exit code and output (standard output and error), headless: no display,
// no server override.
Testing::ChildOutcome RunHeadless(const std::vector<std::string>& arguments) {
    return Testing::RunChild(HEXGAME_EXECUTABLE, arguments, Testing::HeadlessHexgameOptions());
}

// How often `part` stands in `text`.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A returning player at level 5 starts offline: within the bound of frames given the lobby is
// the ready activity, with its navigation bar, the shared background and the lives counter
// opened, the loading screen gone, and nothing logged as an error on the way.
TEST(HexgameBoot, TheHeadlessOfflineStartReachesTheLobbyWithinItsBound) {
    constexpr int Bound = 600; // frames (10 s at 60 a second); the start needs a handful, the loading screen's fade more
    const std::filesystem::path data = std::filesystem::path(testing::TempDir()) / ("hexgame_boot_lobby_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // Its avatars announced before: the run ends on the lobby itself, with no popup over it.
    std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4,)"
                                              R"("AvatarsUnlockStatus":{"avatar_01":true,"avatar_02":true,"avatar_03":true}})";
    const Testing::ChildOutcome run = RunHeadless(
        {"--headless", "--boot-report", "--frames", std::to_string(Bound), "--reachability", "none", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = Testing::BootReportLine(run.output);
    ASSERT_TRUE(report.is_object()) << run.output;
    EXPECT_EQ(report.value("activity", ""), "Lobby") << run.output;
    EXPECT_TRUE(report.value("ready", false));
    EXPECT_GT(report.value("frames", 0), 0);
    EXPECT_LE(report.value("frames", Bound + 1), Bound);
    EXPECT_TRUE(report.value("loading_screen_gone", false)) << run.output;
    ASSERT_TRUE(report.contains("scenes") && report["scenes"].is_array()) << run.output;
    const auto scenes = report["scenes"].get<std::vector<std::string>>();
    for (const char* scene : {"Lobby", "LobbyNavigation", "Background", "LivesCounter", "System_Audio"})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), scene), scenes.end()) << scene << " in " << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    // Offline, the one exception entry is the live-operations service that could not be reached.
    EXPECT_EQ(Occurrences(run.output, "[Exception]"), Occurrences(run.output, "[Exception] The live-operations start-up failed"))
        << run.output;
    EXPECT_LE(Occurrences(run.output, "[Exception]"), 1u) << run.output;
    std::filesystem::remove_all(data);
}

// With test ads the second start of an installation (no wait for the remote configuration)
// starts the ad manager over the test provider during the start-up.
TEST(HexgameBoot, WithTestAdsAReturningPlayersStartInitialisesTheAdManager) {
    const std::filesystem::path data = std::filesystem::path(testing::TempDir()) / ("hexgame_boot_ads_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "player_profile") << R"({"CurrentLevel":5,"SessionsCount":4,)"
                                              R"("AvatarsUnlockStatus":{"avatar_01":true,"avatar_02":true,"avatar_03":true}})";
    const std::vector<std::string> arguments{"--headless", "--boot-report", "--frames", "600", "--reachability", "none",
                                             "--test-ads", "fill", "--data-dir", data.string()};
    ASSERT_EQ(RunHeadless(arguments).exitCode, 0); // the installation's first start
    const Testing::ChildOutcome run = RunHeadless(arguments);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json report = Testing::BootReportLine(run.output);
    ASSERT_TRUE(report.is_object()) << run.output;
    ASSERT_TRUE(report.contains("events") && report["events"].is_array()) << run.output;
    const auto& events = report["events"];
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const nlohmann::json& e) { return e.value("name", "") == "Ad_Manager_Initialized"; }))
        << run.output;
    std::filesystem::remove_all(data);
}


// On an empty folder with --consent-required the start-up shows the consent form (accepted by
// script headless) and reports it; without the switch no consent event is sent.
TEST(HexgameBoot, TheConsentFormIsShownAtTheFirstStartOnlyWhenConsentIsRequired) {
    for (const bool required : {true, false}) {
        SCOPED_TRACE(required ? "consent required" : "no consent required");
        const std::filesystem::path data =
            std::filesystem::path(testing::TempDir()) / ("hexgame_boot_consent_" + std::to_string(::getpid()) + (required ? "_r" : "_n"));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        std::vector<std::string> arguments{"--headless", "--boot-report", "--frames", "600", "--reachability", "none", "--data-dir", data.string()};
        if (required) arguments.push_back("--consent-required");
        const Testing::ChildOutcome run = RunHeadless(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json report = Testing::BootReportLine(run.output);
        ASSERT_TRUE(report.is_object() && report.contains("events")) << run.output;
        std::vector<std::string> consent;
        for (const auto& e : report["events"]) {
            const std::string name = e.value("name", "");
            if (name == "GDPR_View" || name == "GDPR_Consent") consent.push_back(name);
        }
        const std::vector<std::string> expected = required ? std::vector<std::string>{"GDPR_View", "GDPR_Consent"} : std::vector<std::string>{};
        EXPECT_EQ(consent, expected) << run.output;
        std::filesystem::remove_all(data);
    }
}

} // namespace
} // namespace Hexgame
