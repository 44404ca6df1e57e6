/*
 * Exercises the journey and daily-challenge level stores against real files in the test's own data
 * folder. Tests put files there, make a store load again, then compare what it holds and what it
 * logged. The stores keep their levels in memory, so a changed file has no effect until the next
 * load. Covered are the fallback to built-in levels, refusal to save over an unreadable file, and
 * the reading order, duplicates and failures of challenge files.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Storage/Resources.h"
#include "tests/editor/Level/LevelFilesRun.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace Const = LevelEditorConst;
using Engine::LogLevel;

// A challenge holding a single level. Tests give that level a distinct id to tell which file a
// loaded challenge came from, even when two challenges share an id.
std::string DailyChallengeText(const std::string& id, const std::string& levelId) {
    return "{\"Id\":\"" + id + "\",\"LevelsConfiguration\":" + LevelsText({LevelText(levelId)}) + "}";
}
std::string Folder(const std::string& name) { return std::string(Const::DailyChallengeConfigurationsFolderPath) + "/" + name; }

using EditorLevelStores = LevelFilesRun;

TEST_F(EditorLevelStores, PathsAreTheProjectFilesUnderTheDataFolder) {
    EXPECT_EQ(Const::DataPath(), dataFolder.path);
    EXPECT_EQ(Const::FullPath(Const::LevelsConfigurationPath),
              dataFolder.path / "Project/Assets/Resources/LevelsConfiguration.json");
    // The editor's constant must equal the runtime's, so that both name the same levels file.
    EXPECT_EQ(Const::DailyChallengesLevelsConfigurationPath,
              Runtime::DailyChallengeLevelsConst::DailyChallengesLevelsConfigurationPath);
    EXPECT_EQ(Const::DailyChallengeConfigurationsFolderPath, "Project/Assets/LevelEditor/DailyChallenges");
}

TEST_F(EditorLevelStores, TheJourneyStoreReadsTheBuiltInLevelsUntilTheProjectFileExists) {
    ASSERT_TRUE(levels->GetLevelConfiguration("level_1"));
    // A new project has no journey file, so these are the built-in levels; the count changes when
    // levels are added to or removed from that resource.
    EXPECT_EQ(levels->LevelsConfiguration().Levels->size(), 34u);
    EXPECT_FALSE(levels->GetLevelConfiguration("Level_1")) << "ids match exactly";

    // The project file replaces the built-in levels instead of adding to them: after the reload
    // "mine" is found and "level_1" is not.
    Put(Const::LevelsConfigurationPath, LevelsText({LevelText("mine")}));
    Reload();
    EXPECT_TRUE(levels->GetLevelConfiguration("mine"));
    EXPECT_FALSE(levels->GetLevelConfiguration("level_1"));
}

TEST_F(EditorLevelStores, AMissingResourceLeavesTheJourneyEmpty) {
    // The catalogue answers first; an entry that does not parse stands for no readable resource.
    Engine::ScopedResourceCatalogue catalogue;
    catalogue.Set("LevelsConfiguration", "");
    log->Clear();
    levels->Load();
    EXPECT_FALSE(levels->GetLevelConfiguration("level_1"));
    EXPECT_TRUE(log->Contains("Failed to load JSON file: LevelsConfiguration"));
}

TEST_F(EditorLevelStores, AnUnreadableProjectFileIsNeverOverwritten) {
    Put(Const::LevelsConfigurationPath, "{\"Levels\": [");
    log->Clear();
    Reload();
    EXPECT_TRUE(log->Contains("can't be read")) << "logged";
    EXPECT_TRUE(levels->GetLevelConfiguration("level_1")) << "the built-in levels are shown";
    // Id, win score, colours and one placed cell are filled in so that the refusal comes from the
    // unreadable file and not from an incomplete level.
    Level().Id = "new";
    Level().WinScore = 10;
    Level().Colors = "ab";
    Toggle(0, 0);
    const LevelFileResult saved = save->Execute();
    EXPECT_FALSE(saved.Written);
    EXPECT_NE(saved.Reason.find("could not be read"), std::string::npos) << saved.Reason;
    // The store is showing built-in levels at this point, so a write would replace the user's
    // damaged text with them. The text must stay exactly as it was, and the refused level must not
    // stay in memory either.
    EXPECT_EQ(Read(Const::LevelsConfigurationPath), "{\"Levels\": [");
    EXPECT_FALSE(levels->GetLevelConfiguration("new"));
}

TEST_F(EditorLevelStores, DailyChallengeFilesAndFoldersLogWhatIsMissing) {
    struct Case {
        const char* name;
        bool levelsFile;
        bool folder;
        std::vector<std::pair<std::string, std::string>> files;
        LogLevel level;
        std::string text;
        std::size_t challenges;
    };
    const std::string folder = (dataFolder.path / Const::DailyChallengeConfigurationsFolderPath).string();
    // Without the levels file the folder's challenges are not kept: the first case has a valid
    // a.json and still expects 0. A bad challenge file costs only itself: with a.json unreadable,
    // b.json still loads and the count is 1.
    const std::vector<Case> cases = {
        {"no levels file", false, true, {{"a.json", DailyChallengeText("a", "x")}}, LogLevel::Error,
         "Can't load DailyChallengesLevelsConfiguration. Wrong file location.", 0},
        {"no folder", true, false, {}, LogLevel::Error, "Folder not found at path: " + folder, 0},
        {"empty folder", true, true, {{"notes.txt", "-"}}, LogLevel::Warning, "No JSON files found in the folder.", 0},
        {"a file that is no challenge", true, true, {{"a.json", "[1]"}, {"b.json", DailyChallengeText("b", "x")}},
         LogLevel::Warning, "Failed to deserialize JSON file: " + folder + "/a.json", 1},
        {"all read", true, true, {{"a.json", DailyChallengeText("a", "x")}, {"b.json", DailyChallengeText("b", "y")}},
         LogLevel::Info, "Loaded 2 configurations.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the new project made by the fixture and the files of the previous case;
        // otherwise the "no levels file" and "no folder" cases would find both in place.
        std::filesystem::remove_all(dataFolder.path / "Project");
        if (c.levelsFile) Put(Const::DailyChallengesLevelsConfigurationPath, LevelsText({LevelText("dc", "\"pos:0.0\"", 2)}));
        if (c.folder) std::filesystem::create_directories(dataFolder.path / Const::DailyChallengeConfigurationsFolderPath);
        for (const auto& [name, text] : c.files) Put(Folder(name), text);
        log->Clear();
        daily->Load();
        bool found = false;
        // Level and whole message must match in one entry, so the right text logged at the wrong
        // level does not pass.
        for (const Engine::LogEntry& entry : log->Entries()) found = found || (entry.level == c.level && entry.message == c.text);
        EXPECT_TRUE(found) << c.text;
        EXPECT_EQ(daily->DailyChallengeConfigurations().size(), c.challenges);
        EXPECT_EQ(daily->GetDailyChallengeLevelConfiguration("dc") != nullptr, c.levelsFile);
    }
}

TEST_F(EditorLevelStores, ChallengesAreReadInFileNameOrderAndADuplicateIdKeepsTheFirstPath) {
    Put(Const::DailyChallengesLevelsConfigurationPath, LevelsText({}));
    // Written as b, a, c so that reading in order of creation would put "second" first and fail.
    Put(Folder("b.json"), DailyChallengeText("june", "second"));
    Put(Folder("a.json"), DailyChallengeText("june", "first"));
    Put(Folder("c.json"), DailyChallengeText("july", "third"));
    Put(Folder("sub/d.json"), DailyChallengeText("august", "nested"));
    log->Clear();
    daily->Load();

    const auto& list = daily->DailyChallengeConfigurations();
    ASSERT_EQ(list.size(), 3u) << "the duplicate is held twice, the subfolder not read";
    // Both challenges have the id "june", so only the ids of their levels show that a.json was
    // read before b.json.
    EXPECT_EQ(*(*list[0]->Levels().Levels)[0]->Id(), "first");
    EXPECT_EQ(*(*list[1]->Levels().Levels)[0]->Id(), "second");
    EXPECT_EQ(*list[2]->Id(), "july");
    const std::filesystem::path folder = dataFolder.path / Const::DailyChallengeConfigurationsFolderPath;
    EXPECT_EQ(daily->DailyChallengeConfigurationsPath().at("june"), folder / "a.json");
    // Three challenges but two paths, june and july: the path map has one entry per id, and the
    // later b.json is logged as an error without replacing a.json.
    EXPECT_EQ(daily->DailyChallengeConfigurationsPath().size(), 2u);
    EXPECT_TRUE(log->Contains("Error reading or deserializing file: " + (folder / "b.json").string() + "\n"));
    EXPECT_TRUE(log->Contains("Loaded 3 configurations."));
    EXPECT_EQ(daily->GetDailyChallengeConfiguration("june"), list[0]);
    EXPECT_FALSE(daily->GetDailyChallengeConfiguration("august"));

    std::filesystem::remove(folder / "c.json");
    // The reload starts afresh. With c.json gone the two june files remain, giving 2; adding them
    // to the earlier three would give 5, and july's path would linger.
    daily->ReloadDailyChallengeConfigurations();
    EXPECT_EQ(daily->DailyChallengeConfigurations().size(), 2u);
    EXPECT_FALSE(daily->DailyChallengeConfigurationsPath().contains("july"));
}

} // namespace
} // namespace Client::LevelEditor::Testing
