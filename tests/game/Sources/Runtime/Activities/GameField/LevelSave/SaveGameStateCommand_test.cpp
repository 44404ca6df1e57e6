/*
 * Checks how a running level is gathered into one SavedLevelConfiguration and handed to a writer.
 * The fixture supplies the level, the states, the hand slots and a clock value; a test sets them,
 * builds the command through Command() and calls Execute. Some tests use the real journey and
 * daily writers and look at the files in a temporary folder, others use a recording writer and
 * look at the record. Further tests cover unbound states, closing the command, weekly-quest
 * progress left in the profile, and a saving process killed at random moments.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/SqliteSettingsStore.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldBoard.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/LevelSave/SavedLevel.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelSave/TempDataFolder.h"

namespace Client::Runtime {
namespace {
namespace fs = std::filesystem;

// Stands in for the file writers and keeps a copy of each record in order, so a test can count the
// writes and look at single fields without touching the disk.
struct RecordingWriter final : IWriteGameSaveCommand {
    std::vector<SavedLevelConfiguration> written;
    void Execute(const SavedLevelConfiguration& saved) override { written.push_back(saved); }
};

// A runtime over a fresh persistent-data folder, a chip pool for hand slots, and the states
// of one level ("golden": targets score 500, wood 3, coins 5, gems 4; settings PlayOnCost 900
// and MaxBlockSize 3, the other six unset).
struct SaveGameStateTest : ::testing::Test {
    // The order of these members matters, since each is built from ones above it: the scoped clock
    // from clock, folder and runtime from data, the scene from runtime. They are destroyed in
    // reverse, so the runtime goes before its data folder.
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedLogCapture log;
    Engine::ScopedMainThreadDispatcher dispatcher;
    Testing::TempDataFolder data{"hexgame-savestate-"};
    fs::path folder = data.path;
    Engine::Runtime runtime{data.RuntimeOptions()};
    Engine::Scene scene = runtime.Scenes().CreateScene("GameField");
    // Its chip pool is where Slot() takes the chips that it pushes on the stacks.
    GameFieldBoard board = GameFieldBoard::Build(std::make_shared<ChipColorSettings>(ChipColorSettings::LoadBuiltIn()));

    // Parsed from JSON like a real level. The cell texts matter later: the expected save keeps the
    // lock texts of cells that are still locked and rewrites the stacks, planks and bombs from the
    // board.
    std::shared_ptr<const LevelConfiguration> level = std::make_shared<const LevelConfiguration>(
        nlohmann::ordered_json::parse(R"({"Id":"golden","BankId":7,"ContentHash":"c0ffee","Colors":["a","b","c"],
            "Field":{"CellsString":["pos:0.0;stack:ab","pos:1.0;s:150","pos:2.0;m:5","pos:0.1;w:3","pos:1.1;pb:2",
                "pos:2.1;ch:True","pos:0.2;chb:True","pos:1.2;sp:50","pos:2.2;st:easy","pos:3.0;rv:True",
                "pos:3.1;stack:0x"]},
            "TargetScore":500,"TargetWoodPlanks":3,"TargetCoins":5,"TargetGems":4,"InvisibleHand":"fair",
            "PlayOnCost":900,"MaxBlockSize":3})")
            .get<LevelConfiguration>());
    std::shared_ptr<RecordingWriter> recorder = std::make_shared<RecordingWriter>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    // Needs level and profile, so it must stay below both. The inner s is a local that hides the
    // member while it is being filled.
    SaveGameStateCommand::States s = [this] {
        SaveGameStateCommand::States s;
        s.Level = level;
        s.FieldModel = std::make_shared<CurrentFieldModeState>();
        s.Score = std::make_shared<LevelScoreState>(level);
        s.Coins = std::make_shared<CollectCoinsState>(level);
        s.Gems = std::make_shared<CollectGemsState>(level);
        s.HeartGems = std::make_shared<CollectHeartGemsState>(level);
        s.StarGems = std::make_shared<CollectStarGemsState>(level);
        s.SleepingTiles = std::make_shared<CollectSleepingTileState>(level);
        s.Wood = std::make_shared<NumOfRemovedWoodenPlanksState>(level);
        s.Eggs = std::make_shared<CollectEggsState>(level);
        s.EggsBrown = std::make_shared<CollectEggsBrownState>(level);
        s.ScoreAddition = std::make_shared<CalculatedScoreAdditionState>();
        s.WoodAddition = std::make_shared<CalculatedWoodAdditionState>();
        s.EggsAddition = std::make_shared<CalculatedEggsAdditionState>();
        s.EggsBrownAddition = std::make_shared<CalculatedEggsBrownAdditionState>();
        s.SleepingTileAddition = std::make_shared<CalculatedSleepingTileAdditionState>();
        s.CoinsAddition = std::make_shared<GoldenCoinsAdditionState>();
        s.GemsAddition = std::make_shared<GemsAdditionState>();
        s.HeartGemsAddition = std::make_shared<HeartGemsAdditionState>();
        s.StarGemsAddition = std::make_shared<StarGemsAdditionState>();
        s.Moves = std::make_shared<LevelMovesState>();
        s.Brc = std::make_shared<BanksRefreshCountState>();
        s.OverrideNextHand = std::make_shared<OverrideNextHandState>();
        s.LastHand = std::make_shared<LastHandState>();
        s.Powerups = std::make_shared<UsedPowerups>();
        s.UsedRvUnlock = std::make_shared<UsedRvUnlockState>();
        s.UsedRevive = std::make_shared<UsedReviveState>();
        s.UsedPlayOn = std::make_shared<UsedPlayOnState>();
        s.GameStartTime = std::make_shared<GameStartTimeState>();
        s.Stuck = std::make_shared<Analytics::LevelStuckCountState>();
        s.Alarm = std::make_shared<Analytics::AlarmCountState>();
        s.Progress = std::make_shared<Analytics::LevelProgressAnalyticsInfo>();
        s.TurnResult = std::make_shared<FieldChangesResultState>();
        // The same object as the fixture's profile, so a test can see there what the command
        // leaves behind.
        s.Profile = profile;
        return s;
    }();
    // The clock value given to the command. It is read through a callback, so a change made after
    // the command was built still counts.
    float now = 0.0f;


    // A hand slot holding `chips`, bottom first.
    Engine::Ref<ChipsBankView> Slot(const std::string& chips) {
        // Builds a bank object with a child object for the stack and links the two by hand, then
        // pushes the chips one at a time, so the last character ends on top.
        Engine::GameObject& object = Engine::GameObject::Create("Bank");
        auto& slot = object.AddComponent<ChipsBankView>();
        slot.m_chipsStackView = ChipsStackView::AddTo(Engine::GameObject::Create("Stack", &object.GetTransform()));
        for (const Chip chip : ChipText::FromUtf8(chips)) slot.m_chipsStackView->PushChipCommand()->Execute(board.pool->Spawn(chip));
        return slot;
    }
    // Copies the current states into the command: a pointer in s that is cleared later affects
    // only commands built after that. The writer may be null, which one test uses, and without
    // slots the saved banks are empty. The callback captures the fixture, so the command must not
    // outlive it.
    SaveGameStateCommand Command(std::shared_ptr<IWriteGameSaveCommand> writer, std::vector<Engine::Ref<ChipsBankView>> slots = {}) {
        return SaveGameStateCommand(std::move(slots), std::move(writer), s, [this] { return now; });
    }
    // Static, so that GoldenBoard() can use it without a fixture object.
    static CellModel Cell(const std::string& chips) {
        CellModel cell;
        cell.Chips = ChipText::FromUtf8(chips);
        return cell;
    }
    // Replaces the profile's week with quests of the given types, each type also serving as its
    // own key. An empty list still sets a week, just one without quests.
    void SetWeek(const std::vector<std::string>& types) {
        OrderedMap<std::string, std::shared_ptr<WeeklyQuestData>> quests;
        for (const std::string& type : types) quests.Set(type, std::make_shared<WeeklyQuestData>(type, 10, 1, type));
        auto week = std::make_shared<WeeklyQuests>();
        week->Set(std::move(quests), {}, Engine::DateTime(2024, 3, 10), 1, {}, 1);
        profile->SetWeeklyQuests(week);
    }
};

// The board of the golden level after a turn: a cell still locked by score (90 left), one
// opened during play, planks and bombs partly gone, both nests, a score-percent, a score-table
// and a rewarded-video lock, and coins and gems in stacks.
FieldModel GoldenBoard() {
    // Cells are added in the order of the level's cell list, with (3,0) and (3,1) last. The
    // expected save lists its cells and its initial planks in that same order, so reordering the
    // calls risks breaking the byte comparison.
    FieldModel board;
    auto add = [&](int x, int y, CellModel cell) { board.Add({x, y}, std::move(cell)); };
    add(0, 0, SaveGameStateTest::Cell("cab"));
    CellModel scoreLocked;
    // The level asks for 150 and 90 are left, yet the expected text stays "s:150": the save keeps
    // the level's own lock and not the remainder.
    scoreLocked.ScoreToUnlock = 90;
    add(1, 0, scoreLocked);
    add(2, 0, SaveGameStateTest::Cell("aa")); // its moves lock opened during play
    CellModel planks;
    // One of three planks is left. The two numbers are saved apart: the cell text becomes "w:1"
    // and the entry "0.1" of the initial planks holds 3.
    planks.WoodPlanks = 1;
    planks.InitWoodPlanks = 3;
    add(0, 1, planks);
    CellModel bombs;
    bombs.PepperBombs = 1;
    add(1, 1, bombs);
    CellModel nest;
    nest.CellLockedByChicken = true;
    add(2, 1, nest);
    CellModel brownNest;
    brownNest.CellLockedByChickenBrown = true;
    add(0, 2, brownNest);
    CellModel percent;
    // 50 percent of the target score 500. The save writes the lock back as "sp:50", not as the
    // computed 250.
    percent.ScoreToUnlock = 250;
    add(1, 2, percent);
    CellModel table;
    // The threshold for the "st:easy" lock; as with the percent lock, the number does not appear
    // in the saved cell text.
    table.ScoreToUnlock = 300;
    add(2, 2, table);
    CellModel video;
    video.CellLockedByRv = true;
    add(3, 0, video);
    add(3, 1, SaveGameStateTest::Cell("a0x"));
    return board;
}

// Written by hand from the file format: key order, integers, "GameTime" a number, nulls,
// the eight settings always present, decimal slot keys, "X.Y" plank keys.
const std::string GoldenJourneySave = std::string() +
    R"({"LevelConfiguration":{"Id":"golden","BankId":7,"ContentHash":"c0ffee","Colors":["a","b","c"],)" +
    R"("Field":{"CellsString":["pos:0.0;stack:cab","pos:1.0;s:150","pos:2.0;stack:aa","pos:0.1;w:1","pos:1.1;pb:1",)" +
    R"("pos:2.1;ch:True","pos:0.2;chb:True","pos:1.2;sp:50","pos:2.2;st:easy","pos:3.0;rv:True","pos:3.1;stack:a0x"]},)" +
    R"("PredefinedHandBRC":null,"TargetScore":500,"TargetWoodPlanks":3,"TargetCoins":5,"TargetGems":4,)" +
    R"("TargetHeartGems":0,"TargetStarGems":0,"TargetEggs":0,"TargetEggsBrown":0,"TargetSleepingTile":0,)" +
    R"("InvisibleHand":"fair","BankStackInjection":null,"GameBoardRotation":0.0,"CurrencyReward":0,"MaxBlockSize":3,)" +
    R"("PlayOnCost":900,"CurrencyRewardMultiplier":0,"IsHard":false,"TrophyCount":0,"ScaleBRC":1.0},)" +
    R"("CurrentScore":120,"CurrentCollectCoins":2,"CurrentCollectGems":1,"CurrentCollectHeartGems":0,)" +
    R"("CurrentCollectStarGems":0,"CurrentCollectSleepingTile":0,"ScoreAddition":30,"RemovedWoodenPlanks":2,)" +
    R"("CurrentCollectEggs":0,"CurrentCollectEggsBrown":0,"RemovedWoodAddition":1,"EggAddition":0,)" +
    R"("EggBrownAddition":0,"SleepingTileAddition":0,"GoldenCoinsAddition":1,"GemsAddition":1,)" +
    R"("HeartGemsAddition":0,"StarGemsAddition":0,"CurrentMovesNum":14,"BRCValue":5,)" +
    R"("SavedBanks":{"0":["a","b"],"1":[],"2":["c","c","b"]},"OverrideNextHand":"savior",)" +
    R"("UsedPowerups":{"Hammer":1},"UsedUnlockRv":1,"UsedRevive":0,"UsedPlayOn":1,"GameTime":12.5,)" +
    R"("InitWoodenPlanks":{"0.0":0,"1.0":0,"2.0":0,"0.1":3,"1.1":0,"2.1":0,"0.2":0,"1.2":0,"2.2":0,"3.0":0,"3.1":0},)" +
    R"("LevelStuckCountState":{"m_value":1,"MovesToFirstStuck":9,"ChipsToFirstStuck":80,"WoodRemovesToFirstStuck":1,)" +
    R"("EggsToFirstStuck":0,"EggsBrownToFirstStuck":0,"GemsToFirstStuck":0,"HeartGemsToFirstStuck":0,)" +
    R"("StarGemsToFirstStuck":0,"SleepingTileToFirstStuck":0},)" +
    R"("AlarmCountState":{"m_value":1,"MovesToFirstAlarm":12},)" +
    R"("LevelProgressAnalytics":{"m_progress":36.0,"m_movesTo10PercentGoal":4,"m_movesTo25PercentGoal":10,)" +
    R"("m_movesTo50PercentGoal":-1,"m_movesTo90PercentGoal":-1},"LastInvisibleHand":"good"})";

// A journey save taken while a turn is played back: the post-turn board, the counters already
// shown and what the turn still adds.
TEST_F(SaveGameStateTest, AJourneySaveInTheMiddleOfATurnIsWrittenByteForByte) {
    // The board already shows the state after the turn, while the counters below still lag behind
    // it by their additions.
    s.FieldModel->SetValue(std::make_shared<FieldModel>(GoldenBoard()));
    s.Score->SetValue(120);
    // Saved beside the score and not added to it: the record holds CurrentScore 120 and
    // ScoreAddition 30, and the sum is left to the restore.
    s.ScoreAddition->SetValue(30);
    s.Coins->SetValue(2);
    s.CoinsAddition->SetValue(1);
    s.Gems->SetValue(1);
    s.GemsAddition->SetValue(1);
    s.Wood->SetValue(2);
    s.WoodAddition->SetValue(1);
    s.Moves->SetValue(14);
    s.Brc->SetValue(5);
    s.OverrideNextHand->SetValue({"savior", false});
    s.LastHand->SetValue("good");
    s.Powerups->Add(BoosterType::Hammer);
    s.UsedRvUnlock->SetValue(1);
    s.UsedPlayOn->SetValue(1);
    s.GameStartTime->SetValue(100.0f);
    // GameTime is the time played, not a point in time: 112.5 - 100 = 12.5. That keeps it
    // meaningful when the level is resumed against a different clock value.
    now = 112.5f;
    // Given in the order of the record's fields: value 1, then 9 moves, 80 chips and 1 wood
    // removal up to the first stuck moment, with zeros for the rest.
    s.Stuck->CopyFrom(Analytics::LevelStuckCountState::Data{1, 9, 80, 1, 0, 0, 0, 0, 0, 0});
    s.Alarm->CopyFrom(Analytics::AlarmCountState::Data{1, 12});
    // Progress 36 has passed the 10 and 25 percent marks, at moves 4 and 10. The marks at 50 and
    // 90 are still ahead and hold -1.
    s.Progress->CopyFrom(Analytics::LevelProgressAnalyticsInfo::Data{36.0f, 4, 10, -1, -1});
    auto turn = std::make_shared<FieldChangesResult>();
    turn->Changes.emplace_back().Flips = {{{0, 0}, {2, 0}, 2}};
    s.TurnResult->SetValue(turn);

    // Slots become keys "0", "1" and "2" by their position. The empty middle slot must appear as
    // an empty list; leaving it out would lose the record of which hand place was free.
    Command(std::make_shared<WriteJourneyLevelSaveCommand>(), {Slot("ab"), Slot(""), Slot("ccb")}).Execute();

    const fs::path path = folder / "saved_level.json";
    // Compares raw text, so key order, number format and nulls are all part of the check. A new
    // saved field means changing the golden string as well.
    EXPECT_EQ(Engine::AtomicFile::Read(path).content, GoldenJourneySave);
    const auto read = SavedLevel::TryLoad(path);
    ASSERT_TRUE(read);
    // The round trip also proves that loading loses nothing that writing needs, since the second
    // text is made from the loaded record alone.
    EXPECT_EQ(SavedLevel::Serialize(*read), GoldenJourneySave) << "reading and writing again gives the same bytes";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error) + log->Count(Engine::LogLevel::Warning), 0u);
}

// The name starts with day, month and two-digit year, so 5 March 2024 gives "05-03-24". The day
// differs from the month, which makes swapped parts show up.
TEST_F(SaveGameStateTest, TheDailyFileIsNamedByTheDay) {
    auto date = std::make_shared<DailyChallengeDateState>();
    date->SetValue(Engine::DateTime(2024, 3, 5));
    s.FieldModel->SetValue(std::make_shared<FieldModel>(GoldenBoard()));
    Command(std::make_shared<WriteDailyChallengeSaveCommand>(date)).Execute();
    EXPECT_TRUE(fs::exists(folder / "05-03-24_saved_level_dc.json"));
    // The daily save must not touch the journey save, since both live in the same folder.
    EXPECT_FALSE(fs::exists(folder / "saved_level.json"));
}

// A state that is not bound is left out of the record; without a level or a writer nothing is written.
TEST_F(SaveGameStateTest, WhatIsNotBoundIsLeftOutAndWhatIsMissingThrows) {
    s.FieldModel->SetValue(std::make_shared<FieldModel>(GoldenBoard()));
    // Clears three pointers of different kinds: two belong to optional fields, which must end
    // without a value, and the score to a plain int, which stays at 0.
    s.Stuck = nullptr;
    s.OverrideNextHand = nullptr;
    s.Score = nullptr;
    Command(recorder).Execute();
    ASSERT_EQ(recorder->written.size(), 1u);
    const SavedLevelConfiguration& saved = recorder->written[0];
    EXPECT_FALSE(saved.LevelStuckCountState);
    // A state that is still bound is saved as usual, even next to one that is not.
    EXPECT_TRUE(saved.AlarmCountState);
    EXPECT_FALSE(saved.OverrideNextHand);
    EXPECT_EQ(saved.CurrentScore, 0);
    EXPECT_TRUE(saved.SavedBanks.empty());

    EXPECT_THROW(Command(nullptr).Execute(), Engine::InvalidOperationError);
    // The writer is valid this time, so the throw can come only from the missing level. It has to
    // happen before the writer is called, which the count below confirms.
    s.Level = nullptr;
    EXPECT_THROW(Command(recorder).Execute(), Engine::InvalidOperationError);
    EXPECT_EQ(recorder->written.size(), 1u) << "nothing half-built is written";
}

// A closed command (the level is paid) writes nothing more, also through LevelFileCommands as
// the scene's pause and quit handler call it.
TEST_F(SaveGameStateTest, AClosedSaveWritesNothingMore) {
    s.FieldModel->SetValue(std::make_shared<FieldModel>(GoldenBoard()));
    // Shared, because the file commands need the same object that the test closes; closing a copy
    // would not show that the scene's route is shut as well.
    auto command = std::make_shared<SaveGameStateCommand>(std::vector<Engine::Ref<ChipsBankView>>{}, recorder, s,
                                                          [this] { return now; });
    LevelFileCommands files(command, nullptr);
    // A first save through this route must succeed, otherwise the silence after Close would prove
    // nothing.
    files.SaveLevel();
    ASSERT_EQ(recorder->written.size(), 1u);
    command->Close();
    EXPECT_TRUE(command->Closed());
    // After closing, both routes are tried, through the file commands and directly. Neither throws
    // nor adds a record.
    files.SaveLevel();
    command->Execute();
    EXPECT_EQ(recorder->written.size(), 1u);
}

// The weekly-quest progress of a turn still being played back when the level is saved.
TEST_F(SaveGameStateTest, AnInterruptedTurnLeavesItsWeeklyQuestProgressInTheProfile) {
    using Progress = std::vector<std::pair<std::string, int>>;
    // One row of the table: the quest types of the week, the flips and block removals of each step
    // of the turn, and the progress expected in the profile afterwards.
    struct Case {
        const char* name;
        std::vector<std::string> week;
        std::vector<int> flipsPerStep;
        std::vector<int> removalsPerStep;
        Progress expected;
    };
    const std::vector<std::string> both = {"merge_3_blocks", "collect_chips"};
    // Merges count whole groups of three flips: 4 + 3 = 7 flips give 7 / 3 = 2 and the odd flip is
    // dropped, while 2 flips give no entry at all instead of a zero. Chips count one for each
    // block removal, so 2 + 1 = 3. A type absent from the week gets no entry, and the earlier
    // "use_hammer" progress stays in each case.
    const std::vector<Case> cases = {
        {"7 flips over two steps", both, {4, 3}, {}, {{"use_hammer", 1}, {"merge_3_blocks", 2}}},
        {"2 flips", both, {2}, {}, {{"use_hammer", 1}}},
        {"3 flips", both, {0, 3}, {}, {{"use_hammer", 1}, {"merge_3_blocks", 1}}},
        {"three block removals", both, {}, {2, 1}, {{"use_hammer", 1}, {"collect_chips", 3}}},
        {"a quest type not in this week", {"collect_chips"}, {6}, {1}, {{"use_hammer", 1}, {"collect_chips", 1}}},
        {"no quests this week", {}, {6}, {1}, {{"use_hammer", 1}}},
    };
    s.FieldModel->SetValue(std::make_shared<FieldModel>(GoldenBoard()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWeek(c.week);
        // Reset for each case, since all cases share one profile and would otherwise add to the
        // results of the case before.
        profile->SavedWeeklyQuestsProgress = {{"use_hammer", 1}};
        auto turn = std::make_shared<FieldChangesResult>();
        // The two lists may differ in length or be empty, so the turn gets as many steps as the
        // longer one and the shorter list leaves its later steps without entries.
        const std::size_t steps = std::max(c.flipsPerStep.size(), c.removalsPerStep.size());
        for (std::size_t i = 0; i < steps; ++i) {
            FieldChanges& step = turn->Changes.emplace_back();
            // Default-made flips are enough here, because the expected progress depends on how
            // many there are and not on their contents.
            if (i < c.flipsPerStep.size()) step.Flips.resize(static_cast<std::size_t>(c.flipsPerStep[i]));
            if (i < c.removalsPerStep.size()) step.BlockRemoves.resize(static_cast<std::size_t>(c.removalsPerStep[i]));
        }
        s.TurnResult->SetValue(turn);
        Command(recorder).Execute();
        // Copied into a vector of pairs, so the comparison covers the order too: the entry that
        // was there first, then the new ones.
        Progress progress(profile->SavedWeeklyQuestsProgress.begin(), profile->SavedWeeklyQuestsProgress.end());
        EXPECT_EQ(progress, c.expected);
    }
    SetWeek(both);
    profile->SavedWeeklyQuestsProgress = {};
    // No turn result means that no turn is being played back. Both quest types are in the week, so
    // an empty profile shows that the turn, not the week, is what counts.
    s.TurnResult->SetValue(nullptr);
    Command(recorder).Execute();
    EXPECT_TRUE(profile->SavedWeeklyQuestsProgress.empty()) << "between turns nothing is recorded";
}

// A child saves the level in a loop (the moves and the banks refresh count both hold the
// save's number, on a 1500-cell board) and reports each finished save on a pipe; it is killed
// with SIGKILL at random moments. Every time the file loads as one of the records saved: the
// last finished one or the one being written, never a torn or mixed one.
TEST_F(SaveGameStateTest, AKilledSaverLeavesTheOldOrTheNewRecord) {
    FieldModel big;
    // Fills 50 columns by 30 rows. A large record makes each write take longer, which raises the
    // chance that a kill lands in the middle of one.
    for (int i = 0; i < 1500; ++i) big.Add({i % 50, i / 50}, Cell("abcab"));
    s.FieldModel->SetValue(std::make_shared<FieldModel>(std::move(big)));
    const fs::path path = folder / "saved_level.json";
    // The fixed seed repeats the same sequence of delays, though the point a child has reached
    // when it is killed still varies from run to run.
    std::mt19937 random(45);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20'000);
    std::optional<int> onDisk;
    for (int kill = 0; kill < 30; ++kill) {
        // Each child counts from its own start, 1, 1000001, 2000001 and so on, so the number found
        // in the file tells which child wrote it. The last start, 29000001, is well inside the int
        // range.
        const int first = kill * 1'000'000 + 1;
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child works on its own copy of the fixture and must leave through _exit: returning
        // would run the fixture's cleanup and the rest of the test a second time.
        if (child == 0) {
            ::close(report[0]);
            try {
                SaveGameStateCommand save = Command(std::make_shared<WriteJourneyLevelSaveCommand>());
                for (int n = first;; ++n) {
                    // The same number goes into two separate fields of the record, so a file mixed
                    // from two saves would show two different values.
                    s.Moves->SetValue(n);
                    s.Brc->SetValue(n);
                    save.Execute();
                    // Reported only after Execute has returned, so a number on the pipe means that
                    // its save was complete. Exit code 4 marks a failed report and 3 an exception.
                    if (::write(report[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        ::close(report[1]);
        // Waits up to 20 milliseconds. A short delay may kill the child before its first save is
        // done, which the checks below allow for.
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting for the child's end before reading makes sure that neither the pipe nor the file
        // changes any more.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The loop in the child has no normal end, so an exit code instead of a signal means that
        // a save or a report failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;
        std::optional<int> finished;
        // Keeps the last number read. The loop ends at end of file, which comes because the child
        // is dead and the parent has closed its own write end; with that end open, the read would
        // block forever.
        for (int n = 0; ::read(report[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) finished = n;
        ::close(report[0]);

        // If 2000007 was the last one reported, 2000008 may already have replaced it without its
        // report being sent, so both are accepted. With no report, the file may still be the one
        // from an earlier child or already this child's first.
        const std::set<int> allowed = finished ? std::set<int>{*finished, *finished + 1}
                                               : (onDisk ? std::set<int>{*onDisk, first} : std::set<int>{first});
        // No file is acceptable only while no save has ever been seen to finish; after that, a
        // missing file means that the old record was lost before the new one was in place.
        if (!fs::exists(path)) {
            ASSERT_FALSE(finished) << "kill " << kill << ": a finished save left no file";
            ASSERT_FALSE(onDisk) << "kill " << kill << ": the previous file is gone";
            continue;
        }
        const auto loaded = SavedLevel::TryLoad(path);
        ASSERT_TRUE(loaded) << "kill " << kill << ": the file does not load";
        // Checked before the number is compared with the allowed ones, so a mixed record is
        // reported as such.
        ASSERT_EQ(loaded->CurrentMovesNum, loaded->BRCValue) << "kill " << kill;
        ASSERT_TRUE(allowed.count(loaded->CurrentMovesNum)) << "kill " << kill << ": " << loaded->CurrentMovesNum;
        // The whole board must be there as well, not just the counters.
        ASSERT_EQ(loaded->LevelConfiguration->Field()->Cells().size(), 1500u);
        ASSERT_FALSE(fs::exists(folder / "saved_level.json.corrupt"));
        // Carried into the next round, where the new child may be killed before it replaces this
        // record.
        onDisk = loaded->CurrentMovesNum;
    }
}

} // namespace
} // namespace Client::Runtime
