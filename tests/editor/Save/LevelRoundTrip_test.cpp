#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "tests/editor/Level/LevelFilesRun.h"
#include "tests/support/ChildProcess.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace Const = LevelEditorConst;
using Runtime::LevelConfiguration;

// Every shipped level loaded onto the board and saved unchanged: the record read back from
// the file its coins target chooses equals the shipped one on every member the editor keeps.
// BankId becomes -1, ContentHash none, a stored IsHard false none.
struct LevelRoundTrip : LevelFilesRun {
    LevelRoundTrip() {
        journey = *Runtime::LevelsConfiguration::Create(*Engine::Resources::LoadText("LevelsConfiguration"));
        month = *Runtime::DailyChallengeConfiguration::Parse(
            *Engine::Resources::LoadText(Runtime::DailyChallengeConfiguration::DefaultResourceName));
        // The month's levels as the editor's daily-challenge levels.
        Put(Const::DailyChallengesLevelsConfigurationPath, nlohmann::ordered_json(month.Levels()).dump());
        Reload();
    }

    // Loads and saves `id`; the record read back from the file written.
    std::shared_ptr<LevelConfiguration> SaveUnchanged(const std::string& id) {
        Level().Id = id;
        load->Execute();
        const LevelFileResult saved = save->Execute();
        EXPECT_TRUE(saved.Written) << id << ": " << saved.Reason;
        const std::string_view file =
            Level().TargetCoins >= 1 ? Const::DailyChallengesLevelsConfigurationPath : Const::LevelsConfigurationPath;
        const auto read = Runtime::LevelsConfiguration::Create(Read(file));
        if (!read || !read->Levels) return nullptr;
        for (const auto& level : *read->Levels)
            if (level->Id() == id) return level;
        return nullptr;
    }

    static void ExpectKept(const LevelConfiguration& shipped, const LevelConfiguration& saved) {
        const std::string id = shipped.Id().value_or("");
        SCOPED_TRACE(id);
        ASSERT_TRUE(shipped.Field() && saved.Field());
        EXPECT_EQ(saved.Field()->CellsString(), shipped.Field()->CellsString());
        EXPECT_EQ(saved.Field()->Cells(), shipped.Field()->Cells());
        EXPECT_EQ(saved.Colors(), shipped.Colors());
        EXPECT_EQ(saved.PredefinedHandBRC(), shipped.PredefinedHandBRC());
        Runtime::OverrideLevelConfiguration::Values expected = shipped.Settings();
        if (expected.IsHard == false) expected.IsHard.reset();
        EXPECT_TRUE(saved.Settings() == expected) << "targets, presets and stored settings";
        EXPECT_EQ(saved.BankId(), -1);
        EXPECT_FALSE(saved.ContentHash());
    }

    Runtime::LevelsConfiguration journey;
    Runtime::DailyChallengeConfiguration month;
};

TEST_F(LevelRoundTrip, EveryShippedLevelReadsBackAsItWasStored) {
    std::size_t rotated = 0;
    for (const auto& shipped : *journey.Levels) {
        // The month's ids differ from the journey's, so the journey level is the one loaded.
        ASSERT_FALSE(daily->GetDailyChallengeLevelConfiguration(*shipped->Id()));
        const auto saved = SaveUnchanged(*shipped->Id());
        ASSERT_TRUE(saved) << *shipped->Id();
        ExpectKept(*shipped, *saved);
        if (shipped->Settings().GameBoardRotation) ++rotated;
    }
    EXPECT_EQ(rotated, 2u) << "rotations 90 and 30 among them";
    for (const auto& shipped : *month.Levels().Levels) {
        const auto saved = SaveUnchanged(*shipped->Id());
        ASSERT_TRUE(saved) << *shipped->Id();
        ExpectKept(*shipped, *saved);
    }
    for (const Engine::LogEntry& entry : log->Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
}

#ifdef AUTOPLAY_EXECUTABLE
// The autoplay report without its timings.
nlohmann::json Report(const std::filesystem::path& file, const std::string& id) {
    const Hexgame::Testing::ChildOutcome run = Hexgame::Testing::RunChild(
        AUTOPLAY_EXECUTABLE, {"--levels", file.string(), "--id", id, "--player", "greedy", "--seed", "1", "--json"},
        {.unset = {}, .set = {}, .outputFile = {}, .discardErrors = true});
    EXPECT_EQ(run.exitCode, 0) << id << ": " << run.output;
    nlohmann::json report = nlohmann::json::parse(run.output, nullptr, false);
    if (report.is_object() && report.contains("runs"))
        for (auto& r : report["runs"]) r.erase("solver_seconds");
    return report;
}

TEST_F(LevelRoundTrip, ASavedLevelPlaysAsTheShippedOne) {
    const std::filesystem::path shipped = runtime.App().ResourcesPath() / "LevelsConfiguration.json";
    for (const std::string id : {"level_1", "level_9", "level_16", "level_24", "level_30"}) {
        ASSERT_TRUE(SaveUnchanged(id)) << id;
        // level_9 has a coins target: it is saved to the daily-challenge file.
        const std::filesystem::path saved =
            Path(id == "level_9" ? Const::DailyChallengesLevelsConfigurationPath : Const::LevelsConfigurationPath);
        const nlohmann::json expected = Report(shipped, id);
        ASSERT_TRUE(expected.is_object()) << id;
        EXPECT_EQ(Report(saved, id), expected) << id;
    }
}
#endif

} // namespace
} // namespace Client::LevelEditor::Testing
