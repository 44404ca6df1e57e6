/*
 * Runs the save command against real files in a data folder and reads back both the file and the
 * store in memory, as a save must change the two together or not at all. The fixture writes both
 * level files, reloads, and then edits a level "b" that differs from the stored one. Each test
 * changes those settings, saves and compares. The coins target decides which of the two files a
 * save goes to.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "tests/editor/Level/LevelFilesRun.h"

namespace Client::LevelEditor::Testing {
namespace {

namespace Const = LevelEditorConst;

// The editor with a journey file of three levels and a daily-challenge file of one; the
// settings of a level "b" with one placed cell.
struct SaveLevel : LevelFilesRun {
    // The stored "b" has its cell at 0.0 and the edited one at 1.1, both with the stack "ab". The
    // position alone thus tells whether a record is the old or the saved one. The settings come
    // after Reload, which reads the files just written.
    SaveLevel() {
        Put(Const::LevelsConfigurationPath, LevelsText({LevelText("a"), LevelText("b"), LevelText("c")}));
        Put(Const::DailyChallengesLevelsConfigurationPath, LevelsText({LevelText("d", "\"pos:1.0;stack:0a\"", 1)}));
        Reload();
        Level().Id = "b";
        Level().WinScore = 50;
        Level().Colors = "abc";
        Level().DefaultHand = "default";
        Toggle(1, 1);
        Cell(1, 1)->SetStackOnCell("ab");
    }
    static std::vector<std::string> Ids(const EditorLevelStore& store) {
        std::vector<std::string> ids;
        for (const auto& level : *store.Levels().Levels) ids.push_back(level->Id().value_or("<none>"));
        return ids;
    }
    // Parses the file anew, so it shows what is on disk whatever the store holds. A text that
    // can't be read as levels gives an empty list.
    static std::vector<std::string> FileIds(std::string_view relative) {
        const auto levels = Runtime::LevelsConfiguration::Create(Read(relative));
        std::vector<std::string> ids;
        if (levels && levels->Levels)
            for (const auto& level : *levels->Levels) ids.push_back(level->Id().value_or("<none>"));
        return ids;
    }
};

using Names = std::vector<std::string>;

TEST_F(SaveLevel, AnExistingIdIsReplacedInPlaceANewOneAppended) {
    ASSERT_TRUE(save->StoreHoldsLevel());
    LevelFileResult saved = save->Execute();
    ASSERT_TRUE(saved.Written) << saved.Reason;
    EXPECT_EQ(FileIds(Const::LevelsConfigurationPath), (Names{"a", "b", "c"}));
    // The middle record now has the edited cell, while its neighbours keep their places.
    EXPECT_EQ(levels->GetLevelConfiguration("b")->Field()->CellsString(), (Names{"pos:1.1;stack:ab"}));

    Level().Id = "e";
    EXPECT_FALSE(save->StoreHoldsLevel());
    ASSERT_TRUE(save->Execute().Written);
    EXPECT_EQ(FileIds(Const::LevelsConfigurationPath), (Names{"a", "b", "c", "e"}));
    // The store in memory takes the new level at the same place as the file.
    EXPECT_EQ(Ids(levels->Store()), (Names{"a", "b", "c", "e"}));
}

TEST_F(SaveLevel, ACoinsTargetWritesTheDailyChallengeFileAndLeavesTheJourneyCopy) {
    // The whole text is kept, so that any rewrite of the journey file would show, not just a
    // change of ids.
    const std::string journey = Read(Const::LevelsConfigurationPath);
    Level().TargetCoins = 1;
    EXPECT_FALSE(save->StoreHoldsLevel()) << "the daily-challenge store has no level b";
    ASSERT_TRUE(save->Execute().Written);
    EXPECT_EQ(FileIds(Const::DailyChallengesLevelsConfigurationPath), (Names{"d", "b"}));
    EXPECT_EQ(Read(Const::LevelsConfigurationPath), journey);
    // Both stores now hold a "b", the journey one with its old cell; loading that id takes the
    // daily-challenge record.
    EXPECT_EQ(levels->GetLevelConfiguration("b")->Field()->CellsString(), (Names{"pos:0.0;stack:ab"}));
    EXPECT_EQ(daily->GetDailyChallengeLevelConfiguration("b")->TargetCoins(), 1);

    Level().Id = "d";
    EXPECT_TRUE(save->StoreHoldsLevel()) << "the overwrite question asks about the store written";
}

TEST_F(SaveLevel, TheRecordFollowsTheMappingTable) {
    Level().IsHard = false;
    Level().MaxBlockSize = 4;
    Level().ScaleBRC = 1.5f;
    Level().GameBoardRotation = 90.0f;
    Level().PredefinedHand = R"({"1": ["ab", "cd"], "0": ["a"]})";
    // An empty preset name is saved as no preset, the reverse of a load, which turns a stored null
    // into the empty text.
    Level().BankStackInjection = "";
    ASSERT_TRUE(save->Execute().Written);
    const auto file = Runtime::LevelsConfiguration::Create(Read(Const::LevelsConfigurationPath));
    ASSERT_TRUE(file);
    // Index 1, since "b" is replaced in place between "a" and "c".
    const Runtime::LevelConfiguration& b = *(*file->Levels)[1];
    EXPECT_EQ(b.BankId(), -1);
    EXPECT_FALSE(b.ContentHash());
    EXPECT_FALSE(b.Settings().IsHard) << "false is never written";
    EXPECT_EQ(b.Settings().MaxBlockSize, 4);
    EXPECT_EQ(b.Settings().ScaleBRC, 1.5f);
    EXPECT_EQ(b.Settings().GameBoardRotation, 90.0f);
    // A setting never given a value stays unset in the record instead of becoming 0.
    EXPECT_FALSE(b.Settings().CurrencyReward);
    EXPECT_EQ(b.Colors(), (std::vector<Runtime::Chip>{u'a', u'b', u'c'}));
    EXPECT_EQ(b.InvisibleHand(), "default");
    EXPECT_FALSE(b.BankStackInjection());
    const Runtime::LevelConfiguration::PredefinedHands hands = {{1, {"ab", "cd"}}, {0, {"a"}}};
    EXPECT_EQ(b.PredefinedHandBRC(), hands);
    EXPECT_EQ(Read(Const::LevelsConfigurationPath).find('\n'), std::string::npos) << "compact JSON";

    // Saved a second time over the record above: true is written where false was not, and an empty
    // hands text removes the hands stored before.
    Level().IsHard = true;
    Level().PredefinedHand = "";
    ASSERT_TRUE(save->Execute().Written);
    EXPECT_EQ(levels->GetLevelConfiguration("b")->Settings().IsHard, true);
    EXPECT_FALSE(levels->GetLevelConfiguration("b")->PredefinedHandBRC());
}

TEST_F(SaveLevel, AFailedSaveChangesNothingAndSaysWhy) {
    const std::string journey = Read(Const::LevelsConfigurationPath);
    struct Case {
        const char* name;
        std::function<void(SaveLevel&)> arrange;
        std::string reason;
    };
    // In a cell string ';' parts the fields and ':' parts a name from its value. The stack "a;b"
    // would give "pos:1.1;stack:a;b", which no longer reads back as one stack, so the save is
    // refused.
    const std::vector<Case> cases = {
        {"a stack the cell string can't hold", [](SaveLevel& t) { t.Cell(1, 1)->SetStackOnCell("a;b"); },
         "The cell 1, 1 can't be written: its stack \"a;b\" holds ';'"},
        {"a score table key holding ':'", [](SaveLevel& t) { t.Cell(1, 1)->ScoreTableToUnlock = "lo:w"; },
         "The cell 1, 1 can't be written: its score table"},
        {"hands that are no JSON object", [](SaveLevel& t) { t.Level().PredefinedHand = R"({"1": ["ab")"; },
         "predefined hands"},
        {"a hand key that is no whole number", [](SaveLevel& t) { t.Level().PredefinedHand = R"({"x": ["ab"]})"; },
         "predefined hands"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back what the case before spoiled, so that each save can fail only for its own
        // reason.
        Cell(1, 1)->SetStackOnCell("ab");
        Cell(1, 1)->ScoreTableToUnlock.reset();
        Level().PredefinedHand.reset();
        c.arrange(*this);
        const LevelFileResult saved = save->Execute();
        EXPECT_FALSE(saved.Written);
        // Looked for as a part of the message, since some cases give only its beginning or a few
        // words of it.
        EXPECT_NE(saved.Reason.find(c.reason), std::string::npos) << saved.Reason;
        EXPECT_EQ(Read(Const::LevelsConfigurationPath), journey);
        // The store still has the old cell at 0.0, so nothing of the edited level reached it.
        EXPECT_EQ(levels->GetLevelConfiguration("b")->Field()->CellsString(), (Names{"pos:0.0;stack:ab"}));
    }
}

TEST_F(SaveLevel, AFailedWriteKeepsTheOldFileAndTheStore) {
    const std::string journey = Read(Const::LevelsConfigurationPath);
    const std::filesystem::path folder = Path(Const::LevelsConfigurationPath).parent_path();
    // A new id, so that a record left in the store by a failed save would be found by a plain
    // lookup.
    Level().Id = "e";
    if (::geteuid() != 0) {
        // A read-only data folder (root writes into one anyway).
        ::chmod(folder.c_str(), 0555);
        // Only the save runs while the folder is read-only. The mode is put back before the
        // checks, as the steps below have to remove and create entries in it.
        const LevelFileResult saved = save->Execute();
        ::chmod(folder.c_str(), 0755);
        EXPECT_FALSE(saved.Written);
        EXPECT_NE(saved.Reason.find("can't be written"), std::string::npos) << saved.Reason;
        EXPECT_EQ(Read(Const::LevelsConfigurationPath), journey);
        EXPECT_FALSE(levels->GetLevelConfiguration("e")) << "the store in memory stays as the file";
    }
    // A folder in the file's place: the rename fails for every user.
    std::filesystem::remove(Path(Const::LevelsConfigurationPath));
    // The entry "kept" makes the folder non-empty, and its survival shows that the save didn't
    // clear the way for its file.
    std::filesystem::create_directories(Path(Const::LevelsConfigurationPath) / "kept");
    log->Clear();
    const LevelFileResult saved = save->Execute();
    EXPECT_FALSE(saved.Written);
    EXPECT_NE(saved.Reason.find("can't be written"), std::string::npos) << saved.Reason;
    EXPECT_TRUE(std::filesystem::exists(Path(Const::LevelsConfigurationPath) / "kept"));
    EXPECT_FALSE(levels->GetLevelConfiguration("e")) << "the store in memory stays as the file";
    EXPECT_TRUE(log->Contains("Level 'e' was not saved: "));
    // The folder should hold just the one name; a temporary file left by the failed save would
    // show up as another.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "LevelsConfiguration.json") << "no temporary file is left";
}

TEST_F(SaveLevel, TheDailyChallengeFileIsMadeWithItsFoldersWhenMissing) {
    // Takes away the daily-challenge file written by the fixture, so after the reload its level
    // "d" is gone and the saved file lists "b" alone.
    std::filesystem::remove_all(dataFolder.path / "Project/Assets/LevelEditor");
    Reload();
    // Two coins choose the daily-challenge file just as one does.
    Level().TargetCoins = 2;
    ASSERT_TRUE(save->Execute().Written);
    EXPECT_EQ(FileIds(Const::DailyChallengesLevelsConfigurationPath), (Names{"b"}));
}

TEST_F(SaveLevel, ASecondSessionStartsFromTheFirstOnesSaves) {
    Level().Id = "e";
    ASSERT_TRUE(save->Execute().Written);
    // Reads the stores from the files again, as a new session would, so "e" can only come from
    // what was written to disk.
    Reload();
    EXPECT_TRUE(levels->GetLevelConfiguration("e"));
    EXPECT_EQ(Ids(levels->Store()), (Names{"a", "b", "c", "e"}));
}

} // namespace
} // namespace Client::LevelEditor::Testing
