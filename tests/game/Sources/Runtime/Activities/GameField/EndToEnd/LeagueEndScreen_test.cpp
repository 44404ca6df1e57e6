/*
 * Plays the end of a league through the real lobby and leaderboard, with taps on drawn text and
 * objects. The fixture first shapes the profile and the league table so that the league is over
 * and the player's place is known. The test then claims the reward, moves up, and compares the
 * screen, the profile and the save file after those steps. Order matters: each tap needs the
 * screen the previous one led to, and the analytics trace spans the taps from the tab to the
 * trophy.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeaderboardLeagueRewardPanelView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueEndLook.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueOutcomeViews.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/ShowLeaderboardLeagueTopPanelBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/AnalyticsTrace.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LeagueTable.h"

namespace Client::Runtime::Testing {
namespace {

// The league's end as a player meets it: the lowest league "bronze" ended yesterday with the
// player third; the Leaderboard tab, the reward's claim, the move up and a trophy's tooltip,
// each where drawn.
struct LeagueEndScreenTest : EndToEndTest {
    std::shared_ptr<PlayerProfile> profile;

    void SetUp() override {
        profile = EnterLobbyWithTheLeague(*this);
        // Set before the tab is opened, because a first opening puts the info popup over the
        // league.
        profile->LeagueUnlocked = true;
        ASSERT_EQ(profile->LeagueId(), std::optional<std::string>("bronze"));
        profile->SetLeagueStartDate(Engine::Clock::Get().UtcNow() - Engine::TimeSpan::FromDays(8));
        // The first two bots met get 1000 and the others 10. Null rows and the player's own row
        // don't use up the count, so with the player at 500 exactly two rows are ahead, which
        // gives place 3.
        int ahead = 2;
        for (const auto& row : App<LeaderboardSave>()->PlayersLeague())
            if (row && !row->IsMe) row->Score = ahead-- > 0 ? 1000 : 10;
        profile->SetLeagueScore(500);
    }
    // Reads the whole file from disk; a file that can't be opened yields an empty string.
    std::string Saved() const {
        std::ifstream in(dataFolder.path / LeaderboardSave::FileName);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(LeagueEndScreenTest, TheRewardIsClaimedAndTheNextLeagueStartsWhereDrawn) {
    const int coins = profile->SoftCurrency();
    const int runs = profile->LeagueRunsCount;
    const auto trophies = App<LeaderboardLeagueTrophyCollection>();
    // Drops the events of entering the lobby, so the golden comparison starts at the tab tap.
    analytics.Take();
    ASSERT_TRUE(eye.TapText("Leaderboard"));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(LeagueEndLook::ClaimText)); }, 400)) << eye.TextsDrawn();
    EXPECT_TRUE(eye.Shows("x100"));
    EXPECT_TRUE(eye.ShowsAt("League", "Bronze"));
    EXPECT_EQ(Scenes().FindObjectOfType<LeaderboardLeagueRewardPanelView>(true)->m_trophyIcon->GetSprite(),
              trophies->Find("bronze")->TrophySprite());
    ASSERT_TRUE(eye.TapText(LeagueEndLook::ClaimText));
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows(LeagueEndLook::MoveUpText)); }, 120)) << eye.TextsDrawn();
    // Checked before the move up is tapped: the claim alone pays the coins and marks the reward
    // taken, and moving up clears that mark again.
    EXPECT_EQ(profile->SoftCurrency(), coins + 100);
    EXPECT_TRUE(profile->LeagueRewardTaken());
    EXPECT_TRUE(eye.ShowsAt("League", "Silver"));
    EXPECT_TRUE(eye.ShowsAt("Place", "3"));
    EXPECT_EQ(Scenes().FindObjectOfType<LeaderboardLeagueNextLeagueView>(true)->m_nextTrophyIcon->GetSprite(),
              trophies->Find("silver")->TrophySprite());
    ASSERT_TRUE(eye.TapText(LeagueEndLook::MoveUpText));
    // The condition is never true, so this simply plays all 240 frames to let the move up finish.
    RunUntil([] { return false; }, 240);
    EXPECT_FALSE(eye.Shows(LeagueEndLook::MoveUpText));
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("silver"));
    EXPECT_EQ(profile->LeagueSetId, std::optional<std::string>("starter"));
    EXPECT_EQ(profile->LeagueRunsCount, runs + 1);
    EXPECT_FALSE(profile->LeagueRewardTaken());
    EXPECT_EQ(Saved(), App<LeaderboardSave>()->ToText()) << "the new table is in the file";
    // Two bots stood at 1000 in the old table, so a leftover row would fail here.
    for (const auto& row : App<LeaderboardSave>()->PlayersLeague()) {
        if (row && !row->IsMe) {
            EXPECT_LT(row->Score, 1000) << "a fresh table";
        }
    }
    EXPECT_TRUE(eye.Shows("Silver")) << "the popup's title names the new league";

    // The new league's trophy is the marked one; tapped, its tooltip lists silver's first reward.
    const auto panel = Scenes().FindObjectOfType<ShowLeaderboardLeagueTopPanelBehaviorTree>(true);
    ASSERT_TRUE(panel);
    // Views are indexed in league order: bronze at 0, silver at 1.
    const auto silver = panel->m_leaderboardLeagueTrophyViews.at(1);
    EXPECT_TRUE(silver->CurrentTrophy()->ActiveInHierarchy());
    EXPECT_FALSE(panel->m_leaderboardLeagueTrophyViews.at(0)->CurrentTrophy()->ActiveInHierarchy());
    ASSERT_TRUE(eye.TapObject(silver->GetGameObject()));
    RunUntil([] { return false; }, 2);
    EXPECT_TRUE(eye.Shows("x500")) << eye.TextsDrawn();
    ExpectScreenIsUsable();
    // 210 frames make 2.1 seconds, just past the tooltip's two.
    RunUntil([] { return false; }, 210); // frames of 10 ms
    EXPECT_FALSE(eye.Shows("x500")) << "hidden after two seconds";
    // Taken before Home is tapped, so events from leaving the screen stay out of the trace.
    EXPECT_TRUE(MatchesGolden(analytics.Take(), std::filesystem::path(__FILE__).parent_path() / "league_end.trace"));

    ASSERT_TRUE(eye.TapText("Home"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(LeaderboardScene::Name); }, 200));
}

} // namespace
} // namespace Client::Runtime::Testing
