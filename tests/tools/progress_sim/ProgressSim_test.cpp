/*
 * Checks the progress simulator from its script parser to its saved files. The `ProgressSimRun`
 * tests call the tool's `Main` within the test process, on a temporary data folder with a copy of
 * a checked-in profile, and look at the exit code, the printed JSON lines and the files left
 * behind. The `ProgressScript` tests parse texts alone, without a folder or a run. What a run
 * prints starts with a line for the load, followed by one for each step, so indices into the lines
 * are one ahead of the steps.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "tools/progress_sim/lib/ProgressScript.h"
#include "tools/progress_sim/lib/ProgressSim.h"
#include "tools/race_sim/lib/RaceWorld.h"

namespace {

using ::testing::HasSubstr;

std::string Read(const std::filesystem::path& path) {
    // Binary mode leaves line ends as they are, so profile and backup are compared byte for byte.
    // A file that can't be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path Here = std::filesystem::path(__FILE__).parent_path();

// What one run gives back: the exit code and the text of its two streams, kept apart so a test can
// require that a refused run prints nothing to `out`.
struct Result {
    int code = 0;
    std::string out;
    std::string err;
};

Result RunTool(const std::vector<std::string>& arguments) {
    std::ostringstream out, err;
    Result result;
    // `Main` takes its streams as arguments, so no process is started and nothing has to be
    // captured from the console.
    result.code = ProgressSim::Main(arguments, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// A data folder holding the checked-in profile: level 12 (the streak's unlock level), the
// streak's tutorial started.
struct ProgressSimRun : ::testing::Test {
    // GoogleTest makes a new fixture object for each test, so each gets its own folder and no run
    // sees the files of another test.
    RaceSim::TemporaryFolder folder;
    // Tests replace this before calling `Run`, which reads it at the time of the call.
    std::filesystem::path script = Here / "streak_and_week.script";

    // The tool writes the profile back, so it gets a copy and the checked-in file stays as it is.
    ProgressSimRun() { std::filesystem::copy_file(Here / "player_profile", folder.path / "player_profile"); }

    // The clock is given by the caller, never taken from the machine, which keeps the output the
    // same on any day.
    Result Run(const std::string& now = "2024-01-01T00:00:00Z") {
        return RunTool({"--data-dir", folder.path.string(), "--now", now, "--script", script.string()});
    }
    // Each printed line is a JSON value of its own; the output as a whole is not one document.
    std::vector<Engine::Json> Lines(const std::string& out) const {
        std::vector<Engine::Json> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
        return lines;
    }
};

// HEX_UPDATE_GOLDEN=1 rewrites the golden file from the run.
TEST_F(ProgressSimRun, TheCheckedScriptPrintsItsGoldenLinesAndWritesTheProfileBack) {
    const Result result = Run();
    // The assertion is fatal and comes before the rewrite, so a failed run can't replace the
    // golden file.
    ASSERT_EQ(result.code, ProgressSim::Done) << result.err;
    const auto golden = Here / "streak_and_week.golden.jsonl";
    if (std::getenv("HEX_UPDATE_GOLDEN")) std::ofstream(golden) << result.out;
    EXPECT_EQ(result.out, Read(golden));

    // The profile written holds what the last line shows; the file it replaced is the backup.
    const auto lines = Lines(result.out);
    // `back()` on an empty list is undefined, so this has to stop the test.
    ASSERT_FALSE(lines.empty());
    const auto saved = Client::Runtime::PlayerProfileJson::Parse(Read(folder.path / "player_profile"));
    ASSERT_TRUE(saved.Profile) << saved.Error;
    EXPECT_EQ(saved.Profile->CurrentLevel(), lines.back()["level"].get<int>());
    EXPECT_EQ(saved.Profile->Streak()->Progress(), lines.back()["streak"]["progress"].get<int>());
    EXPECT_EQ(saved.Profile->WeeklyQuests()->CurrentWeekIndex(), lines.back()["weeklyQuests"]["week"].get<int>());
    // The backup must equal the profile the run started from, which is the checked-in one.
    EXPECT_EQ(Read(folder.path / "player_profile_backup"), Read(Here / "player_profile"));
    EXPECT_TRUE(std::filesystem::exists(folder.path / "current_streak_configuration")) << "the streak's pinned configuration";
}

TEST_F(ProgressSimRun, ASecondRunGoesOnFromTheProfileTheFirstWrote) {
    const Result run = Run();
    ASSERT_EQ(run.code, ProgressSim::Done) << run.err;
    const auto first = Lines(run.out);
    ASSERT_FALSE(first.empty());
    script = folder.path / "load_only.script";
    // A script with nothing but a comment has no steps, so the second run prints its load line
    // alone. That line shows the state as read from disk, before any step could change it.
    std::ofstream(script) << "# nothing\n";
    const Result second = Run("2024-01-09T00:00:00Z");
    ASSERT_EQ(second.code, ProgressSim::Done) << second.err;
    const auto loaded = Lines(second.out);
    ASSERT_EQ(loaded.size(), 1u);
    // The level, the streak and the weekly quests must match the last line of the first run: what
    // was shown at its end is what was saved and loaded again.
    EXPECT_EQ(loaded[0]["step"], "load");
    EXPECT_EQ(loaded[0]["level"], first.back()["level"]);
    EXPECT_EQ(loaded[0]["streak"], first.back()["streak"]);
    EXPECT_EQ(loaded[0]["weeklyQuests"], first.back()["weeklyQuests"]);
}

TEST_F(ProgressSimRun, AClockPastTheLastDayStaysWithAnErrorAndTheRunGoesOn) {
    script = folder.path / "far.script";
    std::ofstream(script) << "advance 3650d\ntick\nadvance 7d\ntick\n";
    const Result result = Run("9999-12-20T00:00:00Z");
    ASSERT_EQ(result.code, ProgressSim::Done) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1]["time"], lines[0]["time"]);
    EXPECT_THAT(lines[1]["log"].dump(), HasSubstr("would pass the last day of 9999"));
    EXPECT_EQ(lines[3]["time"], "9999-12-27T00:00:00.0000000Z");
}

TEST_F(ProgressSimRun, AProfileThatCannotBeReadRunsNothingAndExitsWithOne) {
    // A folder in place of the profile makes a path that exists but can't be read as a file. The
    // run must stop before its first step, leave the folder there and make no backup, so that it
    // never writes over a profile it couldn't read.
    std::filesystem::remove(folder.path / "player_profile");
    std::filesystem::create_directory(folder.path / "player_profile");
    const Result result = Run();
    EXPECT_EQ(result.code, ProgressSim::NotSaved);
    EXPECT_TRUE(result.out.empty());
    EXPECT_THAT(result.err, HasSubstr("cannot be written safely"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path / "player_profile"));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "player_profile_backup"));
}

TEST(ProgressScript, EveryStepReadsWithItsArgument) {
    std::string error;
    const auto script = ProgressSim::Script::Parse(
        "# comment\n\nwin\n  restart  \r\njoin # joined\nclaim streak -1\nclaim quest use_hammer\nclaim chest 2\n"
        "notify\tcollect_chips 150\nadvance 90s\nadvance 30m\nadvance 2h\nadvance 7d\ntick",
        error);
    ASSERT_TRUE(script) << error;
    using Kind = ProgressSim::Step::Kind;
    // What a parsed step should hold. `name` stays empty and `value` stays 0 for steps that carry
    // none.
    struct Expected {
        Kind kind;
        int line;
        std::string name;
        long long value;
        std::string text;
    };
    // `text` is the step without its comment and outer spaces, but with the tab inside `notify`
    // kept. Durations are turned into seconds: 30m is 30 * 60 = 1800 and 2h is 2 * 3600 = 7200. A
    // streak index may be -1, while `notify` refuses a negative value.
    const std::vector<Expected> expected{
        {Kind::Win, 3, "", 0, "win"},
        {Kind::Restart, 4, "", 0, "restart"},
        {Kind::Join, 5, "", 0, "join"},
        {Kind::ClaimStreak, 6, "", -1, "claim streak -1"},
        {Kind::ClaimQuest, 7, "use_hammer", 0, "claim quest use_hammer"},
        {Kind::ClaimChest, 8, "", 2, "claim chest 2"},
        {Kind::Notify, 9, "collect_chips", 150, "notify\tcollect_chips 150"},
        {Kind::Advance, 10, "", 90, "advance 90s"},
        {Kind::Advance, 11, "", 1800, "advance 30m"},
        {Kind::Advance, 12, "", 7200, "advance 2h"},
        {Kind::Advance, 13, "", 7 * 86400, "advance 7d"},
        {Kind::Tick, 14, "", 0, "tick"},
    };
    // Fatal, since the loop uses the same index for both lists.
    ASSERT_EQ(script->steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        const auto& step = script->steps[i];
        EXPECT_EQ(step.kind, expected[i].kind);
        EXPECT_EQ(step.line, expected[i].line);
        EXPECT_EQ(step.name, expected[i].name);
        EXPECT_EQ(step.value, expected[i].value);
        EXPECT_EQ(step.text, expected[i].text);
    }
}

TEST(ProgressScript, ABadLineIsRefusedWithItsNumberAndWhy) {
    // `error` need only be a part of the message, so the case with the huge number can leave out
    // the line number.
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases{
        {"win\njump", "line 2: unknown step 'jump'"},
        {"win now", "line 1: 'win' is written with nothing after it"},
        {"claim", "line 1: 'claim' is written 'claim streak INDEX'"},
        {"claim prize 1", "line 1: 'claim prize': claim streak, quest or chest"},
        {"claim streak x", "line 1: 'x' is no index"},
        {"claim chest 1001", "line 1: '1001' is no index"},
        {"claim quest a\"b", "line 1: a quest type is letters"},
        {"notify use_hammer", "line 1: 'notify' is written 'notify TYPE VALUE'"},
        {"notify use_hammer -1", "line 1: '-1' is no value"},
        {"notify use_hammer 99999999999999999999", "is no value"},
        {"notify \xff\xfe 1", "line 1: a quest type is letters"},
        {"advance", "line 1: 'advance' is written 'advance DURATION'"},
        {"advance 10", "line 1: '10' is no duration"},
        {"advance 5w", "line 1: '5w' is no duration"},
        {"advance -5m", "line 1: '-5m' is no duration"},
        {"advance 3651d", "line 1: '3651d' is no duration"},
        {"advance d", "line 1: 'd' is no duration"},
        {"tick\n" + std::string(1001, 'x'), "line 2: longer than 1000 characters"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters so that the very long line doesn't fill the failure message.
        SCOPED_TRACE(c.text.substr(0, 60));
        std::string error;
        EXPECT_FALSE(ProgressSim::Script::Parse(c.text, error));
        EXPECT_THAT(error, HasSubstr(c.error));
    }
}

TEST(ProgressScript, MoreStepsThanTheLimitAreRefused) {
    std::string text;
    // The `<=` is needed: it writes `MaxSteps` + 1 lines, 100001 steps, the smallest script over
    // the limit.
    for (std::size_t i = 0; i <= ProgressSim::Script::MaxSteps; ++i) text += "tick\n";
    std::string error;
    EXPECT_FALSE(ProgressSim::Script::Parse(text, error));
    EXPECT_THAT(error, HasSubstr("more than 100000 steps"));
}

TEST_F(ProgressSimRun, BadArgumentsOrABadScriptExitWithTwoAndOneShortLineAndChangeNothing) {
    const std::string dir = folder.path.string();
    const std::string bad = (folder.path / "bad.script").string();
    std::ofstream(bad) << "tick\nwin twice\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // Each case spoils one thing: an option left out or without its value, a time without its Z, a
    // data folder that doesn't exist, a folder given as the script, a seed below zero, or an
    // unknown option.
    const std::vector<Case> cases{
        {{}, "--data-dir, --now and --script are required"},
        {{"--data-dir", dir, "--now", "2024-01-01T00:00:00Z"}, "are required"},
        {{"--data-dir", dir, "--now", "2024-01-01T00:00:00Z", "--script"}, "--script needs a value"},
        {{"--data-dir", dir, "--now", "yesterday", "--script", script.string()}, "--now is a UTC time"},
        {{"--data-dir", dir, "--now", "2024-01-01T00:00:00", "--script", script.string()}, "--now is a UTC time"},
        {{"--data-dir", dir + "/missing", "--now", "2024-01-01T00:00:00Z", "--script", script.string()}, "is no folder"},
        {{"--data-dir", dir, "--now", "2024-01-01T00:00:00Z", "--script", dir}, "is no file"},
        {{"--data-dir", dir, "--now", "2024-01-01T00:00:00Z", "--script", bad}, "bad.script: line 2: 'win' is written"},
        {{"--data-dir", dir, "--now", "2024-01-01T00:00:00Z", "--script", script.string(), "--seed", "-1"}, "--seed must be"},
        {{"--data-dir", dir, "--now", "2024-01-01T00:00:00Z", "--script", script.string(), "--fast", "1"}, "unknown option --fast"},
    };
    // Read once before the loop and compared after it, so a change made by any of the cases shows.
    const std::string before = Read(folder.path / "player_profile");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const Result result = RunTool(c.arguments);
        // All of these share one exit code, so the message on `err` is what tells the cases apart.
        EXPECT_EQ(result.code, ProgressSim::BadInput);
        EXPECT_TRUE(result.out.empty());
        EXPECT_THAT(result.err, HasSubstr("progress_sim: "));
        EXPECT_THAT(result.err, HasSubstr(c.error));
        EXPECT_THAT(result.err, HasSubstr("usage: progress_sim"));
    }
    EXPECT_EQ(Read(folder.path / "player_profile"), before);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "player_profile_backup"));
}

} // namespace
