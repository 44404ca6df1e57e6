/*
 * Checks how the shared command line flags are read, which arguments are left to the program, and
 * how many frames a run gets. Reading plays the part of a program's argument loop and keeps its
 * three possible results: the flags, an error text, or the argument that was not taken. The tests
 * build one from a list of arguments and compare those results.
 */
#include "engine/App/CommandLineFlags.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

// Reads the arguments with CommandLineFlags::Read alone, as a program's loop does; stops at the
// first error or the first argument it does not take, which is returned.
struct Reading {
    CommandLineFlags flags;
    std::string error;
    std::optional<std::string> notTaken;

    explicit Reading(std::vector<std::string_view> arguments) {
        // Read moves i on past a value it consumes, so "--frames", "12" takes one round. A bad
        // value counts as taken: Read returns true with the error set, the loop condition ends the
        // loop, and notTaken stays empty.
        for (std::size_t i = 0; i < arguments.size() && error.empty(); ++i)
            if (!flags.Read(arguments, i, error)) {
                notTaken = std::string(arguments[i]);
                return;
            }
    }
};

TEST(CommandLineFlags, ReadsEachSharedFlagInBothValueForms) {
    const Reading spaced({"--headless", "--frames", "12", "--data-dir", "/tmp/d", "--resources-dir", "/r"});
    ASSERT_EQ(spaced.error, "");
    EXPECT_FALSE(spaced.notTaken);
    EXPECT_TRUE(spaced.flags.headless);
    EXPECT_EQ(spaced.flags.frames, 12);
    EXPECT_EQ(spaced.flags.dataDir, "/tmp/d");
    EXPECT_EQ(spaced.flags.resourcesDir, "/r");
    EXPECT_FALSE(spaced.flags.help);

    // An empty value after "=" is a value for a folder, whereas a flag at the end of the list with
    // nothing after it has none.
    const Reading joined({"--frames=0", "--data-dir=/x y", "--resources-dir="});
    ASSERT_EQ(joined.error, "");
    EXPECT_FALSE(joined.flags.headless);
    EXPECT_EQ(joined.flags.frames, 0);
    EXPECT_EQ(joined.flags.dataDir, "/x y");
    EXPECT_EQ(joined.flags.resourcesDir, "");

    for (std::string_view help : {"--help", "-h"}) EXPECT_TRUE(Reading({help}).flags.help) << help;
}

TEST(CommandLineFlags, LeavesOtherArgumentsAndRefusesMissingOrBadValues) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
        std::optional<std::string> notTaken;
    };
    // The first five arguments are not taken: names must match whole, so "--framesx" is not
    // "--frames", and "--help" accepts no value. The others are shared flags with a missing or
    // unusable value, among them a number too large to hold.
    const std::vector<Case> cases = {
        {{"--framesx", "3"}, "", "--framesx"},
        {{"--data-directory=/d"}, "", "--data-directory=/d"},
        {{"--screenshot", "a.png"}, "", "--screenshot"},
        {{"level.json"}, "", "level.json"},
        {{"--help=yes"}, "", "--help=yes"},
        {{"--frames"}, "--frames needs a value", std::nullopt},
        {{"--headless", "--resources-dir"}, "--resources-dir needs a value", std::nullopt},
        {{"--frames", "ten"}, "--frames takes a whole number of 0 or more, got 'ten'", std::nullopt},
        {{"--frames", "-1"}, "--frames takes a whole number of 0 or more, got '-1'", std::nullopt},
        {{"--frames=5x"}, "--frames takes a whole number of 0 or more, got '5x'", std::nullopt},
        {{"--frames="}, "--frames takes a whole number of 0 or more, got ''", std::nullopt},
        {{"--frames", "99999999999999999999999"},
         "--frames takes a whole number of 0 or more, got '99999999999999999999999'", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arguments.front()));
        const Reading read(c.arguments);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.notTaken, c.notTaken);
        // Holds for the refused numbers too: "5x" does not leave a 5 behind.
        EXPECT_FALSE(read.flags.frames);
    }
}

TEST(CommandLineFlags, FramesToRunIsTheFlagElseUntilClosedInAWindowElseOne) {
    CommandLineFlags flags;
    // -1 stands for running until the window is closed; without a window the default is one frame.
    EXPECT_EQ(flags.FramesToRun(true), -1);
    EXPECT_EQ(flags.FramesToRun(false), 1);
    // A given 0 is different from no flag and wins over both defaults.
    flags.frames = 0;
    EXPECT_EQ(flags.FramesToRun(true), 0);
    EXPECT_EQ(flags.FramesToRun(false), 0);
}

} // namespace
} // namespace Engine::Testing
