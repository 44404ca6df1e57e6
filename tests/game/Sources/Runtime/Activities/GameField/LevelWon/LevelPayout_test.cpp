/*
 * Checks what a won level pays out, in the journey and in the daily challenge, and in which order
 * it is stored. Both payout commands run over one real profile that is saved to a temporary
 * folder, while league, piggy bank, streak, quests, wheels and analytics are recorded or scripted.
 * The rule behind many of the checks is that the profile is on disk before the level file is
 * deleted, so a failed save leaves the level file in place. Tests that loop over cases keep using
 * the same profile, so they reset what they measure or count on from the previous round.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/LevelSave/SaveGameStateCommand.h"

#include <climits>
#include <vector>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"
#include "engine/Time/Clock.h"
#include "engine/Time/FakeClock.h"
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelFileCommands.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/LevelPayoutCommands.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndStandIns.h"
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileProvider.h"
#include "tests/game/Sources/Runtime/Activities/GameField/LevelSave/TempDataFolder.h"
#include "tests/game/Sources/Runtime/System/Analytics/RecordingAnalyticsOutlets.h"
#include "tests/game/Sources/Runtime/System/Interfaces/RecordingWeeklyQuestsObserver.h"

namespace Client::Runtime::Testing {
namespace {

using Analytics::Testing::RecordingSender;

// Records the streak calls in order.
class StreakCalls final : public IStreakProgress {
public:
    void ResetStreakProgress() override { m_calls.push_back("ResetStreakProgress"); }
    void AddStreakProgress() override { m_calls.push_back("AddStreakProgress"); }
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

private:
    std::vector<std::string> m_calls;
};

// The wheels of a test.
struct ScriptedWheels final : IWinnersWheelConfigurations {
    std::vector<WinnersWheelLevelConfig> wheels;
    // Returns a copy of the first wheel whatever the profile says, or null when the list is empty.
    // The wheel in force is therefore fixed for a test and does not move with the player's level.
    std::shared_ptr<const WinnersWheelLevelConfig> CurrentConfiguration(const PlayerProfile&) override {
        return wheels.empty() ? nullptr : std::make_shared<const WinnersWheelLevelConfig>(wheels.front());
    }
    std::vector<WinnersWheelLevelConfig> RewardList() override { return wheels; }
};

// The level file: each delete records the level and coins the profile file held at that moment.
struct DiskCheckingLevelFile final : ILevelFileCommands {
    std::filesystem::path profileFile;
    std::vector<std::string> deletes;
    // Does nothing, since the payout tests look only at the deletes.
    void SaveLevel() override {}
    // Deletes nothing: it reads the saved profile at the moment of the call, which turns the order
    // of save and delete into a value a test can compare. A profile not yet written is recorded as
    // a text of its own and not as an error.
    void DeleteLevel() override {
        const Engine::FileReadResult read = Engine::AtomicFile::Read(profileFile);
        if (!read.Ok()) {
            deletes.push_back("no profile on disk");
            return;
        }
        const auto parsed = PlayerProfileJson::Parse(read.content);
        deletes.push_back("level " + std::to_string(parsed.Profile->CurrentLevel()) + ", coins " +
                          std::to_string(parsed.Profile->SoftCurrency()));
    }
};

// "AddLeagueScore:<amount>:<multiplier>" for every call.
class RecordingLeagueScore final : public ILeagueScore, public LevelEndCallLog {
public:
    void AddLeaderboardLeagueScore(int amount, int multiplier) override {
        Record("AddLeagueScore:" + std::to_string(amount) + ":" + std::to_string(multiplier));
    }
};

// "ContributeToPiggyBank:<trigger>:<amount>" for every call.
class RecordingPiggyBank final : public IPiggyBankContribution, public LevelEndCallLog {
public:
    void ContributeToPiggyBank(const std::string& trigger, int amount) override {
        Record("ContributeToPiggyBank:" + trigger + ":" + std::to_string(amount));
    }
};

// Both payouts over a real profile save in a temporary folder, recording neighbours and a
// recording analytics sender. The player is on level index 4 with 100 coins; the order has 10
// levels; the level pays 20 coins and 3 trophies, multiplier 2; the piggy bank takes 10 from
// level index 3 on.
struct PayoutTest : ::testing::Test {
    // Declared first and so destroyed last, after the members that use the folder.
    TempDataFolder folder{"payout"};
    std::shared_ptr<Engine::FakeClock> clock = std::make_shared<Engine::FakeClock>();
    // Installs the fake clock for as long as the fixture lives, so the time is the one set in the
    // constructor.
    Engine::ScopedClock scopedClock{clock};
    Engine::ScopedLogCapture log;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("player");
    std::shared_ptr<LevelConfiguration> level = std::make_shared<LevelConfiguration>();
    std::shared_ptr<GameConfiguration> configuration = std::make_shared<GameConfiguration>();
    std::shared_ptr<LevelsOrderConfiguration> order = std::make_shared<LevelsOrderConfiguration>();
    std::shared_ptr<RecordingSender> sender = std::make_shared<RecordingSender>();
    std::shared_ptr<RecordingLeagueScore> league = std::make_shared<RecordingLeagueScore>();
    std::shared_ptr<RecordingPiggyBank> piggy = std::make_shared<RecordingPiggyBank>();
    std::shared_ptr<StreakCalls> streak = std::make_shared<StreakCalls>();
    std::shared_ptr<RecordingWeeklyQuestsObserver> quests = std::make_shared<RecordingWeeklyQuestsObserver>();
    std::shared_ptr<ScriptedWheels> wheels = std::make_shared<ScriptedWheels>();
    std::shared_ptr<ShowLobbyWinnersWheelUpdateState> wheelShown = std::make_shared<ShowLobbyWinnersWheelUpdateState>();
    std::shared_ptr<DailyChallengeDateState> day = std::make_shared<DailyChallengeDateState>();
    std::shared_ptr<LevelMovesState> moves = std::make_shared<LevelMovesState>();
    std::shared_ptr<DiskCheckingLevelFile> levelFile = std::make_shared<DiskCheckingLevelFile>();
    SavePlayerProfileCommand::FileWriter writer; // the real atomic write unless a test sets one

    PayoutTest() {
        profile->SetCurrentLevel(4);
        profile->SetSoftCurrency(100);
        profile->PiggyBankData()->IsAvailable = true;
        OverrideLevelConfiguration::Values values;
        values.CurrencyReward = 20;
        values.TrophyCount = 3;
        values.CurrencyRewardMultiplier = 2;
        level->Initialize(values);
        configuration->PiggyBankUnlockLevel = 3;
        configuration->PiggyBankLevelPassCoinsAmount = 10;
        order->Levels.resize(10);
        moves->SetValue(7);
        // Must name the same file the profile save writes; otherwise each delete would record that
        // no profile is on disk.
        levelFile->profileFile = folder.path / PlayerProfileProvider::FileName;
        wheels->wheels = {{"wheel_a", 0, 0, 3, 0, 0, {}}, {"wheel_b", 5, 0, 3, 0, 0, {}}, {"wheel_c", 50, 0, 3, 0, 0, {}}};
        clock->SetUtcNow(Engine::DateTime(2026, 12, 27, 12, 0, 0, Engine::DateTimeKind::Utc));
    }

    // Sets what both payouts have in common. The save game command is left unset here; the test
    // about closing the level save adds its own.
    void Wire(LevelPayoutCommand& payout) {
        payout.m_playerProfile = profile;
        payout.m_gameConfiguration = configuration;
        payout.m_levelConfiguration = level;
        payout.m_levelMovesState = moves;
        payout.m_sendCurrencyTransactionAnalyticsEventCommand =
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile);
        payout.m_leagueScore = league;
        payout.m_piggyBank = piggy;
        // Takes a copy of writer at this moment, so a test that wants failing writes must set it
        // before it calls Journey or DailyChallenge.
        payout.m_profileSave = std::make_shared<ProfileSaveCommand>(
            std::make_shared<SavePlayerProfileCommand>(profile, folder.path, writer));
        payout.m_levelFileCommands = levelFile;
    }
    // Makes a new command on each call over the same profile and recorders, so the effects of
    // several payouts add up.
    std::shared_ptr<UpdateJourneyProgressCommand> Journey() {
        auto payout = std::make_shared<UpdateJourneyProgressCommand>();
        Wire(*payout);
        payout->m_levelsOrderConfiguration = order;
        payout->m_winnersWheelConfigurations = wheels;
        payout->m_streakProgress = streak;
        payout->m_weeklyQuestsObserver = quests;
        payout->m_showLobbyWinnersWheelUpdateState = wheelShown;
        payout->m_sendGenericAnalyticsEventCommand = sender;
        payout->m_sendEventEndAnalyticsEventCommand = std::make_shared<Analytics::SendEventEndAnalyticsEventCommand>(sender, profile);
        return payout;
    }
    std::shared_ptr<UpdateDailyChallengeProgressCommand> DailyChallenge() {
        auto payout = std::make_shared<UpdateDailyChallengeProgressCommand>();
        Wire(*payout);
        payout->m_dailyChallengeDateState = day;
        return payout;
    }

    // The payloads of the events of that name, in order.
    std::vector<Engine::Json> Sent(const std::string& name) const {
        std::vector<Engine::Json> events;
        for (const auto& data : sender->sent)
            if (data.EventName() == name) events.push_back(data.ToJson());
        return events;
    }
    // Event names in the order they were sent, for tests that check the sequence and not the
    // payload.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& data : sender->sent) names.push_back(data.EventName());
        return names;
    }
};

// Pays the same level with and without the multiplier, and with the piggy bank locked in two ways,
// then checks balance, progress, neighbours, analytics and the saved file.
TEST_F(PayoutTest, TheJourneyPaysAdvancesAndReportsAsTheRewardWasEarned) {
    struct Case {
        const char* name;
        bool multiplied;
        int currentLevel;
        bool piggyAvailable;
        int coins;                     // coins after the payout
        std::vector<std::string> piggyCalls;
        std::string leagueCall;
        std::string type;
        Engine::Json multiplier;       // the payload's "multiplier"
    };
    // The level pays 20 coins and 3 trophies. Multiplied by 2 that is 100 + 40 = 140 coins, a
    // league score of 6 with multiplier 2, and 20 for the piggy bank instead of 10. Level index 2
    // lies below the unlock level 3, so the piggy bank gets nothing there, and neither does one
    // that is not available.
    const std::vector<Case> cases{
        {"multiplied", true, 4, true, 140, {"ContributeToPiggyBank:contribute_piggy_level_win:20"}, "AddLeagueScore:6:2", "ad", 2},
        {"plain", false, 4, true, 120, {"ContributeToPiggyBank:contribute_piggy_level_win:10"}, "AddLeagueScore:3:1", "level_win", nullptr},
        {"below the piggy bank's level", false, 2, true, 120, {}, "AddLeagueScore:3:1", "level_win", nullptr},
        {"piggy bank not available", true, 4, false, 140, {}, "AddLeagueScore:6:2", "ad", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The payout changes the profile, so each case puts back what the checks below depend on.
        // Streak and quest records are left to grow and are checked after the loop.
        profile->SetCurrentLevel(c.currentLevel);
        profile->SetSoftCurrency(100);
        profile->SetCurrentLevelLoseNumber(3);
        profile->SetWinStreak(1);
        profile->PiggyBankData()->IsAvailable = c.piggyAvailable;
        sender->sent.clear();
        *piggy = RecordingPiggyBank();
        *league = RecordingLeagueScore();
        levelFile->deletes.clear();

        Journey()->Execute(c.multiplied);

        EXPECT_EQ(profile->SoftCurrency(), c.coins);
        EXPECT_EQ(profile->CurrentLevel(), c.currentLevel + 1);
        // The win clears the 3 losses of this level and raises the win streak from 1 to 2.
        EXPECT_EQ(profile->CurrentLevelLoseNumber(), 0);
        EXPECT_EQ(profile->WinStreak(), 2);
        EXPECT_EQ(piggy->Calls(), c.piggyCalls);
        EXPECT_EQ(league->Calls(), std::vector<std::string>{c.leagueCall});
        const auto transactions = Sent("Currency_Transaction");
        ASSERT_EQ(transactions.size(), 1u);
        const Engine::Json& payload = transactions[0]["Payload"];
        EXPECT_EQ(payload["type"], c.type);
        // A plain win sends the multiplier as a JSON null and not as 1.
        EXPECT_EQ(payload["multiplier"], c.multiplier);
        EXPECT_EQ(payload["move_count"], 7);
        // The balance is the one after the reward was added.
        EXPECT_EQ(payload["balance"], c.coins);
        // The argument is the amount paid, as text: "40" for the multiplied win and "20" for the
        // plain one.
        EXPECT_EQ(transactions[0]["ArgumentValue"], std::to_string(c.coins - 100));
        EXPECT_EQ(transactions[0]["ScreenName"], "Win_Screen");
        // Saved before the file went: the file on disk already held the new level and coins.
        EXPECT_EQ(levelFile->deletes,
                  std::vector<std::string>{"level " + std::to_string(c.currentLevel + 1) + ", coins " + std::to_string(c.coins)});
    }
    // One streak call for each of the wins, with or without the multiplier.
    EXPECT_EQ(streak->Calls().size(), cases.size());
    // The first win sends both quest notifications, completed levels before levels in a row, each
    // counting 1.
    ASSERT_GE(quests->Notifications().size(), 2u);
    EXPECT_EQ(quests->Notifications()[0], (std::pair<std::string, int>{"complete_levels", 1}));
    EXPECT_EQ(quests->Notifications()[1], (std::pair<std::string, int>{"complete_levels_in_row", 1}));
}

TEST_F(PayoutTest, TheLastOrderedLevelChangesNothingAndKeepsTheFile) {
    // With 10 levels in the order, index 9 is the last, and there is no next level to advance to.
    profile->SetCurrentLevel(9);
    Journey()->Execute(true);
    EXPECT_EQ(profile->SoftCurrency(), 100);
    EXPECT_EQ(profile->CurrentLevel(), 9);
    EXPECT_TRUE(sender->sent.empty());
    EXPECT_TRUE(league->Calls().empty());
    EXPECT_TRUE(levelFile->deletes.empty());
    // The profile is not even saved, so no file appears in the folder.
    EXPECT_FALSE(std::filesystem::exists(levelFile->profileFile));
}

// Follows the winners wheel through a win while it is locked, while it still needs wins, and when
// the win earns a spin.
TEST_F(PayoutTest, TheWheelMovesOnlyWhileUnlockedAndReportsTheSpinItEarns) {
    struct Case {
        const char* name;
        bool unlocked;
        int progressBefore;
        int levelStartedAt;
        int progressAfter;
        std::vector<std::string> events; // after Currency_Transaction
        std::string endId;
    };
    // A spin takes 3 wins, so going from 2 to 3 also sends the end event, while going from 0 to 1
    // sends only the progress. The end event names wheel_b and not the wheel in force: the level
    // it started at, 7, lies between the 5 of wheel_b and the 50 of wheel_c.
    const std::vector<Case> cases{
        {"locked", false, 1, 0, 1, {}, ""},
        {"unlocked, no spin yet", true, 0, 7, 1, {"Event_Progress"}, ""},
        {"unlocked, the spin earned", true, 2, 7, 3, {"Event_Progress", "Event_End"}, "wheel_b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& wheel = *profile->WinnersWheelData();
        wheel.Unlocked = c.unlocked;
        // Cleared before each payout, as is the lobby flag below, so a value left from an earlier
        // case cannot pass for a new update.
        wheel.ProgressUpdated = false;
        wheel.LevelStartedAt = c.levelStartedAt;
        wheel.SetWinnersWheelProgress(c.progressBefore);
        wheelShown->SetValue(false);
        sender->sent.clear();

        Journey()->Execute(false);

        EXPECT_EQ(wheel.WinnersWheelProgress(), c.progressAfter);
        // Both flags follow the unlocked state, so a locked wheel neither counts the win nor asks
        // the lobby to show anything.
        EXPECT_EQ(wheel.ProgressUpdated, c.unlocked);
        EXPECT_EQ(wheelShown->Value(), c.unlocked);
        std::vector<std::string> expected{"Currency_Transaction"};
        expected.insert(expected.end(), c.events.begin(), c.events.end());
        // Compares the whole sequence: the coins are reported first, then the wheel's progress,
        // then its end. An extra event would fail as well.
        EXPECT_EQ(Names(), expected);
        if (!c.events.empty()) {
            const Engine::Json progress = Sent("Event_Progress").at(0);
            EXPECT_EQ(progress["ArgumentType"], "event_id");
            EXPECT_EQ(progress["ArgumentValue"], "wheel_a"); // the wheel in force before the advance
            EXPECT_EQ(progress["GameType"], "Journey");
            EXPECT_EQ(progress["Payload"]["type"], "Winners_Wheel");
            EXPECT_EQ(progress["Payload"]["progress"], c.progressAfter);
            EXPECT_EQ(progress["Payload"]["total_progress"], 3);
        }
        if (!c.endId.empty()) {
            EXPECT_EQ(Sent("Event_End").at(0)["ArgumentValue"], c.endId);
        }
    }
}

// With the wheel's own tier command: the progress event names the tier of the spin count,
// looked up before the level rises.
TEST_F(PayoutTest, TheWheelProgressNamesTheTierOfTheSpinCount) {
    auto provider = std::make_shared<WinnersWheelConfigurationProvider>();
    WinnersWheelConfiguration tiers;
    // Three tiers that apply to different numbers of spins; the last serves the spin counts beyond
    // the others.
    tiers.WinnerWheelRewards = {{"first", 0, 0, 5, 1, 1, {}}, {"second", 0, 0, 5, 2, 4, {}}, {"rest", 0, 0, 5, 0, -1, {}}};
    provider->SetDownloaded(std::make_shared<const WinnersWheelConfiguration>(tiers));
    auto& wheel = *profile->WinnersWheelData();
    wheel.Unlocked = true;
    // The spin count is set by hand for each round. 4 spins still name "second" and 5 already name
    // "rest", which fixes the border between the two.
    for (const auto& [spins, id] : std::vector<std::pair<int, std::string>>{{0, "first"}, {4, "second"}, {5, "rest"}}) {
        wheel.TotalSpinsCount = spins;
        sender->sent.clear();
        auto payout = Journey();
        // Replaces the scripted wheels after the wiring, so this test uses the real lookup by spin
        // count.
        payout->m_winnersWheelConfigurations = std::make_shared<GetWinnersWheelCurrentConfigurationCommand>(provider);
        payout->Execute(false);
        EXPECT_EQ(Sent("Event_Progress").at(0)["ArgumentValue"], id) << spins << " spins";
    }
}

// A daily challenge win pays coins and league score like the journey but leaves the journey's
// level, streak and quests alone, and it marks the day as completed.
TEST_F(PayoutTest, TheDailyChallengeCompletesTheDayAndCountsTheMonthsCompletedDays) {
    profile->SetCurrentLevel(2); // below the piggy bank's level
    day->SetValue(Engine::DateTime(2026, 12, 27));
    auto& data = *profile->DailyChallengeData();
    // Prepares the count of completed days in December: the 3rd and the 10th count, 30 November
    // belongs to another month and the 12th is only unlocked. With the 27th, paid below, that
    // makes the 3 expected in the event.
    data.UpdateDayStatus(Engine::DateTime(2026, 11, 30), DailyChallengeDayStatus::Completed);
    data.UpdateDayStatus(Engine::DateTime(2026, 12, 3), DailyChallengeDayStatus::Completed);
    data.UpdateDayStatus(Engine::DateTime(2026, 12, 10), DailyChallengeDayStatus::Completed);
    data.UpdateDayStatus(Engine::DateTime(2026, 12, 12), DailyChallengeDayStatus::Unlocked);
    // Losses are kept by day. The win must remove the entry of the paid day and leave that of the
    // 26th.
    profile->CurrentDCLevelsLoseNumber.Set(Engine::DateTime(2026, 12, 27), 2);
    profile->CurrentDCLevelsLoseNumber.Set(Engine::DateTime(2026, 12, 26), 1);

    DailyChallenge()->Execute(true);

    EXPECT_EQ(*data.ProgressionStatus().Find(Engine::DateTime(2026, 12, 27)), DailyChallengeDayStatus::Completed);
    EXPECT_EQ(profile->SoftCurrency(), 140);
    EXPECT_EQ(profile->CurrentLevel(), 2);
    // The piggy bank goes by the journey level, here index 2, in the daily challenge too.
    EXPECT_TRUE(piggy->Calls().empty());
    EXPECT_EQ(league->Calls(), std::vector<std::string>{"AddLeagueScore:6:2"});
    EXPECT_FALSE(profile->CurrentDCLevelsLoseNumber.Contains(Engine::DateTime(2026, 12, 27)));
    EXPECT_TRUE(profile->CurrentDCLevelsLoseNumber.Contains(Engine::DateTime(2026, 12, 26)));
    // Streak and weekly quests are fed by the journey payout only.
    EXPECT_TRUE(streak->Calls().empty());
    EXPECT_TRUE(quests->Notifications().empty());
    const auto transactions = Sent("Currency_Transaction");
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0]["GameType"], "Daily_Challenge");
    EXPECT_EQ(transactions[0]["Payload"]["total_progress"], 3);
    EXPECT_EQ(transactions[0]["Payload"]["type"], "ad");
    // The day's file goes after the saved profile (decided): it held the won state.
    EXPECT_EQ(levelFile->deletes, std::vector<std::string>{"level 2, coins 140"});
}

// Two failures in turn: first a neighbour that throws, then a profile that cannot be written. The
// first must not stop the rest of the payout, the second must keep the level file.
TEST_F(PayoutTest, AFailingNeighbourOrProfileWriteNeverSplitsThePayoutNorLosesTheLevelFile) {
    // The league throws: logged, and the coins, the advance and the save still happen.
    struct ThrowingLeague final : ILeagueScore {
        void AddLeaderboardLeagueScore(int, int) override { throw std::runtime_error("league down"); }
    };
    auto payout = Journey();
    // Set after the wiring, in place of the recording league.
    payout->m_leagueScore = std::make_shared<ThrowingLeague>();
    payout->Execute(false);
    EXPECT_EQ(profile->SoftCurrency(), 120);
    EXPECT_EQ(profile->CurrentLevel(), 5);
    // The delete still finds the new level and coins on disk, so the save went through despite the
    // exception.
    EXPECT_EQ(levelFile->deletes, std::vector<std::string>{"level 5, coins 120"});
    bool logged = false;
    // The entry carries both the step that failed and the text of the exception, so the cause can
    // be read from the log.
    for (const auto& entry : log->Entries()) logged |= entry.message == "Level payout: league score failed: league down";
    EXPECT_TRUE(logged);

    // The profile cannot be written: the won level's file stays, so the win is not lost.
    writer = [](const std::filesystem::path&, std::string_view) { return Engine::FileWriteResult{false, "disk full"}; };
    levelFile->deletes.clear();
    // A new command is needed, because the earlier one was wired before the failing writer was
    // set.
    Journey()->Execute(false);
    // In memory the profile still advances, from 5 to 6; only the delete depends on the save
    // having worked.
    EXPECT_EQ(profile->CurrentLevel(), 6);
    EXPECT_TRUE(levelFile->deletes.empty());
    // The daily challenge keeps its file under the same condition.
    DailyChallenge()->Execute(false);
    EXPECT_TRUE(levelFile->deletes.empty());
}

// Coins near the int bound used to wrap (INT_MAX - 5 plus 20 gave -2147483634), and a
// multiplier large enough wrapped the reward itself: both payouts stop at the bound, logged,
// and pay everything else as usual.
TEST_F(PayoutTest, CoinsAndMultipliedRewardsPastTheIntRangeStopAtTheBound) {
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily challenge" : "journey");
        // Cleared for each payout, so the message of the first cannot satisfy the check of the
        // second.
        log->Clear();
        profile->SetCurrentLevel(4);
        // 5 below the bound, so a reward of 20 would pass it by 15.
        profile->SetSoftCurrency(INT_MAX - 5);
        if (daily) DailyChallenge()->Execute(false);
        else Journey()->Execute(false);
        EXPECT_EQ(profile->SoftCurrency(), INT_MAX);
        EXPECT_TRUE(log->Contains("Level payout: the coins: 2147483642 + 20 is beyond the int range; stopped at 2147483647"));
    }
    OverrideLevelConfiguration::Values values = level->Settings();
    // Half of INT_MAX is 1073741823, and 20 times that is far beyond the range, so the product
    // itself has to be stopped before it is added.
    values.CurrencyRewardMultiplier = INT_MAX / 2;
    level->Initialize(values);
    // Starting from 0 leaves the addition within range, so the limit is reached by the
    // multiplication alone.
    profile->SetSoftCurrency(0);
    log->Clear();
    // The multiplier counts only when the payout is called with true.
    DailyChallenge()->Execute(true);
    EXPECT_EQ(profile->SoftCurrency(), INT_MAX);
    EXPECT_TRUE(log->Contains("Level payout: the coins: 20 * 1073741823 is beyond the int range"));
}

// Each payout closes the scene's level save, so that no later save (a pause during the coin
// animation) writes the paid level again; the last ordered level, which pays nothing, too.
TEST_F(PayoutTest, EachPayoutClosesTheLevelSave) {
    // Gives the payout a save command of its own, with no chip banks, runs it and reports whether
    // the save was closed afterwards.
    const auto closedBy = [](std::shared_ptr<LevelPayoutCommand> payout) {
        auto save = std::make_shared<SaveGameStateCommand>(std::vector<Engine::Ref<ChipsBankView>>{}, nullptr);
        payout->m_saveGameStateCommand = save;
        payout->Execute(false);
        return save->Closed();
    };
    EXPECT_TRUE(closedBy(Journey()));
    EXPECT_TRUE(closedBy(DailyChallenge()));
    // Moves to the last ordered level, where the journey pays nothing and returns without a
    // profile save, yet must still close the level save.
    profile->SetCurrentLevel(9);
    EXPECT_TRUE(closedBy(Journey()));
}

} // namespace
} // namespace Client::Runtime::Testing
