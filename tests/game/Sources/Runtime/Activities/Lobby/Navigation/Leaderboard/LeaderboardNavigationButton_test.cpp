/*
 * Runs the three behaviour trees of the Leaderboard tab against a real profile, league
 * configuration and save, with timed waits in place of visual effects. A test first writes the
 * standings and the values remembered from the last visit, then steps a tree frame by frame until
 * it ends. What plays or shows is noted during the steps, because it can be over again when the
 * tree finishes. The profile is both input and output: the trees compare with the remembered
 * values and then store the new ones. The progress tree is also given the fixture's location tree,
 * so its test covers the two together.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonLocationTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonProgressBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonRewardTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

using Band = LeaderboardLeaguePlayerLocation;

// The Leaderboard tab's place and trophies over a league of 30 (top 10 promote, the bottom 5
// demote) in the middle league "silver" of the set "main" ("bronze", "silver", "gold"): the
// effects are waits of 100 ms, so what plays can be seen.
struct LeaderboardButtonTest : Engine::Testing::EngineTest {
    // The profile, the save and the provider are shared with the trees, so a test changes them in
    // place between runs and needs no new wiring.
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>("Me");
    std::shared_ptr<LeaguesConfiguration> leagues = std::make_shared<LeaguesConfiguration>();
    std::shared_ptr<LeaguesConfigurationProvider> provider;
    std::shared_ptr<LeaderboardSave> save = std::make_shared<LeaderboardSave>();
    Engine::Ref<LeaderboardNavigationButtonLocationTooltipBehaviorTree> location;
    Engine::Ref<Engine::GameObject> tooltip;
    Engine::Ref<Engine::TextLabel> tooltipText;
    Engine::Ref<Engine::TextLabel> position;
    // Kept under their concrete type so that Run can ask IsPlaying. The two hide effects are wired
    // in the constructor but not watched.
    Engine::Ref<Effects::WaitEffect> up;
    Engine::Ref<Effects::WaitEffect> down;

    LeaderboardButtonTest() {
        LeaguesSetConfiguration set;
        // The order is the ranking: "bronze" is the lowest league and "gold" the highest. With 30
        // places, 10 at the top and 5 at the bottom, places 1 to 10 promote and 26 to 30 demote.
        for (const char* id : {"bronze", "silver", "gold"}) {
            LeagueLeaderboardConfiguration league;
            league.LeagueId = id;
            league.LeagueSize = 30;
            league.LeagueTopPlaces = 10;
            league.LeagueBottomPlaces = 5;
            set.Leagues.push_back(league);
        }
        leagues->Version = LeaguesConfiguration::AcceptedVersion;
        leagues->LeaguesSet.Set("main", set);
        // The provider gets the configuration through a callback that reads the member, so it sees
        // the same object the tests edit.
        provider = std::make_shared<LeaguesConfigurationProvider>(profile, dataFolder.path, [this] { return leagues; });
        // Must equal the key the set was stored under above; the test of the unknown set breaks
        // exactly this link.
        profile->LeagueSetId = "main";
        profile->SetLeagueId(std::string("silver"));
        profile->SetLeagueStartDate(Engine::DateTime(2026, 12, 1));

        Engine::GameObject& object = Engine::GameObject::Create("LeaderboardButton");
        auto& tree = object.AddComponent<LeaderboardNavigationButtonLocationTooltipBehaviorTree>();
        tree.m_playerProfile = profile;
        tree.m_leaguesConfigurationProvider = provider;
        tree.m_leaderboardSave = save;
        tooltip = Engine::GameObject::Create("Tooltip");
        // Starts hidden, so that an active tooltip after a run is the tree's doing.
        tooltip->SetActive(false);
        tooltipText = tooltip->AddComponent<Engine::TextLabel>();
        tree.m_tooltip = tooltip;
        tree.m_tooltipText = tooltipText;
        const auto wait = [&](const char* name) {
            auto& effect = Engine::GameObject::Create(name).AddComponent<Effects::WaitEffect>();
            // 100 ms is five of the 20 ms steps used by the run loops, long enough to be caught
            // playing at least once.
            effect.SetDuration(100);
            return Engine::Ref<Effects::WaitEffect>(&effect);
        };
        up = wait("LevelUp");
        down = wait("LevelDown");
        tree.m_levelUpEffect = Engine::Ref<Effects::Effect<>>(up.Get());
        tree.m_levelDownEffect = Engine::Ref<Effects::Effect<>>(down.Get());
        tree.m_levelUpHideEffect = Engine::Ref<Effects::Effect<>>(wait("LevelUpHide").Get());
        tree.m_levelDownHideEffect = Engine::Ref<Effects::Effect<>>(wait("LevelDownHide").Get());
        Engine::GameObject& notTopThree = Engine::GameObject::Create("NotTopThree");
        tree.m_notTopThree = notTopThree;
        // The label is a child of the "NotTopThree" object, so it is visible only while that
        // object is active.
        position = Engine::GameObject::Create("Position", &notTopThree.GetTransform()).AddComponent<Engine::TextLabel>();
        tree.m_positionText = position;
        for (int i = 0; i < 3; ++i) tree.m_medals[static_cast<std::size_t>(i)] = Engine::GameObject::Create("Medal" + std::to_string(i + 1));
        location = tree;
        // The instruction sits on the tree's own object, because Run looks it up there from the
        // tree it is given.
        object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        driver.Step(1);
    }
    // The league: the player at `score` and bots at `bots`.
    void Standings(int score, std::vector<int> bots) {
        profile->SetLeagueScore(score);
        // The player's row comes first whatever its score, so the expected place has to come from
        // the scores and not from the order given here.
        LeagueRows rows{std::make_shared<LeagueLeaderboardPlayerModel>(1, score, true, nullptr)};
        for (int bot : bots) rows.push_back(std::make_shared<LeagueLeaderboardPlayerModel>(0, bot, false, nullptr));
        save->SetPlayersLeague(std::move(rows));
    }
    // Bots above the player to put it at `place`, the rest below.
    void AtPlace(int place) {
        // For places 1 to 30. Place 7 gives six bots at 500 and fills up to 29 with 23 bots at 10;
        // with the player at 100 that makes the full league of 30.
        std::vector<int> bots(static_cast<std::size_t>(place - 1), 500);
        bots.resize(29, 10);
        Standings(100, bots);
    }
    // The tree run to its end; its status, and whether each movement effect played.
    struct Outcome {
        BehaviorTree::NodeStatus status;
        bool up = false;
        bool down = false;
    };
    // Steps at most 100 times 20 ms, two seconds of frame time. A tree that has not ended by then
    // leaves with the status Running instead of hanging the test.
    Outcome Run(Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> tree) {
        auto instruction = tree->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction->Run(tree->Execute());
        Outcome outcome{};
        for (int i = 0; i < 100; ++i) {
            driver.Step(1, std::chrono::milliseconds(20));
            // Once seen, the flag stays set: the effect lasts only a few steps and is normally
            // over when the loop ends.
            outcome.up = outcome.up || up->IsPlaying();
            outcome.down = outcome.down || down->IsPlaying();
            if (instruction->Status() != BehaviorTree::NodeStatus::Running) break;
        }
        outcome.status = instruction->Status();
        return outcome;
    }
    Outcome RunLocation() { return Run(Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(location.Get())); }
    // Only the messages at warning level, in the order logged, so a comparison with a one-element
    // list also proves that nothing else was warned about.
    std::vector<std::string> Warnings() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Warning) lines.push_back(entry.message);
        return lines;
    }
};

// One visit per case: the place from the standings, what moved, the band stored and whether
// the tooltip shows with its text.
TEST_F(LeaderboardButtonTest, ThePlaceItsMovementAndTheBandAnnouncedOnce) {
    struct Case {
        const char* name;
        const char* league;
        int place;
        int previousPlace;
        Band previousBand;
        bool up, down;
        Band band;
        const char* tooltip; // nullptr: none shown
    };
    // A previous place of 0 stands for no earlier visit, so those cases expect no movement
    // although the place is new. A band is announced only when entered from a lower one: from 2nd
    // to 5th the player drops from Top2 into Promotion and no tooltip shows. Place 7 in "gold" and
    // 27 in "bronze" lie inside the zones by number, yet the band stays None, as there is no
    // league to move to.
    const Case cases[] = {
        {"first place from the middle", "silver", 1, 12, Band::None, true, false, Band::Top1,
         "You've moved into the <color=#2FABD2> 1st <color=#313B70>place!"},
        {"2 to 5 within the top places", "silver", 5, 2, Band::Top2, false, true, Band::Promotion, nullptr},
        {"5 again", "silver", 5, 5, Band::Promotion, false, false, Band::Promotion, nullptr},
        {"into promotion from the middle", "silver", 7, 12, Band::None, true, false, Band::Promotion,
         "You've moved into <color=#28C42E>promotion zone<color=#313B70>!"},
        {"into demotion", "silver", 27, 20, Band::None, false, true, Band::Demotion,
         "You've moved into <color=#FF2C0A>demotion zone<color=#313B70>!"},
        {"leaving both zones", "silver", 15, 7, Band::Promotion, false, true, Band::None, nullptr},
        {"no promotion in the highest league", "gold", 7, 0, Band::None, false, false, Band::None, nullptr},
        {"no demotion in the lowest league", "bronze", 27, 0, Band::None, false, false, Band::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile->SetLeagueId(std::string(c.league));
        // The league was just changed, and the provider would otherwise go on with the one cached
        // for the previous case.
        provider->ResetCachedLeague();
        AtPlace(c.place);
        // Set anew for each case, as the run before has overwritten both remembered values with
        // its own result.
        profile->SetPrevLobbyLeaguePlayerPosition(c.previousPlace);
        profile->PrevLobbyLeaderboardLeaguePlayerLocation = c.previousBand;
        // Cleared so that a tooltip left from an earlier case cannot pass for this one's.
        tooltip->SetActive(false);
        tooltipText->SetText("");
        const Outcome outcome = RunLocation();
        EXPECT_EQ(outcome.up, c.up);
        EXPECT_EQ(outcome.down, c.down);
        EXPECT_EQ(profile->PrevLobbyLeaguePlayerPosition(), c.place);
        EXPECT_EQ(profile->PrevLobbyLeaderboardLeaguePlayerLocation, c.band);
        EXPECT_EQ(tooltip->ActiveSelf(), c.tooltip != nullptr);
        if (c.tooltip) {
            EXPECT_EQ(tooltipText->GetText(), c.tooltip);
        }
        // The number is checked from 4th place on; the first three places are told by the medals.
        if (c.place > 3) {
            EXPECT_EQ(position->GetText(), std::to_string(c.place));
        }
        // Medal i belongs to place i + 1, and from 4th place on all three must be off.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(location->m_medals[static_cast<std::size_t>(i)]->ActiveSelf(), c.place == i + 1) << i;
    }
}

TEST_F(LeaderboardButtonTest, BotsWithThePlayersScoreDoNotPushItDown) {
    // Only the bot at 200 is strictly above the player's 100, so the place is 2. Counting the two
    // equal bots as well would give 4.
    Standings(100, {200, 100, 100, 50});
    RunLocation();
    EXPECT_EQ(profile->PrevLobbyLeaguePlayerPosition(), 2);
    EXPECT_TRUE(location->m_medals[1]->ActiveSelf());
}

// A set the profile names that the configuration lacks, and a save without the player's row:
// the tree fails with a warning naming the set or the league, and nothing changes.
TEST_F(LeaderboardButtonTest, AnUnknownSetOrAMissingRowFailsWithAWarning) {
    // `arrange` breaks one thing in a setup that is otherwise valid.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string warning;
    };
    const Case cases[] = {
        {"unknown set", [&] { profile->LeagueSetId = "winter"; },
         "The place on the leaderboard tab: the league set 'winter' is not among the league sets; the place is not shown."},
        {"no row of the player", [&] { save->SetPlayersLeague({std::make_shared<LeagueLeaderboardPlayerModel>(1, 5, false, nullptr)}); },
         "The place on the leaderboard tab: the league 'silver' has no row of the player; the place is not shown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the first case's "winter", so that the second fails on the missing row and not on
        // the set again.
        profile->LeagueSetId = "main";
        AtPlace(1);
        // A place of 4 differs from the 1st place in the standings, so a run that stored its place
        // before failing would be noticed.
        profile->SetPrevLobbyLeaguePlayerPosition(4);
        // Runs after the defaults above, which would otherwise repair what it breaks. The second
        // case swaps the whole league for one row that is not marked as the player's.
        c.arrange();
        log->Clear();
        EXPECT_EQ(RunLocation().status, BehaviorTree::NodeStatus::Failure);
        EXPECT_EQ(Warnings(), std::vector<std::string>{c.warning});
        EXPECT_EQ(profile->PrevLobbyLeaguePlayerPosition(), 4);
        EXPECT_FALSE(tooltip->ActiveSelf());
    }
}

// Trophies won since the last visit: a gain of n plays the first min(n, 3) at once; none, and
// the score kept, when nothing was won; the place follows either way.
TEST_F(LeaderboardButtonTest, TheGainPlaysAsManyTrophiesAsWonAtMostAll) {
    Engine::GameObject& object = Engine::GameObject::Create("Progress");
    auto& progress = object.AddComponent<LeaderboardNavigationButtonProgressBehaviorTree>();
    object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    // The same effects are held twice: here to see them play, and in the tree to be played.
    std::vector<Engine::Ref<Effects::WaitEffect>> trophies;
    for (int i = 0; i < 3; ++i) {
        auto& effect = Engine::GameObject::Create("Trophy" + std::to_string(i)).AddComponent<Effects::WaitEffect>();
        effect.SetDuration(100);
        trophies.emplace_back(&effect);
        progress.m_trophyEffects.emplace_back(&effect);
    }
    progress.m_playerProfile = profile;
    // The progress tree runs the fixture's location tree, which is why the place is checked below
    // as well.
    progress.m_locationTooltipTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(location.Get());
    driver.Step(1);
    for (const int gain : {0, 1, 5}) {
        SCOPED_TRACE(gain);
        profile->SetLeaguePrevScore(40);
        // Standings writes 100 as the league score, so the score under test has to be set after
        // this call. With bots at 500 and 10 the player is 8th at 40, 41 or 45 points just as at
        // 100.
        AtPlace(8);
        profile->SetLeagueScore(40 + gain);
        // Reset so that the 8 expected at the end must come from this run.
        profile->SetPrevLobbyLeaguePlayerPosition(0);
        auto instruction = object.GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction->Run(progress.Execute());
        std::vector<bool> played(3, false);
        for (int i = 0; i < 100; ++i) {
            driver.Step(1, std::chrono::milliseconds(20));
            for (std::size_t t = 0; t < 3; ++t) played[t] = played[t] || trophies[t]->IsPlaying();
            if (instruction->Status() != BehaviorTree::NodeStatus::Running) break;
        }
        EXPECT_EQ(instruction->Status(), BehaviorTree::NodeStatus::Success);
        // A gain of 1 lights only the first trophy. A gain of 5 lights all three, and the two
        // points beyond them play nothing.
        EXPECT_EQ(played, (std::vector<bool>{gain > 0, gain > 1, gain > 2}));
        // The stored score catches up with the current one, so the same gain would not play again
        // on the next visit.
        EXPECT_EQ(profile->LeaguePrevScore(), 40 + gain);
        EXPECT_EQ(profile->PrevLobbyLeaguePlayerPosition(), 8) << "the place is shown whatever was won";
    }
}

// After the league's end: the reward tooltip when a reward is due and not taken, else the new
// season's; before it nothing.
TEST_F(LeaderboardButtonTest, AnEndedLeagueShowsTheRewardOrTheNewSeason) {
    Engine::GameObject& object = Engine::GameObject::Create("Reward");
    auto& tree = object.AddComponent<LeaderboardNavigationButtonRewardTooltipBehaviorTree>();
    object.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    Engine::GameObject& reward = Engine::GameObject::Create("RewardTooltip");
    Engine::GameObject& season = Engine::GameObject::Create("NewSeasonTooltip");
    reward.SetActive(false);
    season.SetActive(false);
    tree.m_rewardTooltip = reward;
    tree.m_newSeasonTooltip = season;
    tree.m_playerProfile = profile;
    tree.m_leaguesConfigurationProvider = provider;
    tree.m_leaderboardSave = save;
    // A reference into the shared configuration, so the edits below reach the provider's callback
    // without setting it up again.
    LeaguesSetConfiguration& set = *leagues->LeaguesSet.Find("main");
    // Index 1 is "silver", the profile's league; it now lasts one hour and has a reward for moving
    // up.
    set.Leagues[1].LeagueTimeDuration = 3600;
    set.Leagues[1].RewardUp.Set("coins", 100);
    profile->LeagueUnlocked = true;
    driver.Step(1);
    struct Case {
        const char* name;
        int place;
        bool taken;
        double hoursAfterStart;
        const char* shown; // nullptr: the tree fails, nothing shown
    };
    const Case cases[] = {
        {"before the end", 2, false, 0.5, nullptr},
        {"a promotion place", 2, false, 2, "RewardTooltip"},
        {"the reward taken", 2, true, 2, "NewSeasonTooltip"},
        {"below the top places", 15, false, 2, "NewSeasonTooltip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropped for each case, so that the provider works the league out again from the edited
        // configuration.
        provider->ResetCachedLeague();
        AtPlace(c.place);
        profile->SetLeagueRewardTaken(c.taken);
        // 0.5 puts the start 1800 s back, with half the league's hour still to go; 2 puts it 7200
        // s back, an hour past the end. Such wide margins keep the time the test itself takes from
        // mattering.
        profile->SetLeagueStartDate(Engine::DateTime::UtcNow().AddSeconds(-3600 * c.hoursAfterStart));
        auto instruction = object.GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
        instruction->Run(tree.Execute());
        bool rewardShown = false;
        bool seasonShown = false;
        // Up to 200 steps of 20 ms, four seconds, since a tooltip has to appear and go away again
        // within the loop.
        for (int i = 0; i < 200; ++i) {
            driver.Step(1, std::chrono::milliseconds(20));
            // Noted at each step, because the tooltip is hidden again before the final checks.
            rewardShown = rewardShown || reward.ActiveSelf();
            seasonShown = seasonShown || season.ActiveSelf();
            if (instruction->Status() != BehaviorTree::NodeStatus::Running) break;
        }
        EXPECT_EQ(instruction->Status(), c.shown ? BehaviorTree::NodeStatus::Success : BehaviorTree::NodeStatus::Failure);
        // The null test comes first, so no string is built from nullptr in the case that shows
        // nothing. Both tooltips are checked in each case, which rules out showing the two
        // together.
        EXPECT_EQ(rewardShown, c.shown && std::string(c.shown) == "RewardTooltip");
        EXPECT_EQ(seasonShown, c.shown && std::string(c.shown) == "NewSeasonTooltip");
        EXPECT_FALSE(reward.ActiveSelf() || season.ActiveSelf()) << "hidden after their time";
    }
}

} // namespace
} // namespace Client::Runtime
