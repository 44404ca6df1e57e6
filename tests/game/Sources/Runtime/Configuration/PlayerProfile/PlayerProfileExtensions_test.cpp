/*
 * Checks the property objects built over a player profile and its records. A builder returns a new
 * object that reads and writes the member itself, so two objects over one member agree, and a
 * write raises the profile's event where the member has one. A table of rows runs the same check
 * on the read-write builders; the other tests cover repeated sets, replaced records, and a value
 * that depends on the clock.
 */
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfileExtensions.h"

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/RecordJson.h"
#include "tests/game/Sources/Runtime/Configuration/PlayerProfile/ProfileTest.h"

namespace Client::Runtime::Testing {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
namespace X = PlayerProfileExtensions;

// Adds the check behind the table to the profile fixture. It builds two properties over one fresh
// profile, writes through the first, and looks at the result from three sides: the second
// property, the written record and the event log.
struct PlayerProfileExtensionsTest : ProfileTest {
    // Sets value through one property and checks: a second property on the member reads it,
    // the member under its file key holds it, and exactly `event` fired ("" for none).
    template <typename T, typename Build>
    void CheckReadWrite(const char* key, Build build, T value, const std::string& event) {
        SCOPED_TRACE(key);
        auto profile = std::make_shared<PlayerProfile>("P");
        EventLog events(*profile);
        auto one = build(profile);
        auto two = build(profile);
        EXPECT_NE(one, two) << "nothing is cached";
        // If the member already held the value, the check after the write would pass even with no
        // write.
        EXPECT_NE(RecordJson::WriteRecord(*profile)[key], RecordJson::ToJson(value)) << "the table's value is not the default";
        one->SetValue(value);
        EXPECT_EQ(two->Value(), value);
        EXPECT_EQ(RecordJson::WriteRecord(*profile)[key], RecordJson::ToJson(value));
        // An empty event means the log must stay empty, so a silent member that starts to raise
        // fails here.
        EXPECT_EQ(events.lines, event.empty() ? std::vector<std::string>{} : std::vector<std::string>{event});
    }
};

// The builder's name is also turned into the file key, so a row works just where the two are
// equal.
#define ROW(Name, value, event) CheckReadWrite(#Name, [](const auto& p) { return X::Name(p); }, value, event)

TEST_F(PlayerProfileExtensionsTest, EachReadWriteBuilderReadsAndWritesItsMemberAndRaisesExactlyItsEvent) {
    // The value's type is taken as T and must match the property's: nullable members get the
    // optional, the others the plain string.
    const std::string s = "x";
    const std::optional<std::string> o = "x";
    const DateTime t(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc);
    const auto d = LeaderboardLeaguePlayerLocation::Demotion;
    ROW(PlayerName, s, "PlayerName x");
    ROW(AvatarId, o, "AvatarId x");
    ROW(PlayerLives, 7, "PlayerLives 7");
    ROW(PlayerLivesLastUpdateTime, t, "");
    ROW(CurrentLevel, 7, "");
    ROW(SoftCurrency, 7, "SoftCurrency 7");
    ROW(HasInfiniteLives, true, "InfiniteLives true");
    ROW(HammerPowerupsNumber, 7, "Hammer 7");
    ROW(ShufflePowerupsNumber, 7, "Shuffle 7");
    ROW(HandPowerupsNumber, 7, "Hand 7");
    ROW(LastActiveTime, t, "");
    ROW(CurrentLevelLoseNumber, 7, "LoseNumber 7");
    ROW(WinStreak, 7, "");
    ROW(OnBoardingTutorialPassCount, 7, "");
    ROW(LeagueId, o, "");
    ROW(LeagueScore, 7, "");
    ROW(LeaguePrevScore, 7, "");
    ROW(LeagueStartDate, t, "");
    ROW(LeagueRewardTaken, true, "");
    ROW(PrevLeaderboardLeaguePlayerLocation, d, "");
    ROW(PrevLobbyLeaderboardLeaguePlayerLocation, d, "");
    ROW(PrevLobbyLeaguePlayerPosition, 7, "");
    ROW(SessionsCount, 7, "");
    ROW(NameChanged, true, "");
    ROW(LeagueUnlocked, true, "");
    ROW(LeagueTutorialShown, true, "");
    ROW(StreakTutorialShown, true, "");
    ROW(StreakTutorialStarted, true, "");
    ROW(WoodTutorialShown, true, "");
    ROW(ChickenTutorialShown, true, "");
    ROW(GemTutorialShown, true, "");
    ROW(SleepingTileTutorialShown, true, "");
    ROW(PepperBombsTutorialShown, true, "");
    ROW(InfiniteLivesDueTime, t, "");
    ROW(RateUsUsed, true, "");
    ROW(RateUsShowCount, 7, "");
    ROW(RateUsLastShowLevel, 7, "");
    ROW(LoseAlarmShown, true, "");
    ROW(LeagueRunsCount, 7, "");
    ROW(LeagueSetId, o, "");
}

TEST_F(PlayerProfileExtensionsTest, SettingAnEventedValueToItselfStillRaisesOncePerSet) {
    auto profile = std::make_shared<PlayerProfile>("P");
    EventLog events(*profile);
    auto coins = X::SoftCurrency(profile);
    coins->SetValue(0);
    // Zero is the value already there, yet a second line is expected: this setter raises on a set,
    // not on a change.
    coins->SetValue(0);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"SoftCurrency 0", "SoftCurrency 0"}));
}

TEST_F(PlayerProfileExtensionsTest, RecordPropertiesStayWithTheirRecord) {
    auto profile = std::make_shared<PlayerProfile>("P");
    auto oldStreak = profile->Streak();
    auto unlocked = X::Unlocked(oldStreak);
    auto joined = X::Joined(oldStreak);
    auto progress = X::Progress(oldStreak);
    unlocked->SetValue(true);
    EXPECT_TRUE(oldStreak->Unlocked);
    RecordJson::ReadRecord(Engine::Json{{"m_joined", true}, {"m_progress", 4}}, *oldStreak, "test");
    // After this the properties built above still point to the old record, so code that follows
    // the profile has to build new ones.
    profile->SetStreak(std::make_shared<Streak>());
    EXPECT_TRUE(joined->Value()) << "still the record it was built on";
    EXPECT_EQ(progress->Value(), 4);
    EXPECT_TRUE(unlocked->Value());
    EXPECT_FALSE(profile->Streak()->Unlocked);

    auto week = profile->WeeklyQuests();
    auto weekUnlocked = X::Unlocked(week);
    weekUnlocked->SetValue(true);
    EXPECT_TRUE(week->Unlocked);
    EXPECT_TRUE(X::Unlocked(week)->Value());
}

TEST_F(PlayerProfileExtensionsTest, HasNoAdsTurnsFalseAtLocalMidnightWithoutAWrite) {
    auto profile = std::make_shared<PlayerProfile>("P");
    profile->UpdateNoAds(1); // local 2024-03-10 15:05 (+01:00): the last day is 11 March
    // The same object is read before and after the clock moves, so its answer must be worked out
    // at the read and not stored.
    auto noAds = X::HasNoAds(profile);
    clock->SetUtcNow(DateTime(2024, 3, 11, 22, 59, 59, DateTimeKind::Utc)); // 23:59:59 local
    EXPECT_TRUE(noAds->Value());
    clock->SetUtcNow(DateTime(2024, 3, 11, 23, 0, 0, DateTimeKind::Utc)); // local midnight
    EXPECT_FALSE(noAds->Value());
}

TEST_F(PlayerProfileExtensionsTest, TheWheelProgressRaisesOnlyOnAChange) {
    WinnersWheelData wheel;
    std::vector<int> raised;
    auto c = wheel.WinnersWheelProgressChanged.Connect([&](int v) { raised.push_back(v); });
    wheel.SetWinnersWheelProgress(3);
    raised.clear();
    // Setting 3 again raises nothing, unlike the coins above, which raise on an equal value too.
    wheel.SetWinnersWheelProgress(3);
    EXPECT_TRUE(raised.empty());
    wheel.SetWinnersWheelProgress(4);
    EXPECT_EQ(raised, (std::vector<int>{4}));
}

} // namespace
} // namespace Client::Runtime::Testing
