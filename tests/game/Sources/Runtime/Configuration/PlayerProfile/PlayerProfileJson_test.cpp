/*
 * Checks the text form of a player profile in both directions. A profile built in code is written
 * and compared byte for byte with fixture files, which are then parsed and written again. Other
 * tests feed Parse with texts that are old, odd or broken: a bad value costs just its own member
 * and a warning, while a text that is no profile gives an error in the result. The fixture's clock
 * matters here, because missing times take the current time from it.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileJson.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// Adds two helpers to the profile fixture: one reads a single record out of the full fixture file,
// the other parses a text that is expected to be sound and reports the reason when it is not.
struct PlayerProfileJsonTest : ProfileTest {
    // A record with private fields, read from its object in the full fixture.
    template <typename T>
    std::shared_ptr<T> FromFullFixture(const char* key) {
        const auto json = Engine::ParseJson(Fixture("full_profile.json"));
        auto record = std::make_shared<T>();
        RecordJson::ReadRecord(json->at(key), *record, T::JsonName);
        return record;
    }

    std::shared_ptr<PlayerProfile> Parsed(std::string_view text) {
        auto result = PlayerProfileJson::Parse(text);
        // Records a failure but still returns, as ASSERT does not fit a function with a return
        // value. The result can be null, so callers assert it before use.
        EXPECT_TRUE(result.Profile) << result.Error;
        return result.Profile;
    }
};

// Every member set in code as the features set them (the records with private fields taken
// from their objects), timestamps in the Z, offset, unset and maximum forms.
std::shared_ptr<PlayerProfile> FullProfile(PlayerProfileJsonTest& test) {
    auto p = std::make_shared<PlayerProfile>("Jürgen 🐝 Ωmega");
    p->SetAvatarId("avatar_3");
    p->SetPlayerLives(4);
    p->SetPlayerLivesLastUpdateTime(DateTime(2024, 3, 10, 14, 5, 9, 500, DateTimeKind::Utc));
    p->SetHasInfiniteLives(true);
    // An uneven number of ticks shows whether the fraction of a second is written in full.
    p->SetInfiniteLivesDueTime(DateTime(2024, 3, 10, 15, 5, 9, DateTimeKind::Utc).AddTicks(1'234'567));
    p->SetCurrentLevel(57);
    p->SetCurrentLevelLoseNumber(2);
    p->SetSoftCurrency(1250);
    p->SetHammerPowerupsNumber(3);
    p->SetShufflePowerupsNumber(1);
    p->SetHandPowerupsNumber(2);
    p->SetLastActiveTime(DateTime(2024, 3, 10, 14, 5, 9, DateTimeKind::Utc));
    p->SetOnBoardingTutorialPassCount(1);
    p->SetLeagueId("league_gold");
    p->SetLeagueStartDate(DateTime(2024, 3, 4, DateTimeKind::Utc));
    p->SetLeagueScore(340);
    p->SetLeaguePrevScore(120);
    p->SetLastLeaguePlayerPosition(5);
    p->SetPrevLobbyLeaguePlayerPosition(7);
    p->SetLeagueRewardTaken(true);
    p->SetWinStreak(6);
    // Counts from the day of the test clock, so the value in the fixture file belongs to the
    // fixture's clock setting.
    p->UpdateNoAds(3);
    RecordJson::ReadRecord(Engine::Json{{"HasNoAds", true}}, *p, "test"); // the flag of earlier versions

    auto& race = *p->RaceData;
    race.FtuePassed = race.RaceIncludeFtueStage = race.EventStarted = true;
    race.EventStartTime = DateTime(2024, 3, 9, 8, 0, 0, DateTimeKind::Utc);
    race.NextRaceAvailableTime = DateTime(2024, 3, 11, 8, 0, 0, DateTimeKind::Utc);
    race.EventStartAnalyticsSent = race.Unlocked = true;
    race.CurrentStageIndex = 2;
    race.StageStarted = true;
    race.JoinRaceEventNotificationShown = race.JoinRaceStageNotificationShown = true;
    race.StageAttempts = 3;
    race.StageStartsCount = 4;
    race.PassedStagesCount = 2;
    const auto bot = [](std::string id, std::string name, float winRate) {
        return std::make_shared<BotSaveModel>(BotSaveModel{id, std::move(name), "avatar_" + id, "fast", 12, winRate});
    };
    const auto racer = [](int position, int previous, int place, DateTime time, bool player, std::shared_ptr<BotSaveModel> model) {
        auto r = std::make_shared<RacerData>();
        r->CurrentRacePosition = position;
        r->PreviousRacePosition = previous;
        r->MyPlace = place;
        r->LastPositionUpdateTime = time;
        r->IsPlayer = player;
        r->BotSaveModel = std::move(model);
        return r;
    };
    OrderedMap<int, std::shared_ptr<RacerData>> racers;
    // The player has no bot model, so this entry covers a null record inside the map.
    racers.Set(0, racer(3, 2, 1, DateTime(2024, 3, 10, 13, 0, 0, DateTimeKind::Utc), true, nullptr));
    racers.Set(1, racer(2, 2, 2, DateTime(2024, 3, 10, 12, 30, 0, 100, DateTimeKind::Utc), false, bot("1", "Ana", 0.1f)));
    racers.Set(2, racer(1, 0, 3, DateTime(2024, 3, 10, 12, 10, 0, DateTimeKind::Utc), false, bot("2", "Ben", 1.0f)));
    // Place and time stand at the upper end of their types. 1.0f / 3.0f, like 0.1f above, has no
    // exact binary form, so the digits a float is written with are pinned too.
    racers.Set(3, racer(0, 0, INT_MAX, DateTime::MaxValue(), false, bot("3", "Cleo", 1.0f / 3.0f)));
    race.CurrentRaceStage = std::make_shared<RaceStage>(DateTime(2024, 3, 10, 12, 0, 0, DateTimeKind::Utc), 86400, 50,
                                                        RewardsMap{{"coins", 100}, {"powerup_hammer", 1}}, racers, 3);
    race.CurrentRaceStage->RaceBotsUpdateCount = 5;
    race.CurrentRaceStage->WinnersIds = {0, 2};

    p->SessionsCount = 12;
    p->AvatarsUnlockStatus = {{"avatar_1", true}, {"avatar_3", false}};
    p->NameChanged = p->LeagueUnlocked = p->LeagueTutorialShown = p->StreakTutorialShown = p->StreakTutorialStarted = true;
    p->WoodTutorialShown = p->ChickenTutorialShown = p->GemTutorialShown = p->SleepingTileTutorialShown = true;
    p->PepperBombsTutorialShown = true;
    p->PrevLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::Demotion;
    p->PrevLobbyLeaderboardLeaguePlayerLocation = LeaderboardLeaguePlayerLocation::Promotion;
    p->LeagueBotsUpdateCount = 9;
    p->SavedWeeklyQuestsProgress = {{"collect_chips", 40}, {"use_hammer", 1}};
    p->PurchaseCount = 2;
    p->LevelAttemptNumber = 3;
    p->AttemptedLevel = 57;
    p->RateUsUsed = true;
    p->RateUsShowCount = 2;
    p->RateUsLastShowLevel = 40;
    p->CurrentDCLevelsLoseNumber.Set(DateTime(2024, 3, 9, DateTimeKind::Local), 2);
    p->LoseAlarmShown = true;
    p->LeagueRunsCount = 4;
    p->LeagueSetId = "set_a";
    // The record comes from the fixture file itself, so the byte comparison covers reading and
    // then writing its private members.
    p->SetWeeklyQuests(test.FromFullFixture<WeeklyQuests>("WeeklyQuests"));
    p->SetStreak(test.FromFullFixture<Streak>("Streak"));
    p->DailyRewards()->SetCompletedRvRewardId(2);
    p->DailyRewards()->SetFreeRewardResetAt(DateTime(2024, 3, 10, 20, 0, 0, DateTimeKind::Utc));
    p->DailyRewards()->AllRewardsResetAt = DateTime(2024, 3, 11, DateTimeKind::Utc);
    p->DailyRewards()->IsNotificationsEnabled = true;
    p->DailyRewards()->LteAutoShowNumber = 1;
    p->SetDailyChallengeData(test.FromFullFixture<DailyChallengeData>("DailyChallengeData"));
    auto& wheel = *p->WinnersWheelData();
    wheel.Unlocked = wheel.FreeSpinUsed = wheel.ProgressUpdated = true;
    wheel.SetWinnersWheelProgress(3);
    wheel.LevelStartedAt = 40;
    wheel.RewardId = 2;
    wheel.TotalSpinsCount = 5;
    p->PiggyBankData()->IsAvailable = true;
    p->PiggyBankData()->ContributedAmount = 250;
    return p;
}

TEST_F(PlayerProfileJsonTest, GoldenFilesAreWrittenByteForByteAndReadBackToTheSameBytes) {
    const std::string newProfile = Fixture("new_profile.json");
    const std::string fullProfile = Fixture("full_profile.json");
    // The new profile holds times taken from the clock, so the clock must not move before this
    // line.
    EXPECT_EQ(PlayerProfileJson::ToText(PlayerProfile("Player 42")), newProfile);
    const auto full = FullProfile(*this);
    EXPECT_EQ(PlayerProfileJson::ToText(*full), fullProfile);
    // Text and JSON value are two ways to write a profile and must give the same bytes.
    EXPECT_EQ(Engine::DumpJson(RecordJson::WriteRecord(*full)), fullProfile) << "the value form agrees with the text";
    // Both files must come through a read and a write unchanged, and the log check below shows
    // that no value was dropped with a warning on the way.
    for (const std::string* text : {&newProfile, &fullProfile}) {
        auto parsed = Parsed(*text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(PlayerProfileJson::ToText(*parsed), *text);
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning) + log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(PlayerProfileJsonTest, ReadingMatchesKeysInAnyCaseIgnoresUnknownAndReadOnlyKeysAndUsesTheSetters) {
    // Several members come twice, once under the field's key and once under the property's, with
    // different values. Which one wins depends on whether the property can be set: Progress is
    // read-only, so 99 is ignored and m_progress gives 4, while Version has a setter, so 6
    // replaces 2.
    const auto profile = Parsed(R"({"playername":"Ann","SOFTCURRENCY":7,"Surprise":{"x":1},"hasnoads":true,
        "Streak":{"M_PROGRESS":4,"Progress":99,"m_id":"s1","Id":"other","m_rewards":{"3":true},"Rewards":{"9":false}},
        "weeklyquests":{"m_previousWeeklyRewardProgress":1,"m_version":2,"PreviousWeeklyRewardProgress":5,"VERSION":6,
          "m_weekIndex":3,"CurrentWeekIndex":8,
          "m_unclaimedWeeklyRewards":[{"Claimed":false,"Target":30,"Rewards":{"coins":5},"ChestLevel":2}],
          "UnclaimedWeeklyRewards":[{"Claimed":true,"Target":1,"Rewards":{},"ChestLevel":0}],
          "m_quests":{"q":{"configid":"q","TARGET":9,"StarReward":1,"Description":"d","m_claimed":false,"claimed":true}},
          "QuestsList":[{"ConfigId":"other"}]},
        "DailyChallengeData":{"m_milestones":[{"Target":3,"Rewards":{"powerup_high":2,"coins":100}}]}})");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PlayerName(), "Ann");
    EXPECT_EQ(profile->SoftCurrency(), 7);
    EXPECT_TRUE(profile->HasNoAds());
    EXPECT_EQ(profile->Streak()->Progress(), 4);
    EXPECT_EQ(profile->Streak()->Id(), "s1");
    EXPECT_EQ(profile->Streak()->Rewards(), (OrderedMap<int, bool>{{3, true}}));
    const auto& week = *profile->WeeklyQuests();
    EXPECT_EQ(week.PreviousWeeklyRewardProgress(), 5) << "read back through its setter, after the field";
    EXPECT_EQ(week.Version(), 6);
    // The 8 under CurrentWeekIndex is ignored, so the field's 3 stands.
    EXPECT_EQ(week.CurrentWeekIndex(), 3);
    // The second list, with Target 1, neither replaces nor extends the first.
    ASSERT_EQ(week.UnclaimedWeeklyRewards().size(), 1u) << "each unclaimed chest once";
    EXPECT_EQ(week.UnclaimedWeeklyRewards()[0]->Target, 30);
    ASSERT_EQ(week.Quests().size(), 1u);
    const auto& quest = *week.Quests().begin()->second;
    EXPECT_EQ(quest.ConfigId, "q");
    EXPECT_EQ(quest.Target, 9);
    EXPECT_TRUE(quest.Claimed()) << "\"Claimed\" follows \"m_claimed\" through the setter";
    const auto& milestones = profile->DailyChallengeData()->Milestones();
    ASSERT_TRUE(milestones && milestones->size() == 1u);
    // powerup_high is renamed to powerup_hand as the milestone is read; its amount of 2 is kept.
    EXPECT_EQ((*milestones)[0].Rewards, (OrderedMap<std::string, int>{{"powerup_hand", 2}, {"coins", 100}}));
}

TEST_F(PlayerProfileJsonTest, AnOldFileLackingKeysKeepsTheNewProfileValuesAndNullRecordsReadAsNewRecords) {
    // Moved before the parse, so that the load time differs from the fixture's start: 14:05:09.25
    // plus two hours is the 16:05:09.25 expected below.
    clock->Advance(Engine::TimeSpan::FromHours(2));
    // The three bytes are the UTF-8 byte order mark, which the parser must skip.
    const auto profile = Parsed("\xEF\xBB\xBF"
                                R"({"PlayerName":"Old","CurrentLevel":12,"DailyRewards":null,"Streak":null,"WeeklyQuests":null,
                                  "RaceData":null,"DailyChallengeData":null,"WinnersWheelData":null,"PiggyBankData":null,
                                  "AvatarId":null})");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->CurrentLevel(), 12);
    EXPECT_EQ(profile->PlayerLivesLastUpdateTime(), DateTime(2024, 3, 10, 16, 5, 9, 250)) << "a missing UTC time is the load time";
    // A null record is replaced by a new one, so code that uses the profile can follow these
    // pointers.
    ASSERT_TRUE(profile->DailyRewards() && profile->Streak() && profile->WeeklyQuests() && profile->RaceData &&
                profile->DailyChallengeData() && profile->WinnersWheelData() && profile->PiggyBankData());
    EXPECT_EQ(profile->WinnersWheelData()->RewardId, -1);
    EXPECT_TRUE(profile->Streak()->Finished());
    EXPECT_EQ(profile->RaceData->StageStartsCount, 1);
    // Written again, it is the new profile with the name and the level read.
    auto expected = Engine::ParseJson(Fixture("new_profile.json"));
    (*expected)["PlayerName"] = "Old";
    (*expected)["CurrentLevel"] = 12;
    // These three times are missing from the text and so take the load time, unlike the file,
    // which holds the earlier clock time.
    for (const char* key : {"PlayerLivesLastUpdateTime", "InfiniteLivesDueTime", "LastActiveTime"})
        (*expected)[key] = "2024-03-10T16:05:09.25Z";
    EXPECT_EQ(PlayerProfileJson::ToText(*profile), Engine::DumpJson(*expected));
}

TEST_F(PlayerProfileJsonTest, NullableMembersStayNullAndBadValuesKeepTheirDefaultWithAWarning) {
    // Six values are bad and give the six warnings counted below: the lives, the infinite-lives
    // flag, the start date, the key that is no date, the coins and the 7 among the chests. The
    // nulls are accepted and stay silent.
    const auto profile = Parsed(R"({"PlayerLives":"many","HasInfiniteLives":1,"LeagueStartDate":"yesterday",
        "Streak":{"m_rewards":null},"DailyChallengeData":{"m_milestones":null,"LevelsAttempts":null},
        "RaceData":{"CurrentRaceStage":null},"CurrentDCLevelsLoseNumber":{"not a date":1,"2024-03-01T00:00:00":2},
        "SoftCurrency":4294967296,"WeeklyQuests":{"m_weeklyRewards":[{"Target":1},7,{"Target":3}]}})");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->PlayerLives(), 0);
    EXPECT_FALSE(profile->HasInfiniteLives());
    EXPECT_EQ(profile->LeagueStartDate(), DateTime::MinValue());
    // 4294967296 cut to 32 bits would be 0 as well; the warning count shows that it was refused
    // and not cut.
    EXPECT_EQ(profile->SoftCurrency(), 0);
    EXPECT_FALSE(profile->Streak()->Rewards());
    EXPECT_FALSE(profile->DailyChallengeData()->Milestones());
    EXPECT_FALSE(profile->DailyChallengeData()->LevelsAttempts);
    EXPECT_FALSE(profile->RaceData->CurrentRaceStage);
    // The entry with the bad key is dropped alone; the one after it is kept.
    EXPECT_EQ(profile->CurrentDCLevelsLoseNumber, (OrderedMap<DateTime, int>{{DateTime(2024, 3, 1), 2}}));
    const auto& chests = profile->WeeklyQuests()->WeeklyRewards();
    ASSERT_EQ(chests.size(), 3u) << "a bad chest keeps its place";
    EXPECT_EQ(chests[0]->Target, 1);
    // The bad chest is a null pointer, so a user of this list has to test an element before
    // following it.
    EXPECT_FALSE(chests[1]);
    EXPECT_EQ(chests[2]->Target, 3);
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 6u);
}

// Counts no game makes, each in an otherwise sound profile read by the real parser: a
// negative count reads as 0 and a number past the int range as the field's default (0), each
// with one warning; values at the bounds are kept; the rest of the profile (the name, 7 coins
// unless the case is about the coins) is kept.
TEST_F(PlayerProfileJsonTest, CountsNoGameMakesReadAsZeroWithAWarningAndTheRestIsKept) {
    struct Case {
        const char* name;
        const char* keyAndValue;
        std::function<long long(const PlayerProfile&)> read;
        long long expected;
        std::string logged;
    };
    const auto coins = [](const PlayerProfile& p) -> long long { return p.SoftCurrency(); };
    const auto lives = [](const PlayerProfile& p) -> long long { return p.PlayerLives(); };
    // 2147483648 and -2147483649 lie one step outside the int range at either end. They give the
    // message about the type and not the one for a negative count, while 2147483647 is kept
    // without a warning.
    const std::vector<Case> cases = {
        {"coins -100", R"("SoftCurrency":-100)", coins, 0, "\"SoftCurrency\" is -100"},
        {"hammers -5", R"("HammerPowerupsNumber":-5)", [](const PlayerProfile& p) -> long long { return p.HammerPowerupsNumber(); },
         0, "\"HammerPowerupsNumber\" is -5"},
        {"lives -3", R"("PlayerLives":-3)", lives, 0, "\"PlayerLives\" is -3"},
        {"current level -4", R"("CurrentLevel":-4)", [](const PlayerProfile& p) -> long long { return p.CurrentLevel(); }, 0,
         "\"CurrentLevel\" is -4"},
        {"attempts -1", R"("LevelAttemptNumber":-1)", [](const PlayerProfile& p) -> long long { return p.LevelAttemptNumber; }, 0,
         "\"LevelAttemptNumber\" is -1"},
        {"a day's losses -2", R"("CurrentDCLevelsLoseNumber":{"2024-03-01T00:00:00":-2})",
         [](const PlayerProfile& p) -> long long { return p.CurrentDCLevelsLoseNumber[0].second; }, 0,
         "\"CurrentDCLevelsLoseNumber\" is -2"},
        {"lives 2147483648", R"("PlayerLives":2147483648)", lives, 0, "\"PlayerLives\" should be a 32-bit integer"},
        {"lives -2147483649", R"("PlayerLives":-2147483649)", lives, 0, "\"PlayerLives\" should be a 32-bit integer"},
        {"lives at INT_MAX", R"("PlayerLives":2147483647)", lives, INT_MAX, ""},
        {"coins at INT_MAX", R"("SoftCurrency":2147483647)", coins, INT_MAX, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lives as long as the test, so it is emptied here or the counts would add up over
        // the cases.
        log->Clear();
        // A record reads the first of repeated keys: the case's comes before the usual coins.
        const std::string text = std::string(R"({"PlayerName":"P",)") + c.keyAndValue + R"(,"SoftCurrency":7})";
        const auto profile = Parsed(text);
        ASSERT_TRUE(profile);
        EXPECT_EQ(c.read(*profile), c.expected);
        EXPECT_EQ(profile->PlayerName(), "P");
        // Cases about the coins put their own value first and it decides: -100 gives 0 even though
        // a 7 follows.
        if (std::string(c.keyAndValue).find("SoftCurrency") == std::string::npos) {
            EXPECT_EQ(profile->SoftCurrency(), 7);
        }
        EXPECT_EQ(log->Count(Engine::LogLevel::Warning), c.logged.empty() ? 0u : 1u);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log->Contains(c.logged)) << c.logged;
        }
    }
}

TEST_F(PlayerProfileJsonTest, MilestoneTiersBecomeBoostersInPlaceAndACollisionIsLogged) {
    struct Case {
        const char* rewards;
        OrderedMap<std::string, int> expected;
        std::size_t errors;
    };
    // Low, medium and high become shuffle, hammer and hand. In the last case powerup_low would
    // become powerup_shuffle, which is there already: the 2 is kept, the 1 is dropped and one
    // error is logged.
    for (const Case& c : {Case{R"({"powerup_high":2,"coins":100})", {{"powerup_hand", 2}, {"coins", 100}}, 0},
                          Case{R"({"coins":1,"powerup_low":3,"powerup_medium":4})", {{"coins", 1}, {"powerup_shuffle", 3}, {"powerup_hammer", 4}}, 0},
                          Case{R"({"powerup_low":1,"powerup_shuffle":2})", {{"powerup_shuffle", 2}}, 1}}) {
        SCOPED_TRACE(c.rewards);
        log->Clear();
        DailyChallengeMilestone milestone;
        RecordJson::ReadRecord(*Engine::ParseJson(std::string(R"({"Target":3,"Rewards":)") + c.rewards + "}"), milestone, "test");
        milestone.AfterJsonRead(); // ReadRecord ran it once already; a second run changes nothing
        EXPECT_EQ(milestone.Target, 3);
        EXPECT_EQ(milestone.Rewards, c.expected);
        // Counted after both runs, so the collision is reported once; the second run finds no tier
        // key left.
        EXPECT_EQ(Errors().size(), c.errors);
    }
}

TEST_F(PlayerProfileJsonTest, TextsThatHoldNoProfileSayWhy) {
    // Empty, blank and mark-only texts, valid JSON that is not an object, and cut or senseless
    // text take the same way out: no profile and a reason in Error, with no exception.
    for (const char* text : {"", "  \n", "\xEF\xBB\xBF", "null", "[1]", "{\"PlayerName\":", "garbage"}) {
        const auto result = PlayerProfileJson::Parse(text);
        EXPECT_FALSE(result.Profile) << text;
        EXPECT_FALSE(result.Error.empty()) << text;
    }
}

TEST_F(PlayerProfileJsonTest, TheWriterReplacesInvalidUtf8InsteadOfThrowing) {
    // 0xC3 opens a two-byte UTF-8 sequence, but a space follows, so the name is invalid.
    PlayerProfile profile("bad \xC3 name");
    std::string text;
    EXPECT_NO_THROW(text = PlayerProfileJson::ToText(profile));
    const auto back = Parsed(text);
    ASSERT_TRUE(back);
    // The bad byte comes back as the replacement character U+FFFD, three bytes in UTF-8; the text
    // around it is unchanged.
    EXPECT_EQ(back->PlayerName(), "bad \xEF\xBF\xBD name");
}

TEST_F(PlayerProfileJsonTest, RacerTextForLogs) {
    // PreviousRacePosition and IsPlayer are not set here, so the text shows their defaults, 0 and
    // False. The time is written without its zone.
    RacerData racer;
    racer.CurrentRacePosition = 2;
    racer.MyPlace = 1;
    racer.LastPositionUpdateTime = DateTime(2024, 3, 10, 14, 5, 9, DateTimeKind::Utc);
    EXPECT_EQ(racer.ToString(), "RacerData { CurrentRacePosition = 2, PreviousRacePosition = 0, MyPlace = 1, "
                                "LastPositionUpdateTime = 2024-03-10 14:05:09, IsPlayer = False, ");
}

} // namespace
} // namespace Client::Runtime::Testing
