/*
 * Checks how the level editor turns its arguments into options or an error text, and where its
 * game server address comes from. The first two tests go through Parse and compare the result; the
 * last fills the options by hand and changes an environment variable between cases.
 */
#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironmentVariable.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/level_editor/Cli/CommandLine.h"

namespace LevelEditorApp {
namespace {

// Takes a vector so that a test can write its arguments as a braced list. The views point at
// string literals, which outlive the call.
ParsedCommandLine Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

TEST(LevelEditorCommandLine, ReadsEveryFlagInBothForms) {
    const ParsedCommandLine parsed = Parse({"--headless", "--frames", "10", "--data-dir=/tmp/d", "--resources-dir", "/r",
                                            "--screenshot", "shot.png", "--game-server-url=http://127.0.0.1:8080"});
    // An empty error means the arguments were accepted. The assert ends the test otherwise, so
    // options are not compared after a refusal.
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 10);
    EXPECT_EQ(parsed.options.dataDir, "/tmp/d");
    EXPECT_EQ(parsed.options.resourcesDir, "/r");
    EXPECT_EQ(parsed.options.screenshot, "shot.png");
    EXPECT_EQ(parsed.options.gameServerUrl, "http://127.0.0.1:8080");
    // Without the flag the count stays empty, which keeps "not given" apart from a given 0.
    EXPECT_FALSE(Parse({}).options.frames.has_value());
}

TEST(LevelEditorCommandLine, RefusesWhatItCannotRead) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* error;
    };
    // "-1" is taken as the value of --frames although it starts with a dash, and "5x" is refused
    // whole rather than read as 5.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--game-server-url"}, "--game-server-url needs a value"},
        {{"--frames", "-1"}, "--frames takes a whole number of 0 or more, got '-1'"},
        {{"--frames=5x"}, "--frames takes a whole number of 0 or more, got '5x'"},
        {{"--framesx"}, "unknown argument '--framesx'"},
        {{"--fullscreen"}, "unknown argument '--fullscreen'"},
        {{"level.json"}, "unknown argument 'level.json'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(Parse(c.arguments).error, c.error);
    }
    EXPECT_TRUE(Parse({"--help", "--bogus"}).options.help) << "--help wins once seen";
}

// The flag when given and not empty, else the variable when set and not empty.
TEST(LevelEditorCommandLine, TheGameServerUrlFromTheFlagElseTheVariable) {
    const struct {
        const char* flag;
        const char* variable;
        std::optional<std::string> expected;
    } cases[] = {
        {nullptr, nullptr, std::nullopt},
        {"http://127.0.0.1:1", "http://127.0.0.1:2", "http://127.0.0.1:1"},
        {nullptr, "http://127.0.0.1:2", "http://127.0.0.1:2"},
        {"", "http://127.0.0.1:2", "http://127.0.0.1:2"},
        {nullptr, "", std::nullopt},
    };
    const Engine::Testing::ScopedEnvironmentVariable variable("HEXGAME_GAME_SERVER_URL");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.value_or("none"));
        CommandLine options;
        // A null flag leaves the option at its default, while "" stores an empty address. Both
        // must fall back to the variable, as the third and fourth cases expect.
        if (c.flag) options.gameServerUrl = c.flag;
        variable.Set(c.variable);
        EXPECT_EQ(GameServerUrl(options), c.expected);
    }
}

} // namespace
} // namespace LevelEditorApp
