#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LobbyFeaturesSeen.h"

namespace Client::Runtime::Testing {
namespace {

// A journey level worth trophies (every level after the first), won as a player wins it: Play, drops where the hand and
// the board are drawn, Continue where it is drawn. Its trophies reach the league's score
// only while a league runs.
struct LeagueScoreRunTest : GameFieldRunTest {
    static constexpr int Trophies = 7;
    static constexpr int LevelIndex = 5; // level 6: a won level from here on goes back to the lobby

    // The lobby after the competitions' start (which makes the first league), with the league
    // open from the first level.
    std::shared_ptr<PlayerProfile> Enter() {
        WriteJourneyStartingWith(JourneyLevel(1), JourneyLevels, [](nlohmann::ordered_json& level) { level["TrophyCount"] = Trophies; });
        App<GameConfigurationProvider>()->Editable()->LeagueUnlockLevel = 0;
        EnterLobby();
        StartCompetitions();
        std::shared_ptr<PlayerProfile> profile = App<PlayerProfile>();
        profile->LeagueTutorialShown = true;
        SeeLobbyFeatures(*profile);
        SeeNewAvatars(*profile);
        profile->SetCurrentLevel(LevelIndex);
        return profile;
    }
    void WinTheLevel() {
        PlayFromLobby();
        FindLevel();
        DropToTheEnd();
        ASSERT_TRUE(root->Play->Won->Value()) << "the level was not won";
        ContinueOnLevelWonPopup(LevelIndex + 1);
        ASSERT_TRUE(RunUntil([&] { return Loaded("Lobby") && !Loaded("Activity_Main"); })) << "the lobby never came back";
    }
};

TEST_F(LeagueScoreRunTest, AWonLevelAddsItsTrophiesToALeagueAnHourOld) {
    std::shared_ptr<PlayerProfile> profile = Enter();
    ASSERT_TRUE(profile->LeagueId().has_value()) << "the competitions' start made no league";
    profile->SetLeagueStartDate(Engine::Clock::Get().UtcNow().AddSeconds(-3600));
    const int before = profile->LeagueScore();
    WinTheLevel();
    EXPECT_EQ(profile->LeagueScore(), before + Trophies);
}

// No league pinned, or one whose time is over: the win adds nothing.
TEST_F(LeagueScoreRunTest, WithoutALeagueAWonLevelAddsNothing) {
    std::shared_ptr<PlayerProfile> profile = Enter();
    profile->SetLeagueId(std::nullopt);
    const int before = profile->LeagueScore();
    WinTheLevel();
    EXPECT_EQ(profile->LeagueScore(), before);
}

TEST_F(LeagueScoreRunTest, AfterTheLeaguesEndAWonLevelAddsNothing) {
    std::shared_ptr<PlayerProfile> profile = Enter();
    ASSERT_TRUE(profile->LeagueId().has_value());
    profile->SetLeagueStartDate(Engine::Clock::Get().UtcNow().AddSeconds(-400 * 24 * 3600));
    const int before = profile->LeagueScore();
    WinTheLevel();
    EXPECT_EQ(profile->LeagueScore(), before);
}

} // namespace
} // namespace Client::Runtime::Testing
