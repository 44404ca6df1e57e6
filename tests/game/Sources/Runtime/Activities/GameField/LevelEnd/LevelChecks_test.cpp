/*
 * Checks what the end of a turn does to a level: win, lose, warn of a filling board or nothing. A
 * test starts a wired level on a small board, sets score or coins, calls EndTurn and compares the
 * journal of saves, analytics and popups, along with the Won and Lost flags and the lose counters.
 * The journal is compared as a whole list, so a missing, repeated or misplaced call fails. The win
 * check goes first, which lets a last target reached on a full board win.
 */
#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/LevelEnd/LevelEndFixture.h"

namespace Client::Runtime::Testing {
namespace {

using Calls = std::vector<std::string>;
// Both saves come before the analytics and the popup, and a failed level save stops the rest. A
// loss reports no GameEnd here.
const Calls kWin = {"SaveLevel", "SaveProfile", "GameEnd:Win", "LevelWonPopup"};
const Calls kLoss = {"SaveLevel", "SaveProfile", "GameOverPopup"};

// Three cells with chips, an empty cell locked by moves, and `free` free cells.
std::shared_ptr<LevelConfiguration> Board(int free, nlohmann::ordered_json targets) {
    std::vector<std::string> cells = {"pos:0.0;stack:a", "pos:1.0;stack:b", "pos:0.2;stack:c", "pos:2.2;m:20"};
    // The free cells get the second coordinate 4, which no fixed cell uses: two of them are
    // "pos:0.4" and "pos:1.4", so they never collide with the cells above.
    for (int i = 0; i < free; ++i) cells.push_back("pos:" + std::to_string(i) + ".4");
    // An empty {} argument arrives as a JSON null, on which value() below would throw, so it
    // becomes an object first.
    if (!targets.is_object()) targets = nlohmann::ordered_json::object();
    // Keeps a given score target and writes 0 where there is none, so every board names a
    // TargetScore.
    targets["TargetScore"] = targets.value("TargetScore", 0);
    return TurnTest::Level(cells, targets);
}

TEST_F(LevelEndTest, TheChecksAtTheEndOfATurnWinOrLoseInTheirOrder) {
    struct Case {
        const char* name;
        int free;
        nlohmann::ordered_json targets;
        int score, coins;
        Calls calls;
        bool lost;
    };
    const Case cases[] = {
        {"the last open target reached on a full board wins", 0, {{"TargetScore", 10}, {"TargetEggs", 0}}, 10, 0, kWin, false},
        {"12 coins meet a coins target of 10", 1, {{"TargetCoins", 10}}, 0, 12, kWin, false},
        {"a full board with a target open loses; the empty locked cell does not count", 0, {{"TargetScore", 10}}, 9, 0, kLoss, true},
        {"one free cell with every target open: no loss", 1, {{"TargetScore", 10}, {"TargetCoins", 5}}, 0, 0, {}, false},
    };
    // The lose counter and the stuck count outlive a board, so they are set back at the end of a
    // round; otherwise a second loss would read 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal->calls.clear();
        StartWired(Board(c.free, c.targets));
        play->States.Score->SetValue(c.score);
        play->States.Coins->SetValue(c.coins);
        EndTurn();
        EXPECT_EQ(journal->calls, c.calls);
        EXPECT_EQ(play->Lost->Value(), c.lost);
        EXPECT_EQ(play->Won->Value(), c.calls == kWin);
        EXPECT_EQ(profile->CurrentLevelLoseNumber(), c.lost ? 1 : 0);
        EXPECT_EQ(stuck->Value(), c.lost ? 1 : 0);
        profile->SetCurrentLevelLoseNumber(0);
        stuck->CopyFrom(Analytics::LevelStuckCountState::Data{});
        NewBoard();
    }
}

TEST_F(LevelEndTest, ALevelWithEveryTargetZeroIsWonOnOpenWithoutGameEnd) {
    // No targets are given, so Board leaves a TargetScore of 0 and the start-up's own check wins.
    // No turn is ended in this test.
    StartWired(Board(2, {}));
    EXPECT_TRUE(play->WinCheck->WonOnOpen());
    EXPECT_EQ(journal->calls, (Calls{"SaveLevel", "SaveProfile", "LevelWonPopup"}));
    EXPECT_TRUE(play->Won->Value());
}

TEST_F(LevelEndTest, AFailedLevelSaveIsLoggedAndTheNextCheckWinsInFull) {
    StartWired(Board(0, {{"TargetScore", 10}}));
    play->States.Score->SetValue(10);
    // One save fails and the next succeeds. As Won stays false after the failure, the following
    // turn goes through the whole win again, from the save to the popup.
    levelFile->failSaves = 1;
    EndTurn();
    EXPECT_TRUE(log->Contains("Level save failed: disk full"));
    EXPECT_TRUE(journal->calls.empty());
    EXPECT_FALSE(play->Won->Value());
    EXPECT_FALSE(play->Lost->Value()); // no target open: the loss check does nothing
    EndTurn();
    EXPECT_EQ(journal->calls, kWin);
}

TEST_F(LevelEndTest, AFailingGameEndIsLoggedAndTheWinGoesOn) {
    StartWired(Board(1, {{"TargetScore", 10}}));
    auto analytics = std::make_shared<RecordingLevelEndAnalytics>(journal);
    analytics->fail = true;
    // Swapped in after StartWired, which sets up the win check, and before the turn that reports
    // the win.
    play->WinCheck->m_analytics = analytics;
    play->States.Score->SetValue(10);
    EndTurn();
    EXPECT_EQ(journal->calls, (Calls{"SaveLevel", "SaveProfile", "LevelWonPopup"}));
    EXPECT_TRUE(log->Contains("Level analytics failed: analytics down"));
}

TEST_F(LevelEndTest, LateTurnsAfterAWinDoNothing) {
    // A rocket landing after the winning turn runs the turn, and so both checks, again.
    StartWired(Board(1, {{"TargetScore", 10}}));
    play->States.Score->SetValue(10);
    EndTurn();
    EndTurn();
    EndTurn();
    EXPECT_EQ(journal->calls, kWin);
    EXPECT_EQ(play->WinCheck->Checks(), 4); // the start-up's check and three turns
}

TEST_F(LevelEndTest, ALossCountsOnceUntilTheLostFlagIsCleared) {
    StartWired(Board(0, {{"TargetScore", 10}}));
    EndTurn();
    // The Lost flag is still up from the first turn, so this one adds neither a popup nor a count.
    EndTurn();
    EXPECT_EQ(journal->calls, kLoss);
    EXPECT_EQ(profile->CurrentLevelLoseNumber(), 1);
    EXPECT_EQ(stuck->Value(), 1);

    play->Lost->SetValue(false); // a revive or play-on
    EndTurn();
    EXPECT_EQ(journal->Count("GameOverPopup"), 2);
    EXPECT_EQ(profile->CurrentLevelLoseNumber(), 2);
    EXPECT_EQ(stuck->Value(), 2);
}

TEST_F(LevelEndTest, DailyChallengeLossesCountUnderTheDayAndLeaveTheJourneyCounter) {
    mode->SetValue(GameMode::DailyChallenge);
    const Engine::DateTime date(2026, 12, 27);
    day->SetValue(date);
    // A count under the day before, which has to stay 5: the loss is booked under the current
    // day's key alone.
    profile->CurrentDCLevelsLoseNumber.Set(Engine::DateTime(2026, 12, 26), 5);
    StartWired(Board(0, {{"TargetScore", 10}}));
    EndTurn();
    // Find gives null for a day without an entry, so this is checked before the value is read. A
    // first loss creates the entry with 1.
    ASSERT_NE(profile->CurrentDCLevelsLoseNumber.Find(date), nullptr);
    EXPECT_EQ(*profile->CurrentDCLevelsLoseNumber.Find(date), 1);
    play->Lost->SetValue(false);
    EndTurn();
    EXPECT_EQ(*profile->CurrentDCLevelsLoseNumber.Find(date), 2);
    EXPECT_EQ(*profile->CurrentDCLevelsLoseNumber.Find(Engine::DateTime(2026, 12, 26)), 5);
    EXPECT_EQ(profile->CurrentLevelLoseNumber(), 0);
}

TEST_F(LevelEndTest, AFailedSaveAtALossSkipsTheProfileAndThePopup) {
    StartWired(Board(0, {{"TargetScore", 10}}));
    levelFile->failSaves = 1;
    EndTurn();
    // The flag and the counter are set before the save is tried, so they stand although it failed;
    // the profile's save and the popup come after it and are skipped.
    EXPECT_TRUE(play->Lost->Value());
    EXPECT_EQ(profile->CurrentLevelLoseNumber(), 1);
    EXPECT_TRUE(journal->calls.empty());
    EXPECT_TRUE(log->Contains("Level save failed"));
}

TEST_F(LevelEndTest, TheDangerWarningComesAndGoesWithTheFreeCells) {
    // EmptyCellsToAlarmHint 3; every target stays open, so each check runs the danger tree.
    StartWired(Board(6, {{"TargetScore", 10}}));
    struct Step {
        int free;
        int alarms;
        bool showPlaying, hidePlaying, alarmShown;
    };
    // Dropping from 4 free cells to 3 starts a spell and counts 1; going on to 2 stays in it and
    // adds nothing. Back at 4 the show stops and the hide plays. The next drop to 3 is a new spell
    // and counts 2, while the hide effect from the step before is still playing, so both are on.
    const Step steps[] = {
        {4, 0, false, false, false}, {3, 1, true, false, true}, {2, 1, true, false, true},
        {4, 1, false, true, false},  {3, 2, true, true, true},  {3, 2, true, true, true},
    };
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(index++);
        SetFreeCells(s.free);
        EndTurn();
        EXPECT_EQ(alarms->Value(), s.alarms);
        EXPECT_EQ(show->IsPlaying(), s.showPlaying);
        EXPECT_EQ(hide->IsPlaying(), s.hidePlaying);
        EXPECT_EQ(profile->LoseAlarmShown, s.alarmShown);
    }
    EXPECT_FALSE(play->Lost->Value());

    // The show effect ended within the spell: the next check plays it again without counting.
    for (int i = 0; i < 60; ++i) Frame();
    // Makes sure the effect ran out by itself; otherwise the check below would pass on the old
    // play.
    ASSERT_FALSE(show->IsPlaying());
    EndTurn();
    EXPECT_TRUE(show->IsPlaying());
    EXPECT_EQ(alarms->Value(), 2);
}

TEST_F(LevelEndTest, ARestoredLevelInTheDangerZoneShowsWithoutCounting) {
    // The profile remembers that the spell was already counted before the level was restored, so
    // the warning is played and the count stays 0.
    profile->LoseAlarmShown = true;
    StartWired(Board(2, {{"TargetScore", 10}}));
    EndTurn();
    EXPECT_TRUE(show->IsPlaying());
    EXPECT_EQ(alarms->Value(), 0);
}

TEST_F(LevelEndTest, ALossWhileTheWarningPlaysCompletesItAndPlaysTheHide) {
    StartWired(Board(1, {{"TargetScore", 10}}));
    EndTurn();
    ASSERT_TRUE(show->IsPlaying());
    // Filling the last free cell turns the warning into a loss. The show effect is cut short
    // rather than left playing under the game-over popup.
    SetFreeCells(0);
    EndTurn();
    EXPECT_TRUE(play->Lost->Value());
    EXPECT_FALSE(show->IsPlaying());
    EXPECT_TRUE(hide->IsPlaying());
}

} // namespace
} // namespace Client::Runtime::Testing
