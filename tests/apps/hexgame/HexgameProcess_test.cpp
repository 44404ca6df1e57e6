#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "apps/hexgame/Cli/CommandLine.h"

namespace Hexgame {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Runs the built hexgame with `arguments` (already shell-quoted), headless.
Outcome RunHexgame(const std::string& arguments) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" HEXGAME_EXECUTABLE "' " + arguments + " 2>&1";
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

} // namespace
} // namespace Hexgame
