#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeaderboardScene.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/ShowLeaderboardLeagueInfoPopupBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/LeagueTable.h"

namespace Client::Runtime::Testing {
namespace {

// The league screen as a player uses it: opened by the Leaderboard tab where it is drawn,
// read, its info closed where drawn, left by Home. The league table is made as the start-up
// makes it (EnterLobby skips the start-up).
struct LeagueScreenTest : EndToEndTest {
    std::shared_ptr<PlayerProfile> profile;

    void SetUp() override {
        profile = EnterLobbyWithTheLeague(*this);
        // The league runs from now, as the league tutorial starts it.
        profile->SetLeagueStartDate(Engine::Clock::Get().UtcNow());
    }
    // The bots ahead of the player: 10, 20, ... and the player's 1 last.
    void BotsAhead() {
        int score = 0;
        for (const auto& row : App<LeaderboardSave>()->PlayersLeague())
            if (row && !row->IsMe)
                row->Score = (score += 10);
        profile->SetLeagueScore(1);
    }
    Engine::GameObject* InLeague(const std::string& name) {
        for (const auto& root : Scenes().GetSceneByName(LeaderboardScene::Name).GetRootGameObjects())
            if (auto* found = FindIn(root->GetTransform(), name))
                return found;
        return nullptr;
    }
    // The row views under the list, shown ones only.
    std::vector<Engine::Ref<LeaderboardLeagueItemView>> Rows() {
        std::vector<Engine::Ref<LeaderboardLeagueItemView>> rows;
        Engine::GameObject* content = InLeague("LeagueListContent");
        for (int i = 0; content && i < content->GetTransform().ChildCount(); ++i)
            if (auto row =
                    content->GetTransform().GetChild(i).GetGameObject().GetComponent<LeaderboardLeagueItemView>())
                if (row->GetGameObject().ActiveSelf())
                    rows.push_back(row);
        return rows;
    }
    static std::string Label(Engine::GameObject& row, const std::string& child) {
        Engine::GameObject* found = FindIn(row.GetTransform(), child);
        return found ? found->GetComponent<Engine::TextLabel>()->GetText() : "<none>";
    }
    // Once the list has settled, every row drawn in the list's view reads its row's place and
    // score, the player's row the player's name, and the player's row is among them.
    void ExpectTheListMatchesTheTable() {
        Engine::GameObject* list = InLeague("LeagueList");
        ASSERT_TRUE(list);
        const auto view = eye.DrawnArea(*list);
        ASSERT_TRUE(view);
        bool playerDrawn = false;
        for (const auto& row : Rows()) {
            const auto& model = *row->LeagueLeaderboardPlayerModel;
            EXPECT_EQ(Label(row->GetGameObject(), "Position"), std::to_string(model.Position));
            EXPECT_EQ(Label(row->GetGameObject(), "Score"), std::to_string(model.Score));
            Engine::GameObject* name = FindIn(row->GetGameObject().GetTransform(), "Name");
            const auto drawn = eye.DrawnArea(*name);
            if (!drawn || drawn->yMax() < view->yMin() || drawn->yMin() > view->yMax())
                continue;
            if (model.IsMe) {
                playerDrawn = true;
                EXPECT_TRUE(eye.ShowsAt("Name", profile->PlayerName()));
            }
            EXPECT_TRUE(eye.ShowsAt("Position", std::to_string(model.Position)));
        }
        EXPECT_TRUE(playerDrawn) << "the player's row is not drawn in the list";
    }
};

TEST_F(LeagueScreenTest, TheLeaderboardTabOpensTheLeagueWhichThePlayerReadsAndLeaves) {
    ASSERT_TRUE(eye.TapText("Leaderboard"));
    ASSERT_TRUE(RunUntil([&] { return Loaded(LeaderboardScene::Name) && eye.Shows("Bronze"); }, 200));
    // The first opening: the info over the list, then the player's close.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(eye.Shows("Close")); }, 120)) << eye.TextsDrawn();
    const auto league = App<LeaguesConfigurationProvider>()->ActiveLeagueLeaderboardConfiguration(*profile->LeagueId());
    ASSERT_TRUE(league);
    EXPECT_TRUE(
        eye.Shows(ShowLeaderboardLeagueInfoPopupBehaviorTree::Text(league->LeagueTopPlaces, league->LeagueSize)));
    ASSERT_TRUE(eye.TapText("Close"));
    RunUntil([] { return false; }, 120);
    EXPECT_FALSE(eye.Shows("Close"));
    EXPECT_TRUE(profile->LeagueUnlocked);
    ExpectTheListMatchesTheTable();
    const auto texts = eye.Texts();
    const auto countdown =
        std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.source == "Time" && !t.text.empty(); });
    EXPECT_NE(countdown, texts.end()) << "no countdown drawn: " << eye.TextsDrawn();
    ExpectScreenIsUsable();

    ASSERT_TRUE(eye.TapText("Home"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(LeaderboardScene::Name); }, 200));
    RunUntil([] { return false; }, 30);
    EXPECT_FALSE(eye.Shows("Bronze"));
    EXPECT_TRUE(eye.Shows("Play"));
}

// A won level since the last look: reopened, the player's row slides to its new place.
TEST_F(LeagueScreenTest, ReopenedAfterAWinTheListAnimatesThePlayersMove) {
    profile->LeagueUnlocked = true;
    BotsAhead();
    ASSERT_TRUE(eye.TapText("Leaderboard"));
    RunUntil([] { return false; }, 200);
    ExpectTheListMatchesTheTable();
    ASSERT_TRUE(eye.TapText("Home"));
    ASSERT_TRUE(RunUntil([&] { return !Loaded(LeaderboardScene::Name); }, 200));

    // The level's trophies, as its payout adds them: above every bot.
    int top = 0;
    for (const auto& row : App<LeaderboardSave>()->PlayersLeague())
        if (row && !row->IsMe)
            top = std::max(top, row->Score);
    profile->SetLeagueScore(top + 10);
    ASSERT_TRUE(eye.TapText("Leaderboard"));
    ASSERT_TRUE(RunUntil(
        [&] {
            Engine::GameObject* dummy = Loaded(LeaderboardScene::Name) ? InLeague("DummyRow") : nullptr;
            return dummy && eye.DrawnArea(*dummy);
        },
        200))
        << "the moving row is never drawn";
    RunUntil([] { return false; }, 180);
    Engine::GameObject* dummy = InLeague("DummyRow");
    ASSERT_TRUE(dummy);
    EXPECT_FALSE(eye.DrawnArea(*dummy)) << "the moving row is still drawn after the move";
    ExpectTheListMatchesTheTable();
    const auto rows = Rows();
    const auto player =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row->LeagueLeaderboardPlayerModel->IsMe; });
    ASSERT_NE(player, rows.end());
    EXPECT_EQ((*player)->LeagueLeaderboardPlayerModel->Position, 1);
    ExpectScreenIsUsable();
}

} // namespace
} // namespace Client::Runtime::Testing
