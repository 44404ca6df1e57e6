#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

#include "tests/support/ChildProcess.h"

namespace Hexgame::Testing {
namespace {

using namespace std::chrono_literals;

// No shell stands between: quotes, spaces, a variable and an empty argument arrive as given.
TEST(ChildProcess, PassesEachArgumentAsItIs) {
    const ChildOutcome run = RunChild("/usr/bin/printf", {"[%s]\\n", "a b", "it's", "$HOME", "", "; exit 9"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "[a b]\n[it's]\n[$HOME]\n[]\n[; exit 9]\n");
}

// Standard output and error in the one output (error left out when asked), the exit code, and
// more output than a pipe holds read while the child still runs.
TEST(ChildProcess, CapturesTheOutputAndTheExitCode) {
    struct Case {
        const char* name;
        const char* script;
        bool discardErrors;
        int exitCode;
        std::string output;
    };
    const Case cases[] = {
        {"both streams", "echo out; echo err >&2; exit 3", false, 3, "out\nerr\n"},
        {"errors discarded", "echo out; echo err >&2", true, 0, "out\n"},
        {"killed by a signal", "echo out; kill -KILL $$", false, -1, "out\n"},
        {"more than a pipe holds", "head -c 300000 /dev/zero; exit 4", false, 4, std::string(300000, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildOptions options;
        options.discardErrors = c.discardErrors;
        const ChildOutcome run = RunChild("/bin/sh", {"-c", c.script}, options, 10s);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_FALSE(run.timedOut);
        EXPECT_EQ(run.output.size(), c.output.size());
        EXPECT_TRUE(run.output == c.output) << run.output.substr(0, 200);
    }
}

// The child sees this process's environment without the names unset and with the ones set
// replacing the inherited values, once each.
TEST(ChildProcess, TheEnvironmentIsInheritedWithTheChangesAsked) {
    ::setenv("CHILD_PROCESS_TEST_KEPT", "kept", 1);
    ::setenv("CHILD_PROCESS_TEST_GONE", "gone", 1);
    ::setenv("CHILD_PROCESS_TEST_REPLACED", "old", 1);
    ChildOptions options;
    options.unset = {"CHILD_PROCESS_TEST_GONE", "CHILD_PROCESS_TEST_ALSO_GONE"};
    options.set = {"CHILD_PROCESS_TEST_REPLACED=new=value", "CHILD_PROCESS_TEST_ADDED="};
    const ChildOutcome run = RunChild("/usr/bin/env", {}, options);
    ::unsetenv("CHILD_PROCESS_TEST_KEPT");
    ::unsetenv("CHILD_PROCESS_TEST_GONE");
    ::unsetenv("CHILD_PROCESS_TEST_REPLACED");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> ours;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("CHILD_PROCESS_TEST_", 0) == 0) ours.push_back(line);
    std::sort(ours.begin(), ours.end());
    EXPECT_EQ(ours, (std::vector<std::string>{"CHILD_PROCESS_TEST_ADDED=", "CHILD_PROCESS_TEST_KEPT=kept",
                                              "CHILD_PROCESS_TEST_REPLACED=new=value"}));
    EXPECT_NE(run.output.find("PATH="), std::string::npos) << "the rest is inherited";
}

// A child past its time limit is killed: the outcome says so and keeps what it wrote before.
TEST(ChildProcess, AChildPastItsLimitIsKilledWithItsOutputKept) {
    const auto start = std::chrono::steady_clock::now();
    const ChildOutcome run = RunChild("/bin/sh", {"-c", "echo started; exec sleep 30"}, {}, 300ms);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.output, "started\n");
}

// A missing program is an outcome naming it, not a crash or a hang.
TEST(ChildProcess, AMissingProgramGivesTheReason) {
    const ChildOutcome run = RunChild("/nonexistent/hexgame", {"--help"});
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_NE(run.output.find("cannot start /nonexistent/hexgame"), std::string::npos) << run.output;
}

// Output to a file; Stop() asks with SIGTERM and gives the exit code, and kills a child that
// ignores it once the grace time is over.
TEST(ChildProcess, StopEndsTheChildAndKillsOneThatIgnoresTheRequest) {
    const std::filesystem::path output =
        std::filesystem::path(testing::TempDir()) / ("child_process_" + std::to_string(::getpid()) + ".txt");
    ChildOptions options;
    options.outputFile = output.string();
    std::error_code error;
    {
        ChildProcess child;
        ASSERT_TRUE(child.Start("/bin/sh", {"-c", "trap 'echo asked; exit 7' TERM; echo running; while :; do sleep 0.02; done"}, options))
            << child.Error();
        for (int i = 0; i < 250 && std::filesystem::file_size(output, error) == 0; ++i) std::this_thread::sleep_for(20ms);
        EXPECT_EQ(child.Stop(), 7);
        EXPECT_EQ(child.Stop(), -1) << "stopped once";
        std::ifstream in(output);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "running\nasked\n");
    }
    {
        ChildProcess child;
        ASSERT_TRUE(child.Start("/bin/sh", {"-c", "trap '' TERM; echo running; exec sleep 30"}, options)) << child.Error();
        for (int i = 0; i < 250 && std::filesystem::file_size(output, error) == 0; ++i) std::this_thread::sleep_for(20ms);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(child.Stop(200ms), -1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_EQ(child.Pid(), -1);
    }
    std::filesystem::remove(output);
}

} // namespace
} // namespace Hexgame::Testing
