/*
 * Tests the commands that write, load and delete saved levels, using real files in a temporary
 * data folder. Most tests build a record as JSON, put it in the folder, run a loader for level
 * "L1" or "D1", and then look at the returned record, the log and the file left behind. LevelJson
 * and SavedText supply a sound record that single cases spoil in one place. The last two tests
 * write through the commands themselves, to check that files stay separate and that an unfinished
 * write does no harm.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "game/Sources/Runtime/Configuration/LevelSave/SavedLevel.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelSave/TempDataFolder.h"

namespace Client::Runtime {
namespace {
namespace fs = std::filesystem;

// A runtime whose persistent-data folder is a fresh temporary folder, and a log capture.
struct LevelSaveTest : ::testing::Test {
    // The member order matters: folder and runtime are initialised from data, so data must come
    // first. Destruction runs in reverse, so the runtime goes while data still exists.
    Engine::ScopedLogCapture log;
    Testing::TempDataFolder data{"hexgame-levelsave-"};
    fs::path folder = data.path;
    Engine::Runtime runtime{data.RuntimeOptions()};


    // Keys in `extra` are added to the level or replace those already there, so a case can change
    // one value and keep the rest sound.
    static nlohmann::ordered_json LevelJson(const std::string& id, nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
        nlohmann::ordered_json json = {{"Id", id}, {"Colors", {"a", "b"}}, {"Field", {{"CellsString", {"pos:0.0", "pos:1.0"}}}}};
        for (auto& [key, value] : extra.items()) json[key] = value;
        return json;
    }
    // Goes through the same JSON reading as a saved level, so both sides of the loader's
    // comparison get the same defaults for keys left out.
    static LevelConfiguration Level(const std::string& id) { return LevelJson(id).get<LevelConfiguration>(); }
    // `extra` goes into the level, not into the record around it. The score of 7 is what the tests
    // look for to see that the rest of a record was loaded.
    static std::string SavedText(const std::string& id, nlohmann::ordered_json extra = nlohmann::ordered_json::object()) {
        return nlohmann::ordered_json{{"LevelConfiguration", LevelJson(id, std::move(extra))}, {"CurrentScore", 7}}.dump();
    }
    // Replaces any earlier content. Binary mode keeps the bytes as given, and the temporary stream
    // closes at the end of the statement, so the file is complete when the next line reads it.
    void Put(const std::string& name, const std::string& text) const { std::ofstream(folder / name, std::ios::binary) << text; }
    bool Exists(const std::string& name) const { return fs::exists(folder / name); }
    std::string Text(const std::string& name) const { return Engine::AtomicFile::Read(folder / name).content; }
};

// What the journey loader does with each kind of file at level start, for level "L1".
TEST_F(LevelSaveTest, JourneyLoaderKeepsOnlyARecordOfTheLevelAboutToBePlayed) {
    const std::string nullError = "Level Configuration in saved level configuration is null!";
    const std::string mismatch =
        "Saved level configuration L2 doesn't match current level configuration L1.Loading default level configuration";
    // The state of saved_level.json after loading: never there, left unchanged, removed, or
    // renamed to the ".corrupt" file.
    enum class File { None, Kept, Deleted, MovedAside };
    struct Case {
        const char* name;
        std::optional<std::string> text; // none: no file
        bool loads;
        std::string logged; // "" : nothing at warning or error
        File after;
    };
    // Half of a valid record. A JSON object cut short lacks its closing brace, so this can never
    // parse.
    const std::string cut = SavedText("L1").substr(0, SavedText("L1").size() / 2);
    // Unreadable text is moved aside, a record of a different level is deleted, and a readable
    // file without a level stays. The two BRC rows lie on either side of the tolerance: 1.002 is
    // refused and 1.0005 accepted.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, false, "", File::None},
        {"an empty file", "", false, nullError, File::Kept},
        {"null", "null", false, nullError, File::Kept},
        {"an empty record", "{}", false, nullError, File::Kept},
        {"no level", R"({"CurrentScore": 3})", false, nullError, File::Kept},
        {"not JSON", "not json at all", false, "saved_level.json is not JSON", File::MovedAside},
        {"JSON cut in the middle", cut, false, "saved_level.json is not JSON", File::MovedAside},
        {"another level", SavedText("L2"), false, mismatch, File::Deleted},
        {"the same level with another BRC scale", SavedText("L1", {{"ScaleBRC", 1.002}}), false,
         "Saved level configuration L1 doesn't match", File::Deleted},
        {"the same level within the BRC tolerance", SavedText("L1", {{"ScaleBRC", 1.0005}}), true, "", File::Kept},
        {"the same level", SavedText("L1"), true, "", File::Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        SavedLevel::Delete(folder / "saved_level.json");
        // An older moved-aside file is there in every case. It must be replaced when the current
        // file is moved aside and stay "older" otherwise.
        Put("saved_level.json.corrupt", "older");
        // No text and empty text are different cases: the first writes no file, the second a file
        // of zero bytes.
        if (c.text) Put("saved_level.json", *c.text);

        const auto saved = LoadJourneyGameSaveCommand().Execute(Level("L1"));
        EXPECT_EQ(saved != nullptr, c.loads);
        if (saved) {
            EXPECT_EQ(saved->CurrentScore, 7);
        }
        if (c.logged.empty()) {
            EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
        } else {
            EXPECT_TRUE(log->Contains(c.logged)) << c.logged;
            // Exactly one line at warning or error, so a problem is not reported twice on its way
            // through the loader.
            EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 1u);
        }
        EXPECT_EQ(Exists("saved_level.json"), c.after == File::Kept);
        if (c.after == File::Kept) {
            EXPECT_EQ(Text("saved_level.json"), *c.text) << "a kept file is left as it was";
        }
        // The moved file must hold the unreadable text unchanged, so that nothing of it is lost.
        EXPECT_EQ(Text("saved_level.json.corrupt"), c.after == File::MovedAside ? *c.text : "older");
    }
}

// What the game can't use of a matching record is logged once each and left out; the rest loads.
TEST_F(LevelSaveTest, HostileHandEntriesAreLoggedAndLeftOut) {
    struct Case {
        const char* name;
        nlohmann::ordered_json banks;
        std::vector<int> slots; // kept, in order
        std::string logged;
    };
    // The bad part is dropped at its own level: an unusable slot key loses the whole slot, while a
    // bad chip leaves its slot in place. A slot without chips is still kept, as slot 2 shows.
    const std::vector<Case> cases = {
        {"a slot past the hand", {{"0", {"a"}}, {"7", {"b"}}}, {0}, "slot 7"},
        {"a negative slot", {{"-1", {"a"}}, {"2", {}}}, {2}, "slot -1"},
        {"a slot that is no number", {{"x", {"a"}}, {"1", {"b"}}}, {1}, "\"x\""},
        {"a chip of two characters", {{"0", {"a", "ab"}}}, {0}, "one-character string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        nlohmann::ordered_json json = nlohmann::ordered_json::parse(SavedText("L1"));
        // Added beside the level in the record, not inside it, so the level still matches "L1" and
        // the loader gets as far as the hand.
        json["SavedBanks"] = c.banks;
        Put("saved_level.json", json.dump());
        const auto saved = LoadJourneyGameSaveCommand().Execute(Level("L1"));
        // An ASSERT, because the lines below dereference the record.
        ASSERT_TRUE(saved);
        std::vector<int> slots;
        for (const auto& slot : saved->SavedBanks) slots.push_back(slot.first);
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 1u);
        EXPECT_TRUE(log->Contains(c.logged)) << c.logged;
        EXPECT_TRUE(Exists("saved_level.json"));
    }
}

// Values no game writes, each in an otherwise sound file read by the journey loader: a
// negative count reads as 0, a number past the int range as the field's default, a stack
// longer than any the game builds as empty; each with one warning, the rest of the file kept
// (the score of 7, the other hand slot, the other cell).
TEST_F(LevelSaveTest, CountsAndStacksNoGameWritesAreRefusedWithAWarningAndTheRestKept) {
    using Json = nlohmann::ordered_json;
    using Saved = SavedLevelConfiguration;
    // Makes a JSON array of n one-letter chips, the form in which a hand slot is stored.
    const auto chips = [](std::size_t n) { return Json(std::vector<std::string>(n, "a")); };
    // Counts the chips preset on a cell; a cell without a preset counts as 0, the same as one with
    // an empty preset.
    const auto cellChips = [](const Saved& s, std::size_t cell) {
        return s.LevelConfiguration->Field()->Cells()[cell].Preset.value_or(ChipArray{}).size();
    };
    // Each case spoils a sound record with `edit` and reduces the loaded one to a single number
    // with `read`. An empty `logged` means that the value is accepted and nothing is logged.
    struct Case {
        const char* name;
        std::function<void(Json&)> edit;
        std::function<long long(const Saved&)> read;
        long long expected;
        std::string logged;
    };
    // Limits are tested from both sides: INT_MAX is kept, while 2147483648, one more, falls back
    // to the default of 0. A slot of exactly MaxStackChips is kept, while one of 5000 is emptied.
    // The slot case packs two sizes into one number: an empty slot 0 and one chip in slot 1 give 0
    // * 10 + 1 = 1.
    const std::vector<Case> cases = {
        {"moves -1000", [](Json& j) { j["CurrentMovesNum"] = -1000; }, [](const Saved& s) { return s.CurrentMovesNum; }, 0,
         "\"CurrentMovesNum\" is -1000"},
        {"refresh count -50", [](Json& j) { j["BRCValue"] = -50; }, [](const Saved& s) { return s.BRCValue; }, 0, "\"BRCValue\" is -50"},
        {"used boosters -7", [](Json& j) { j["UsedPowerups"] = {{"Hammer", -7}}; },
         [](const Saved& s) { return s.UsedPowerups.at(0).second; }, 0, "\"UsedPowerups\" is -7"},
        {"used revives -3", [](Json& j) { j["UsedRevive"] = -3; }, [](const Saved& s) { return s.UsedRevive; }, 0, "\"UsedRevive\" is -3"},
        {"a negative addition", [](Json& j) { j["GemsAddition"] = -2; }, [](const Saved& s) { return s.GemsAddition; }, 0,
         "\"GemsAddition\" is -2"},
        {"a score at INT_MAX is kept", [](Json& j) { j["ScoreAddition"] = INT_MAX; }, [](const Saved& s) { return s.ScoreAddition; },
         INT_MAX, ""},
        {"moves past INT_MAX", [](Json& j) { j["CurrentMovesNum"] = 2147483648LL; }, [](const Saved& s) { return s.CurrentMovesNum; },
         0, "\"CurrentMovesNum\" should be a 32-bit integer"},
        {"a hand slot of 5000 chips", [&](Json& j) { j["SavedBanks"] = {{"0", chips(5000)}, {"1", {"b"}}}; },
         [](const Saved& s) { return static_cast<long long>(s.SavedBanks.at(0).second.size() * 10 + s.SavedBanks.at(1).second.size()); },
         1, "the hand slot \"0\" holds 5000 chips"},
        {"a hand slot at the longest stack", [&](Json& j) { j["SavedBanks"] = {{"0", chips(Saved::MaxStackChips)}}; },
         [](const Saved& s) { return static_cast<long long>(s.SavedBanks.at(0).second.size()); },
         static_cast<long long>(Saved::MaxStackChips), ""},
        {"a board stack of 400",
         [](Json& j) {
             // The long stack also carries "m:2" and has a sound neighbour, to show that refusing
             // the chips costs neither the cell's other settings nor the next cell.
             j["LevelConfiguration"]["Field"]["CellsString"] = {"pos:0.0;stack:" + std::string(400, 'a') + ";m:2", "pos:1.0;stack:ab"};
         },
         [&](const Saved& s) {
             const CellConfiguration& cell = s.LevelConfiguration->Field()->Cells()[0];
             // Packs three results into one number: no chips in cell 0, two in cell 1 and 2 moves
             // to unlock give 0 * 100 + 2 * 10 + 2 = 22. Had the 400 chips been kept, the result
             // would be far larger.
             return static_cast<long long>(cellChips(s, 0) * 100 + cellChips(s, 1) * 10 + cell.MovesToUnlock);
         },
         22, "the board cell \"pos:0.0\" holds 400 chips"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->Clear();
        Json json = Json::parse(SavedText("L1"));
        // Edits the parsed record rather than its text, so the file stays valid JSON and the
        // refusal comes from the value, not from the parser.
        c.edit(json);
        Put("saved_level.json", json.dump());
        const auto saved = LoadJourneyGameSaveCommand().Execute(Level("L1"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(c.read(*saved), c.expected);
        EXPECT_EQ(saved->CurrentScore, 7);
        // Counted apart from errors: a refused value is worth one warning, and the record still
        // loads.
        EXPECT_EQ(log->Count(Engine::LogLevel::Warning), c.logged.empty() ? 0u : 1u);
        EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log->Contains(c.logged)) << c.logged;
        }
        EXPECT_TRUE(Exists("saved_level.json"));
    }
}

// One `saved` record is written three times, for two days and for the journey, with the score
// telling the daily files apart. The date state is moved between calls because the daily commands
// take their file name from it, as day, month and two-digit year.
TEST_F(LevelSaveTest, EachModeWritesReadsAndDeletesItsOwnFile) {
    auto mode = std::make_shared<GameModeState>();
    auto date = std::make_shared<DailyChallengeDateState>();
    date->SetValue(Engine::DateTime(2024, 3, 5));
    SavedLevelConfiguration saved;
    saved.LevelConfiguration = std::make_shared<LevelConfiguration>(Level("D1"));
    saved.CurrentScore = 9;

    WriteDailyChallengeSaveCommand(date).Execute(saved);
    date->SetValue(Engine::DateTime(2024, 3, 6));
    // A different score from the first day's 9, so that a shared file would show up as 11 when the
    // first day is loaded.
    saved.CurrentScore = 11;
    WriteDailyChallengeSaveCommand(date).Execute(saved);
    WriteJourneyLevelSaveCommand().Execute(saved);
    ASSERT_TRUE(Exists("05-03-24_saved_level_dc.json"));
    ASSERT_TRUE(Exists("06-03-24_saved_level_dc.json"));
    // The file holds exactly the serialized text, with nothing added by the command.
    EXPECT_EQ(Text("saved_level.json"), SavedLevel::Serialize(saved));

    // Back to the first day, whose file was written before the other two.
    date->SetValue(Engine::DateTime(2024, 3, 5));
    const auto first = LoadDailyChallengeSaveCommand(date).Execute(Level("D1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->CurrentScore, 9) << "each day has its own file";

    // The mode has not been set yet and still has its initial value, for which the journey's file
    // is the one deleted.
    DeleteLevelSaveCommand(mode, date).Execute();
    EXPECT_FALSE(Exists("saved_level.json"));
    EXPECT_TRUE(Exists("05-03-24_saved_level_dc.json")) << "the journey's delete leaves the daily files";
    mode->SetValue(GameMode::DailyChallenge);
    DeleteLevelSaveCommand(mode, date).Execute();
    EXPECT_FALSE(Exists("05-03-24_saved_level_dc.json"));
    EXPECT_TRUE(Exists("06-03-24_saved_level_dc.json")) << "only the day's file goes";
    // The same delete again, now that the file is gone.
    DeleteLevelSaveCommand(mode, date).Execute();
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u) << "deleting a missing file is no error";

    // The date still points to the day whose file was just deleted, so there is nothing to load
    // and the result is null.
    const auto other = LoadDailyChallengeSaveCommand(date).Execute(Level("D2"));
    EXPECT_FALSE(other);
    date->SetValue(Engine::DateTime(2024, 3, 6));
    EXPECT_TRUE(Exists("06-03-24_saved_level_dc.json"));
    // Now a file does exist, but it holds level "D1" while "D2" is about to be played. The loader
    // returns null and removes it, as the journey loader does on a mismatch.
    EXPECT_FALSE(LoadDailyChallengeSaveCommand(date).Execute(Level("D2")));
    EXPECT_FALSE(Exists("06-03-24_saved_level_dc.json")) << "a record of another level is deleted";
}

TEST_F(LevelSaveTest, AWriteThatIsNotCommittedLeavesThePreviousFile) {
    SavedLevelConfiguration saved;
    saved.LevelConfiguration = std::make_shared<LevelConfiguration>(Level("L1"));
    saved.CurrentScore = 7;
    WriteJourneyLevelSaveCommand().Execute(saved);
    // Kept as text, so the check below covers the whole file and not just the score.
    const std::string before = Text("saved_level.json");
    {
        // A different score, so the loader's answer tells the two records apart: 7 from the old
        // file, 8 from the new one.
        saved.CurrentScore = 8;
        // Hands over the first 10 characters of the record, as a write cut short would. The block
        // ends before the checks, so the writer's destructor has also run by then and must not
        // have replaced the file.
        Engine::AtomicFileWriter torn(folder / "saved_level.json", SavedLevel::Serialize(saved).substr(0, 10));
        torn.Abandon(); // the process stops before the rename
    }
    EXPECT_EQ(Text("saved_level.json"), before);
    const auto loaded = LoadJourneyGameSaveCommand().Execute(Level("L1"));
    ASSERT_TRUE(loaded);
    // The earlier record is still complete and loads as if the second write had never begun.
    EXPECT_EQ(loaded->CurrentScore, 7);
}

} // namespace
} // namespace Client::Runtime
