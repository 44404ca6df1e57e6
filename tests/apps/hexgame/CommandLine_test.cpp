/*
 * Feeds argument lists to the parser and compares the options, or the one-line error, that come
 * back. The later tests cover the usage text and the functions that settle a setting from the
 * options and an environment variable. Those fill a CommandLine by hand instead of parsing, so
 * parsing and the fallback to the environment are checked apart.
 */
#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironmentVariable.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/hexgame/Cli/CommandLine.h"

namespace Hexgame {
namespace {

// Lets a test write its arguments as a braced list. The vector lasts only for the call, but the
// views in it point to string literals, which last for the whole run.
ParsedCommandLine Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

// A value may be the next argument or follow an equals sign, and both forms may be mixed on one
// line, as the first case does with --liveops-url.
TEST(CommandLine, ReadsEveryFlagInBothValueForms) {
    ParsedCommandLine a = Parse({"--headless", "--frames", "12", "--data-dir", "/tmp/d", "--resources-dir", "/r",
                                 "--game-server-url", "http://127.0.0.1:8080", "--liveops-url=http://127.0.0.1:9090",
                                 "--push-token-url", "http://127.0.0.1:7070"});
    ASSERT_EQ(a.error, "");
    EXPECT_TRUE(a.options.headless);
    EXPECT_EQ(a.options.frames, 12);
    EXPECT_EQ(a.options.dataDir, "/tmp/d");
    EXPECT_EQ(a.options.resourcesDir, "/r");
    EXPECT_EQ(a.options.gameServerUrl, "http://127.0.0.1:8080");
    EXPECT_EQ(a.options.liveOpsUrl, "http://127.0.0.1:9090");
    EXPECT_EQ(a.options.pushTokenUrl, "http://127.0.0.1:7070");
    EXPECT_FALSE(a.options.help);

    // Zero is a given frame count, not an absent one, and a space inside a value is kept.
    ParsedCommandLine b = Parse({"--frames=0", "--data-dir=/x y", "--resources-dir=r"});
    ASSERT_EQ(b.error, "");
    EXPECT_FALSE(b.options.headless);
    EXPECT_EQ(b.options.frames, 0);
    EXPECT_EQ(b.options.dataDir, "/x y");
    EXPECT_EQ(b.options.resourcesDir, "r");

    // This flag takes two arguments, the file and then the id. The id stays text: "7", not a
    // number.
    ParsedCommandLine show = Parse({"--show-level", "levels.json", "7", "--screenshot=out.png"});
    ASSERT_EQ(show.error, "");
    EXPECT_EQ(show.options.showLevelFile, "levels.json");
    EXPECT_EQ(show.options.showLevelId, "7");
    EXPECT_EQ(show.options.screenshot, "out.png");

    ParsedCommandLine boot = Parse({"--screenshot", "lobby.png"});
    ASSERT_EQ(boot.error, "");
    EXPECT_EQ(boot.options.screenshot, "lobby.png");
    EXPECT_FALSE(boot.options.showLevelFile.has_value());

    // An empty command line is valid. Options not given stay empty optionals, which keeps an
    // absent frame count apart from --frames=0.
    ParsedCommandLine none = Parse({});
    ASSERT_EQ(none.error, "");
    EXPECT_FALSE(none.options.frames.has_value());
    EXPECT_FALSE(none.options.testAds.has_value());

    EXPECT_EQ(Parse({"--test-ads", "fill"}).options.testAds, "fill");
    EXPECT_EQ(Parse({"--test-ads=no-fill"}).options.testAds, "no-fill");
    EXPECT_TRUE(Parse({"--consent-required"}).options.consentRequired);
    EXPECT_FALSE(none.options.consentRequired);
}

// The whole message is compared, including the quoted argument, so rewording an error in the
// parser means changing its row here.
TEST(CommandLine, RefusesBadCommandLinesWithOneLineSayingWhy) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string error;
    };
    // Some rows differ in one detail only. "--frames" alone lacks a value, while "--frames=" has
    // an empty one and is refused as a number. "-1" after --frames is taken as its value, not as
    // an unknown option. "5x" shows that trailing characters are refused, and the last row is a
    // number too large for 64 bits. For --scripted-drag the count is checked before the content:
    // "0 2" is one value short, "0 x 1" is complete but holds a word.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--framesx", "3"}, "unknown option '--framesx'"},
        {{"level1"}, "unexpected argument 'level1'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--headless", "--data-dir"}, "--data-dir needs a value"},
        {{"--game-server-url"}, "--game-server-url needs a value"},
        {{"--liveops-url"}, "--liveops-url needs a value"},
        {{"--test-ads"}, "--test-ads needs a value"},
        {{"--test-ads", "always"}, "--test-ads takes fill or no-fill, got 'always'"},
        {{"--push-token-url"}, "--push-token-url needs a value"},
        {{"--frames", "ten"}, "--frames takes a whole number of 0 or more, got 'ten'"},
        {{"--frames", "-1"}, "--frames takes a whole number of 0 or more, got '-1'"},
        {{"--frames=5x"}, "--frames takes a whole number of 0 or more, got '5x'"},
        {{"--frames="}, "--frames takes a whole number of 0 or more, got ''"},
        {{"--show-level", "levels.json"}, "--show-level needs a levels file and a level id"},
        {{"--screenshot", "a.png", "--boot-report"}, "--screenshot and --boot-report exclude each other"},
        {{"--play-level", "levels.json"}, "--play-level needs a levels file and a level id"},
        {{"--play-level", "l.json", "1", "--scripted-drag", "0", "2"}, "--scripted-drag needs a slot and a cell's X and Y"},
        {{"--play-level", "l.json", "1", "--scripted-drag", "0", "x", "1"}, "--scripted-drag takes whole numbers, got 'x'"},
        {{"--scripted-drag", "0", "1", "1"}, "--scripted-drag needs --play-level"},
        {{"--show-level", "l.json", "1", "--play-level", "l.json", "1"}, "--show-level and --play-level exclude each other"},
        {{"--frames", "99999999999999999999999"},
         "--frames takes a whole number of 0 or more, got '99999999999999999999999'"},
    };
    for (const Case& c : cases) {
        ParsedCommandLine parsed = Parse(c.arguments);
        // Each row has at least one argument, which front() relies on.
        EXPECT_EQ(parsed.error, c.error) << c.arguments.front();
        EXPECT_FALSE(parsed.options.help);
    }
}

// Help also suppresses the error: "--bogus" and "--frames x" are refused on their own, yet with a
// help flag after them the error stays empty. The help flag stands last in each row, so back()
// names the spelling that failed.
TEST(CommandLine, HelpWinsWhereverItStands) {
    for (std::vector<std::string_view> arguments : std::vector<std::vector<std::string_view>>{
             {"--help"}, {"-h"}, {"--headless", "--help"}, {"--bogus", "--help"}, {"--frames", "x", "-h"}}) {
        ParsedCommandLine parsed = Parse(arguments);
        EXPECT_TRUE(parsed.options.help) << arguments.back();
        EXPECT_EQ(parsed.error, "");
    }
}

// Only fragments are searched for, so the order and the wording around them may change. The exit
// codes are looked up with two spaces on either side, so that a digit elsewhere in the text does
// not count as a match.
TEST(CommandLine, UsageNamesEveryFlagTheDataFolderRuleAndTheExitCodes) {
    const std::string usage = UsageText();
    for (std::string_view part : {"--help", "--headless", "--frames N", "--data-dir DIR", "--resources-dir DIR",
                                  "HEXGAME_DATA_DIR", "XDG_DATA_HOME", "~/.local/share/hexgame",
                                  "HEXGAME_RESOURCES_DIR", "--game-server-url URL",
                                  "HEXGAME_GAME_SERVER_URL", "--liveops-url URL", "HEXGAME_LIVEOPS_URL", "--test-ads fill|no-fill", "HEXGAME_TEST_ADS", "--store-script FILE", "HEXGAME_STORE_SCRIPT", "--push-token-url URL", "HEXGAME_PUSH_TOKEN_URL", "--consent-required", "HEXGAME_CONSENT_REQUIRED", "--play-level FILE ID", "Exit codes", "  0  ", "  1  ", "  2  "})
        EXPECT_NE(usage.find(part), std::string::npos) << part;
}

// The flag wins over the variable; an empty value of either counts as absent. The same rule
// for the game server, the live-operations service and the push-token service.
TEST(CommandLine, DevelopmentUrlsFromTheFlagElseTheVariable) {
    // Null means the flag was not given or the variable is unset, which differs from an empty
    // string. In the fourth row an empty flag gives way to the variable; in the last an empty
    // variable gives no URL at all.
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
    // Each row ties a variable to the option it backs, as a pointer to member, and to the function
    // that reads both. A further URL setting with the same rule needs only one more row.
    const struct {
        const char* variable;
        std::optional<std::string> CommandLine::*flag;
        std::optional<std::string> (*read)(const CommandLine&);
    } overrides[] = {{"HEXGAME_GAME_SERVER_URL", &CommandLine::gameServerUrl, &GameServerUrl},
                     {"HEXGAME_LIVEOPS_URL", &CommandLine::liveOpsUrl, &LiveOpsUrl},
                     {"HEXGAME_PUSH_TOKEN_URL", &CommandLine::pushTokenUrl, &PushTokenUrl}};
    for (const auto& o : overrides) {
        SCOPED_TRACE(o.variable);
        const char* saved = std::getenv(o.variable);
        // The value is copied because the pointer from getenv may no longer be valid once setenv
        // or unsetenv has changed the variable.
        const std::optional<std::string> kept = saved ? std::optional<std::string>(saved) : std::nullopt;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.expected.value_or("none"));
            CommandLine options;
            // The member access binds first, so this reads as options.*(o.flag): the option chosen
            // by the row is set and the others stay empty.
            if (c.flag) options.*o.flag = c.flag;
            if (c.variable)
                ::setenv(o.variable, c.variable, 1);
            else
                ::unsetenv(o.variable);
            EXPECT_EQ(o.read(options), c.expected);
        }
        // A variable that was unset before is removed again rather than left empty, so later tests
        // find the environment as it was.
        if (kept)
            ::setenv(o.variable, kept->c_str(), 1);
        else
            ::unsetenv(o.variable);
    }
}

// The flag wins; the variable counts only with one of the two answers.
TEST(CommandLine, TestAdsFromTheFlagElseAKnownVariable) {
    const Engine::Testing::ScopedEnvironmentVariable variable("HEXGAME_TEST_ADS");
    // An unknown word in the variable is passed over, so "sometimes" gives no answer. After the
    // flag such a word is an error of the parser, as the row with "always" above shows.
    const struct {
        const char* flag;
        const char* variable;
        std::optional<std::string> expected;
    } cases[] = {
        {nullptr, nullptr, std::nullopt}, {"no-fill", "fill", "no-fill"}, {nullptr, "fill", "fill"},
        {nullptr, "no-fill", "no-fill"},  {nullptr, "sometimes", std::nullopt}, {nullptr, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.value_or("none"));
        CommandLine options;
        // Set directly, without the parser's check for the two allowed answers.
        if (c.flag) options.testAds = c.flag;
        variable.Set(c.variable);
        EXPECT_EQ(TestAds(options), c.expected);
    }
}

} // namespace
} // namespace Hexgame
