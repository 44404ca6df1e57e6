#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeagueRewardTooltipBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeagueTrophiesLook.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/ShowLeaderboardLeagueTopPanelBehaviorTree.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeaderboardSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

// The leaderboard scene over the running "bronze" of "s1" (its trophies and rewards set per
// test); the scene draws as many trophies as the built-in leagues' largest set has leagues.
struct LeagueTopPanelTest : LeaderboardSceneWorld {
    LeagueTopPanelTest() {
        Bronze().LeagueName = "Bronze";
        Silver().LeagueName = "Silver";
        Top().LeagueName = "Top";
        Table(30, 10);
    }
    void Open() {
        Load();
        Run(0.5);
    }
    Engine::Ref<ShowLeaderboardLeagueTopPanelBehaviorTree> Panel() { return Find<ShowLeaderboardLeagueTopPanelBehaviorTree>(); }
    Engine::Ref<LeaderboardLeagueTrophyView> Trophy(std::size_t i) { return Panel()->m_leaderboardLeagueTrophyViews.at(i); }
    void Tap(const std::string& name) {
        Object(name)->GetComponent<Engine::Button>()->onClick.Invoke();
        frames.Step(1);
    }
    // The amounts of the reward lines shown under a tooltip, in order.
    std::vector<std::string> Lines(const std::string& tooltip) {
        std::vector<std::string> lines;
        Engine::Transform& parent = Object(tooltip)->GetTransform().GetChild(0);
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Engine::GameObject& line = parent.GetChild(i).GetGameObject();
            if (line.ActiveSelf() && !line.IsDestroyPending()) lines.push_back(line.GetComponent<LeaderboardLeagueLabelRewardItemView>()->Amount()->GetText());
        }
        return lines;
    }
    std::vector<std::shared_ptr<Engine::Sprite>> Icons(const std::string& tooltip) {
        std::vector<std::shared_ptr<Engine::Sprite>> icons;
        Engine::Transform& parent = Object(tooltip)->GetTransform().GetChild(0);
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Engine::GameObject& line = parent.GetChild(i).GetGameObject();
            if (line.ActiveSelf() && !line.IsDestroyPending()) icons.push_back(line.GetComponent<LeaderboardLeagueLabelRewardItemView>()->Icon()->GetSprite());
        }
        return icons;
    }
    bool Shown(const std::string& name) { return Object(name)->ActiveSelf(); }
    std::shared_ptr<Engine::Sprite> Icon(const char* id) { return Find<ShowLeaderboardLeagueTrophyRewardTooltipBehaviorTree>()->m_rewardsIcons->Find(id); }
};

TEST_F(LeagueTopPanelTest, TheRunningLeagueIsMarkedAndEveryTrophyCarriesItsLeaguesPicture) {
    ASSERT_EQ(LeagueTrophiesLook::TrophyCount(), 2) << "the built-in set: bronze and silver";
    Pin("silver");
    Open();
    EXPECT_EQ(Find<LeaderboardLeaguePopupView>()->TitleText()->GetText(), "Silver");
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const bool current = i == 1;
        EXPECT_EQ(Trophy(i)->Index(), static_cast<int>(i));
        EXPECT_TRUE(Trophy(i)->GetGameObject().ActiveSelf());
        EXPECT_EQ(Trophy(i)->CurrentTrophy()->ActiveSelf(), current);
        EXPECT_EQ(Trophy(i)->NotCurrentTrophy()->ActiveSelf(), !current);
        const auto picture = TrophyOf(i == 0 ? "bronze" : "silver");
        EXPECT_EQ(Trophy(i)->CurrentTrophyImage()->GetSprite(), picture);
        EXPECT_EQ(Trophy(i)->NotCurrentTrophyImage()->GetSprite(), picture);
    }
    EXPECT_EQ(Panel()->m_titleBg->GetSprite(), Panel()->m_titleBgSprites[1]);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// Mended: a set with fewer leagues than trophies, and a league without a trophy, failed the
// panel; now the spare trophy is hidden and the picture left empty, warned.
TEST_F(LeagueTopPanelTest, ASpareTrophyIsHiddenAndAMissingPictureLeftEmpty) {
    trophies->m_trophies.pop_back(); // "gold"
    profile->LeagueSetId = "s2";
    profile->SetLeagueId("gold");
    leagues->SaveLeagueConfiguration(leaguesConfiguration->LeaguesSet.Find("s2")->Leagues[0]);
    leagues->ResetCachedLeague();
    Open();
    EXPECT_TRUE(Trophy(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Trophy(0)->CurrentTrophy()->ActiveSelf());
    EXPECT_EQ(Trophy(0)->CurrentTrophyImage()->GetSprite(), nullptr);
    EXPECT_FALSE(Trophy(1)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Warned("the spare ones are hidden"));
    EXPECT_TRUE(Warned("no trophy picture for the league 'gold'"));
}

// A trophy's tooltip lists the first place reward of its league, whatever its place; a second
// trophy's tooltip hides the first at once; each hides itself 2 s after it showed.
TEST_F(LeagueTopPanelTest, ATrophyTooltipListsItsLeaguesFirstPlaceRewardForTwoSeconds) {
    Bronze().LeaguePlaceRewards.Set(5, RewardsMap{{"coins", 250}});
    Bronze().LeaguePlaceRewards.Set(1, RewardsMap{{"coins", 999}});
    Silver().LeaguePlaceRewards.Set(1, RewardsMap{{"infinite_life", 3600}, {"powerup_medium", 2}});
    Open();
    Tap("Trophy1");
    EXPECT_TRUE(Shown("TrophyTooltip1"));
    EXPECT_EQ(Lines("TrophyTooltip1"), std::vector<std::string>{"x250"});
    EXPECT_EQ(Icons("TrophyTooltip1"), std::vector<std::shared_ptr<Engine::Sprite>>{Icon("coins")});
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/ShowTrophyReward0Tooltip"});

    Run(1);
    Tap("Trophy2");
    EXPECT_FALSE(Shown("TrophyTooltip1")) << "hidden by the second";
    EXPECT_TRUE(Shown("TrophyTooltip2"));
    EXPECT_EQ(Lines("TrophyTooltip2"), (std::vector<std::string>{"1h", "x2"}));
    ASSERT_NE(Icon("powerup_hammer"), nullptr);
    EXPECT_EQ(Icons("TrophyTooltip2")[1], Icon("powerup_hammer"));
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/ShowTrophyReward1Tooltip"});
    Run(1.9);
    EXPECT_TRUE(Shown("TrophyTooltip2"));
    Run(0.2);
    EXPECT_FALSE(Shown("TrophyTooltip2"));

    Tap("Trophy2"); // built anew: the lines replace the earlier ones
    EXPECT_EQ(Lines("TrophyTooltip2"), (std::vector<std::string>{"1h", "x2"}));
}

// A row's tooltip lists the reward of its place and hides no other tooltip; a row whose place
// has no reward shows none.
TEST_F(LeagueTopPanelTest, ARowTooltipListsItsPlacesReward) {
    Bronze().LeaguePlaceRewards.Set(2, RewardsMap{{"coins", 100}, {"powerup_low", 1}});
    Bronze().LeaguePlaceRewards.Set(5, RewardsMap{{"coins", 250}});
    Pin("bronze"); // the running league's snapshot with its rewards
    Open();
    Tap("Trophy1");
    Interactions();
    Tap("Top2");
    EXPECT_TRUE(Shown("TrophyTooltip1"));
    const auto row = Object("Top2");
    Engine::Ref<Engine::GameObject> tooltip;
    for (int i = 0; i < row->GetTransform().ChildCount(); ++i)
        if (row->GetTransform().GetChild(i).GetGameObject().Name() == "RewardTooltip") tooltip = Engine::Ref<Engine::GameObject>(&row->GetTransform().GetChild(i).GetGameObject());
    ASSERT_TRUE(tooltip);
    EXPECT_TRUE(tooltip->ActiveSelf());
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/ShowReward2Tooltip"});
    std::vector<std::string> amounts;
    Engine::Transform& lines = tooltip->GetTransform().GetChild(0);
    for (int i = 0; i < lines.ChildCount(); ++i)
        if (lines.GetChild(i).GetGameObject().ActiveSelf())
            amounts.push_back(lines.GetChild(i).GetGameObject().GetComponent<LeaderboardLeagueLabelRewardItemView>()->Amount()->GetText());
    EXPECT_EQ(amounts, (std::vector<std::string>{"x100", "x1"}));
    Run(2.1);
    EXPECT_FALSE(tooltip->ActiveSelf());

    Tap("Top3");
    EXPECT_TRUE(Interactions().empty()) << "place 3 has no reward";
}

} // namespace
} // namespace Client::Runtime::Testing
