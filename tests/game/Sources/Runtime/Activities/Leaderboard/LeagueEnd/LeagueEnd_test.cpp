/*
 * Plays the end of a league in the loaded leaderboard scene, from the check that finds the league
 * over, through the screen it shows, to the button that starts the next run. A test pins a league,
 * sets the table and the score, opens the scene and then looks at the active screens, the profile
 * and the recorded events. The check fixes the player's place when it starts, so what decides the
 * outcome has to be set before Open(). A button's press restarts the league, in the same or
 * another one, with a new table and a new start date, after which the check waits for the next
 * end.
 */
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueEndLook.h"
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueEnd/LeagueOutcomeViews.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/ShowLeaderboardLeagueTopPanelBehaviorTree.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/VersionCheck/ICreateLeagueCommand.h"
#include "tests/game/Sources/Runtime/Activities/Leaderboard/LeaderboardSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

// Names of scene objects; Shown() returns its matches in this order.
const std::vector<std::string> Screens{"NextLeagueScreen", "TopLeagueScreen", "NotEnoughRankScreen", "RelegationScreen"};

// The leaderboard scene over an ended league (started eight days ago, a week long), with the
// new table's command and file and the league's lifecycle events bound.
struct LeagueEndTest : LeaderboardSceneWorld {
    LeagueEndTest() {
        // Bound in the application's container before a test loads the scene, so that the restart
        // behind the buttons can find them there.
        auto& app = runtime.ApplicationContext();
        app.BindInstance<ICreateLeagueCommand>(create);
        app.BindInstance<LeaderboardSaveFile>(file);
        app.BindInstance<Analytics::SendEventStartAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventStartAnalyticsEventCommand>(sender, profile));
        app.BindInstance<Analytics::SendEventEndAnalyticsEventCommand>(
            std::make_shared<Analytics::SendEventEndAnalyticsEventCommand>(sender, profile));
        profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromDays(8));
        // The names differ from the ids in their capital letter, so a screen that printed the id
        // would fail.
        Bronze().LeagueName = "Bronze";
        Silver().LeagueName = "Silver";
        Top().LeagueName = "Top";
        leaguesConfiguration->LeaguesSet.Find("s2")->Leagues[0].LeagueName = "Gold";
        Pin("bronze");
    }

    // The outcome screens shown.
    std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const auto& name : Screens)
            if (Object(name)->ActiveInHierarchy()) shown.push_back(name);
        return shown;
    }
    std::string Label(const std::string& screen, const std::string& child) {
        return Text(*Object(screen), child);
    }
    // Opens the scene and runs until the end check has decided.
    void Open() {
        Load();
        Run(3);
    }
    // Fires the click event itself without asking Interactable(), so a test can also press a
    // button that is switched off. The run afterwards gives the restart time to finish.
    void Press(const std::string& button) {
        Object(button)->GetComponent<Engine::Button>()->onClick.Invoke();
        Run(3);
    }
    // Leaves the record as it is, so the result covers the whole test up to the call.
    std::vector<std::string> LeagueEvents() {
        std::vector<std::string> lines;
        for (const auto& event : outlets.platform)
            if (event.name == "Event_Start" || event.name == "Event_End") lines.push_back(Analytics::Testing::DescribeEvent(event));
        return lines;
    }
};

// LeagueSize 30, top 5, bottom 5, in the lowest, a middle and the top league.
struct Outcome {
    const char* league;
    int place;
    const char* screen;
};
// Adds GetParam() to the scene fixture; the scene is built anew for each outcome.
struct LeagueEndOutcomeTest : LeagueEndTest, ::testing::WithParamInterface<Outcome> {};

TEST_P(LeagueEndOutcomeTest, TheEndCheckShowsTheScreenOfThePlaceAndLeague) {
    const Outcome outcome = GetParam();
    Pin(outcome.league);
    Table(30, outcome.place);
    Open();
    // The whole list is compared, so a second screen shown at the same time fails too.
    EXPECT_EQ(Shown(), std::vector<std::string>{outcome.screen});
    EXPECT_EQ(Label(outcome.screen, "Place"), std::to_string(outcome.place));
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

// The places stand on both sides of each border: 5 and 6 for promotion, 24 and 25 for demotion,
// which starts at 30 - 5 = 25. Bronze has no league below, so 25 and 30 show the same screen as 6.
// The top league has none above, so 1 to 24 share one screen.
INSTANTIATE_TEST_SUITE_P(Places, LeagueEndOutcomeTest,
                         ::testing::Values(Outcome{"bronze", 1, "NextLeagueScreen"}, Outcome{"bronze", 5, "NextLeagueScreen"},
                                           Outcome{"bronze", 6, "NotEnoughRankScreen"}, Outcome{"bronze", 24, "NotEnoughRankScreen"},
                                           Outcome{"bronze", 25, "NotEnoughRankScreen"}, Outcome{"bronze", 30, "NotEnoughRankScreen"},
                                           Outcome{"silver", 1, "NextLeagueScreen"}, Outcome{"silver", 5, "NextLeagueScreen"},
                                           Outcome{"silver", 6, "NotEnoughRankScreen"}, Outcome{"silver", 24, "NotEnoughRankScreen"},
                                           Outcome{"silver", 25, "RelegationScreen"}, Outcome{"silver", 30, "RelegationScreen"},
                                           Outcome{"top", 1, "TopLeagueScreen"}, Outcome{"top", 5, "TopLeagueScreen"},
                                           Outcome{"top", 6, "TopLeagueScreen"}, Outcome{"top", 24, "TopLeagueScreen"},
                                           Outcome{"top", 25, "RelegationScreen"}, Outcome{"top", 30, "RelegationScreen"}));

TEST_F(LeagueEndTest, OverlappingZonesPromoteAndATiedBotDoesNotCountAbove) {
    Silver().LeagueSize = 6; // places 1 and above are in the demotion zone too
    Pin("silver");
    Table(30, 6);
    // The table was built with the player at 6, but only bots with more points count as above, so
    // a tie with place 5 gives place 5. That is the last promoted place; counting the tied bot
    // would give 6 and miss promotion.
    profile->SetLeagueScore(ScoreAt(30, 5)); // level with the bot at place 5
    Open();
    EXPECT_EQ(Shown(), std::vector<std::string>{"NextLeagueScreen"});
    EXPECT_EQ(Label("NextLeagueScreen", "Place"), "5");
}

// The check decides with the place it fixed at its start; the screen shows the place of its
// own start.
TEST_F(LeagueEndTest, ACheckStartedMidLeagueWaitsForTheEndAndKeepsItsPlace) {
    Table(30, 3);
    // Leaves five seconds of the week: the run inside Open() stops short of the end, and the
    // Run(4) below goes past it.
    profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromDays(7) + Engine::TimeSpan::FromSeconds(5));
    Open();
    EXPECT_TRUE(Shown().empty()) << "the league still runs";
    // Changed after the check has started. A place worked out at the end would be the last one,
    // while the check still holds place 3.
    profile->SetLeagueScore(0);
    Run(4);
    EXPECT_EQ(Shown(), std::vector<std::string>{"NextLeagueScreen"}) << "not the not-enough-rank screen of place 30";
}

TEST_F(LeagueEndTest, TheNextLeagueScreenShowsTheMedalForTheTopThreeAndTheNumberBelow) {
    Table(30, 2);
    Open();
    const auto view = Find<LeaderboardLeagueNextLeagueView>();
    EXPECT_TRUE(view->m_topRank->ActiveSelf());
    EXPECT_FALSE(view->m_nonTopRank->ActiveSelf());
    // The sprites are counted from 0, so place 2 takes index 1.
    EXPECT_EQ(view->m_medalImage->GetSprite(), view->m_medalSprites[1]);
    EXPECT_EQ(view->m_nextLeagueTitle->GetText(), "Silver");
    // The second half needs a newly loaded screen and a check that starts over.
    Unload();

    Table(30, 4);
    // Load() and Run() are called apart here, so that the medal's picture can be read before the
    // screen is filled. For place 4 the medal must be hidden and its picture left as it was.
    Load();
    const auto before = Find<LeaderboardLeagueNextLeagueView>();
    const auto untouched = before->m_medalImage->GetSprite();
    Run(3);
    EXPECT_FALSE(before->m_topRank->ActiveSelf());
    EXPECT_TRUE(before->m_nonTopRank->ActiveSelf());
    EXPECT_EQ(before->m_medalImage->GetSprite(), untouched);
    EXPECT_EQ(Label("NextLeagueScreen", "Place"), "4");
}

// The next-league screen draws the next league's trophy, the top league's screen the running
// league's.
TEST_F(LeagueEndTest, TheScreensDrawTheTrophyOfTheLeagueTheyName) {
    // Bronze at 1 and silver at 2 can move up and show the trophy above their own. The top league
    // has none above, so it shows its own trophy both inside the promotion zone, at 2, and outside
    // it, at 12.
    for (const auto& [league, place, shown] : std::vector<std::tuple<std::string, int, std::string>>{
             {"bronze", 1, "silver"}, {"silver", 2, "top"}, {"top", 2, "top"}, {"top", 12, "top"}}) {
        SCOPED_TRACE(league + " " + std::to_string(place));
        Pin(league);
        Table(30, place);
        Open();
        const auto next = Find<LeaderboardLeagueNextLeagueView>();
        const auto top = Find<LeaderboardLeagueTopLeagueView>();
        const auto& image = league == "top" ? top->m_trophyIcon : next->m_nextTrophyIcon;
        EXPECT_TRUE((league == "top" ? top->m_content : next->m_content)->ActiveSelf());
        EXPECT_EQ(image->GetSprite(), TrophyOf(shown));
        EXPECT_TRUE(image->GetGameObject().ActiveInHierarchy());
        // Unloaded in each round, so the next league gets a new scene with its own check.
        Unload();
    }
}

// Mended: a league without a trophy failed the screen, so the selector fell through to another
// outcome; now the picture is empty, warned, on the right screen.
TEST_F(LeagueEndTest, ALeagueWithoutATrophyShowsTheRightScreenWithAnEmptyPicture) {
    trophies->m_trophies.erase(trophies->m_trophies.begin() + 1); // "silver"
    Table(30, 1);
    Load();
    const auto view = Find<LeaderboardLeagueNextLeagueView>();
    // Given another league's trophy first, so the null sprite below shows that the screen cleared
    // it and did not just leave it unset.
    view->m_nextTrophyIcon->SetSprite(TrophyOf("gold"));
    Run(3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"NextLeagueScreen"});
    EXPECT_EQ(view->m_nextTrophyIcon->GetSprite(), nullptr);
    EXPECT_FALSE(view->m_nextTrophyIcon->Enabled()) << "not drawn as a plain box";
    EXPECT_EQ(view->m_nextLeagueTitle->GetText(), "Silver");
    EXPECT_TRUE(Warned("no trophy picture for the league 'silver'"));
}

TEST_F(LeagueEndTest, MovingUpStartsTheNextLeagueOnceAndReportsIt) {
    Table(30, 3);
    // Read before the scene opens, so that the count below can show one restart after two presses.
    const int runs = profile->LeagueRunsCount;
    Open();
    ASSERT_EQ(Shown(), std::vector<std::string>{"NextLeagueScreen"});
    // Invoked directly and followed by one frame, because Press() runs long enough for the restart
    // to finish and would miss the time when the button is off.
    Object("MoveUp")->GetComponent<Engine::Button>()->onClick.Invoke();
    frames.Step(1);
    EXPECT_FALSE(Object("MoveUp")->GetComponent<Engine::Button>()->Interactable()) << "while its tree runs";
    Press("MoveUp"); // a second press while the first runs
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("silver"));
    EXPECT_EQ(profile->LeagueSetId, std::optional<std::string>("s1"));
    EXPECT_FALSE(profile->LeagueRewardTaken());
    // One frame and the run in Press() have passed since the first click, so a start within the
    // last four seconds is the time of the press and cannot be the old date eight days back.
    EXPECT_GE(profile->LeagueStartDate(), LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromSeconds(4)) << "at the press";
    EXPECT_EQ(profile->LeagueRunsCount, runs + 1) << "one restart";
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Object("MoveUp")->GetComponent<Engine::Button>()->Interactable());
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/MoveToNextLeague"});
    // The restart's last step: the top panel names and marks the new league.
    EXPECT_EQ(Find<LeaderboardLeaguePopupView>()->TitleText()->GetText(), "Silver");
    const auto panel = Find<ShowLeaderboardLeagueTopPanelBehaviorTree>();
    // The views follow the order of the leagues in the set: the mark has left bronze at 0 and is
    // now on silver at 1.
    EXPECT_FALSE(panel->m_leaderboardLeagueTrophyViews.at(0)->CurrentTrophy()->ActiveSelf());
    EXPECT_TRUE(panel->m_leaderboardLeagueTrophyViews.at(1)->CurrentTrophy()->ActiveSelf());
    const auto events = LeagueEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].find("Event_Start | event_id=silver"), std::string::npos) << events[0];
    EXPECT_NE(events[1].find("Event_End | event_id=silver"), std::string::npos) << events[1];
    Run(3);
    EXPECT_TRUE(Shown().empty()) << "the next check waits for the new league's end";
}

TEST_F(LeagueEndTest, StayingKeepsTheLeagueWithAFreshTable) {
    // Place 1 would allow a move up, so staying in bronze comes from the button and not from the
    // place.
    Table(30, 1);
    const int runs = profile->LeagueRunsCount;
    Open();
    Press("Stay");
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("bronze"));
    EXPECT_EQ(profile->LeagueRunsCount, runs + 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "2", "3", "4", "5", "P", "6"})) << "five bots and the player";
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/StayInLeague"});
}

TEST_F(LeagueEndTest, RelegationFromTheSecondLeagueGoesToTheFirst) {
    Pin("silver");
    // The last place, in a league that has one below it.
    Table(30, 30);
    Open();
    Press("Relegation");
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("bronze"));
    EXPECT_EQ(Interactions(), std::vector<std::string>{"League/RelegationFromLeague"});
}

// Mended: a next set without a league after the current index named no league.
TEST_F(LeagueEndTest, ANextSetWithoutTheNextIndexKeepsThePlayerInItsTopLeague) {
    leaguesConfiguration->LeaguesSet.Find("s1")->StartLevelMax = 0; // the next run is in "s2": "gold" only
    Pin("silver");
    Table(30, 1);
    Open();
    // Silver is at index 1, so moving up asks the new set for index 2. "s2" holds a single league,
    // so the player gets its last one, gold, and the warning names the index that was not there.
    Press("MoveUp");
    EXPECT_EQ(profile->LeagueSetId, std::optional<std::string>("s2"));
    EXPECT_EQ(profile->LeagueId(), std::optional<std::string>("gold"));
    EXPECT_TRUE(Warned("has no league at 2"));
}

TEST_F(LeagueEndTest, TheTryAgainAndTopLeagueButtonsRestartTheSameLeague) {
    for (const auto& [league, place, button] : std::vector<std::tuple<std::string, int, std::string>>{
             {"bronze", 12, "TryAgain"}, {"top", 2, "RestartTopLeague"}}) {
        Pin(league);
        Table(30, place);
        // The restart of the round before stamped a new start date. Without moving it back, the
        // league would still be running and the check would show no screen.
        profile->SetLeagueStartDate(LeagueWorld::clock->UtcNow() - Engine::TimeSpan::FromDays(8));
        Open();
        Press(button);
        EXPECT_EQ(profile->LeagueId(), std::optional<std::string>(league)) << button;
        // For these two buttons the object's name is also the end of the reported interaction,
        // unlike "MoveUp", which reports "MoveToNextLeague".
        EXPECT_EQ(Interactions(), std::vector<std::string>{"League/" + button});
        Unload();
    }
}

} // namespace
} // namespace Client::Runtime::Testing
