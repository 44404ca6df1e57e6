#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "apps/hexgame/Cli/CommandLine.h"
#include "tools/fakes/gameserver/FakeGameServer.h"

namespace Hexgame {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Runs a shell command line (already quoted) without a display.
Outcome RunShell(const std::string& line) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u HEXGAME_GAME_SERVER_URL " + line + " 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
    int status = ::pclose(pipe);
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    return outcome;
}

// Runs the built hexgame with `arguments` (already shell-quoted), headless.
Outcome RunHexgame(const std::string& arguments) { return RunShell("'" HEXGAME_EXECUTABLE "' " + arguments); }

TEST(HexgameProcess, HelpPrintsTheUsageAndExitsWithZero) {
    Outcome help = RunHexgame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.output, UsageText());
}

TEST(HexgameProcess, BadCommandLineGivesTheErrorTheUsageAndExitCodeTwo) {
    Outcome unknown = RunHexgame("--bogus");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.output, "hexgame: unknown option '--bogus'\n\n" + UsageText());

    Outcome badFrames = RunHexgame("--frames ten");
    EXPECT_EQ(badFrames.exitCode, 2);
    EXPECT_EQ(badFrames.output.rfind("hexgame: --frames takes a whole number", 0), 0u) << badFrames.output;
}

TEST(HexgameProcess, HeadlessRunEndsWithZero) {
    std::filesystem::path data =
        std::filesystem::path(testing::TempDir()) / ("hexgame_process_" + std::to_string(::getpid()));
    Outcome run = RunHexgame("--headless --frames 3 --data-dir '" + data.string() + "'");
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
        std::string arguments = "--headless --frames 120 --data-dir '" + data.string() + "'";
        if (byFlag)
            arguments += " --game-server-url '" + fake.BaseUrl() + "'";
        else
            arguments = "HEXGAME_GAME_SERVER_URL='" + fake.BaseUrl() + "' '" HEXGAME_EXECUTABLE "' " + arguments;
        Outcome run = byFlag ? RunHexgame(arguments) : RunShell(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto posts = fake.Http().Requests("/api/v4/install_init");
        ASSERT_EQ(posts.size(), 1u) << run.output;
        EXPECT_NE(posts[0].body.find("\"app_id\""), std::string::npos);
        std::filesystem::remove_all(data);
    }
}

} // namespace
} // namespace Hexgame
