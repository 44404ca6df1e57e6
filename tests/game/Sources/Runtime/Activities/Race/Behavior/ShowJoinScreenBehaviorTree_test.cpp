/*
 * Checks the race's join screen and what follows from it: the stage cards, the start reward, the
 * stage reward, the chest tooltips and the scene's reload. A test edits the race data or the
 * configuration, applies the latter with Reconfigure(), and runs the tree it is about. ShowJoin()
 * rebuilds its tree from the current data, so it can be called repeatedly on one open scene. Chest
 * handlers are bound on opening, so what they depend on is set up before Open().
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Race/Behavior/JoinRaceBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ReloadRaceSceneBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowJoinScreenBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/RaceScene.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceRewardView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/TooltipRewardView.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "tests/game/Sources/Runtime/Activities/Race/RaceSceneWorld.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using Strings = std::vector<std::string>;

// The race scene's join screen, its overlays and tooltips over the world's race; the entry
// stays off, each tree is run by the test.
Engine::GameObject* ChildNamed(Engine::GameObject& parent, const std::string& name) {
    // Looks at direct children only and returns the first match, or null when there is none.
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i)
        if (Engine::GameObject& child = parent.GetTransform().GetChild(i).GetGameObject(); child.Name() == name) return &child;
    return nullptr;
}

// The scene is not opened by the constructor, so a test can still change the stages first; the two
// references are empty until Open() has run.
struct RaceJoinTest : RaceSceneWorld {
    Engine::Ref<JoinScreenView> join;
    Engine::Ref<ShowJoinScreenBehaviorTree> showJoin;

    RaceJoinTest() {
        Race().Unlocked = true;
        // Five regular stages, so that every card has one unless a test says otherwise.
        configuration.RegularStages = std::vector<StageConfiguration>{Stage("r1"), Stage("r2"), Stage("r3"), Stage("r4"), Stage("r5")};
        Reconfigure();
    }
    // Opens the scene (its chests' handlers are set then).
    void Open() {
        OpenRace();
        join = runtime.Scenes().FindObjectOfType<JoinScreenView>(true);
        showJoin = runtime.Scenes().FindObjectOfType<ShowJoinScreenBehaviorTree>(true);
        ASSERT_TRUE(join && showJoin);
    }
    void Reconfigure() {
        // The saved configuration is dropped first, so that the edited one is what the provider
        // serves from here on.
        provider->ClearSavedConfiguration();
        Configure();
    }
    NodeStatus ShowJoin() {
        // Without this the tree built by an earlier call would be run again with the data of that
        // time.
        showJoin->ClearCache();
        return Run(showJoin->Execute(), 5);
    }
    // Counts from 0, and card k shows regular stage k: the fifth stage is on Card(4).
    JoinStageView& Card(int k) { return join->JoinStageViews()[static_cast<std::size_t>(k)].Value(); }
    // Per card: "complete chest dimmed lock timer alpha", or "hidden".
    std::string Describe(int k) {
        JoinStageView& card = Card(k);
        if (!card.GetGameObject().ActiveSelf()) return "hidden";
        const auto on = [](const Engine::Ref<Engine::GameObject>& object) { return object->ActiveSelf() ? "1" : "0"; };
        // The first content object speaks for the whole timer being shown.
        std::string timer = card.TimerView()->Show()->m_content.front()->ActiveSelf() ? "1" : "0";
        // The alpha is cut to three characters, 0.500000 giving "0.5". A current stage reads
        // "01001 1.0": not complete, chest lit, not dimmed, no lock, timer on, fully opaque.
        return std::string(on(card.CompleteImage())) + on(card.ChestImage()) + on(card.ChestDimmedImage()) + on(card.LockImage()) + timer + " " +
               std::to_string(card.CanvasGroup()->Alpha()).substr(0, 3);
    }
    std::string TimerText(const TimerView& timer) { return timer.Set()->m_timeText->GetText(); }
};

// The label before the start is taken as the reference, so the test does not depend on the
// configured duration or its format.
TEST_F(RaceJoinTest, TheEventTimerShowsTheWholeDurationUntilTheEventStartsThenCountsToItsEnd) {
    Open();
    service->ResetEvent();
    Race().EventStarted = false;
    ShowJoin();
    const std::string whole = TimerText(join->TimerView().Value());
    Race().EventStarted = true;
    Race().EventStartTime = Engine::Clock::Get().UtcNow();
    ShowJoin();
    EXPECT_EQ(TimerText(join->TimerView().Value()), whole) << "a fresh event has its whole duration left";
    Race().EventStartTime = Engine::Clock::Get().UtcNow() - Engine::TimeSpan::FromSeconds(3 * 3600);
    ShowJoin();
    EXPECT_NE(TimerText(join->TimerView().Value()), whole) << "three hours gone";
}

TEST_F(RaceJoinTest, TheCardsShowPassedCurrentAndLockedStages) {
    Open();
    struct Case {
        const char* name;
        int index;
        bool ftuePassed;
        Strings cards; // "complete chest dimmed lock timer alpha"
    };
    // With index 2 the cards 0 and 1 are complete, card 2 is current, and 3 and 4 are locked.
    // Index 5 has no card, so the last one keeps its complete mark and dimmed chest but gets the
    // timer and full opacity.
    const std::vector<Case> cases{
        {"the first stage", 0, false, {"01001 1.0", "01010 0.5", "01010 0.5", "01010 0.5", "01010 0.5"}},
        {"the third stage", 2, true, {"10100 0.5", "10100 0.5", "01001 1.0", "01010 0.5", "01010 0.5"}},
        {"past the cards: the last is current", 5, true, {"10100 0.5", "10100 0.5", "10100 0.5", "10100 0.5", "10101 1.0"}},
    };
    // The cases share one open scene, so showing the screen must also undo what the case before
    // had set on the cards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Race().CurrentStageIndex = c.index;
        Race().FtuePassed = c.ftuePassed;
        ShowJoin();
        Strings cards;
        for (int k = 0; k < RaceScene::Lanes; ++k) cards.push_back(Describe(k));
        EXPECT_EQ(cards, c.cards);
        EXPECT_FALSE(join->RepeatTag()->ActiveSelf());
    }
    EXPECT_EQ(Card(0).RequiredLevelsText()->GetText(), "3");
    EXPECT_EQ(Card(0).RewardText()->GetText(), "50");
}

TEST_F(RaceJoinTest, ARepeatStageDimsEveryCardHidesTheStageTimersAndShowsItsRewardOnTheTag) {
    Open();
    // The last of the five stages is the repeating one, which is why the current index below is 4.
    configuration.RegularStages->back().StageRepeat = true;
    configuration.RegularStages->back().WinReward = RewardsMap{{"powerup_hammer", 2}, {"coins", 70}};
    Reconfigure();
    Race().FtuePassed = true;
    Race().CurrentStageIndex = 4;
    ShowJoin();
    for (int k = 0; k < RaceScene::Lanes; ++k) {
        // Cutting the first four flags leaves the timer and the alpha: "0 0.5" is no timer at half
        // opacity.
        EXPECT_EQ(Describe(k).substr(4), "0 0.5") << k;
    }
    EXPECT_TRUE(join->RepeatTag()->ActiveSelf());
    EXPECT_EQ(join->RepeatTagRewardText()->GetText(), "2") << "the first item's amount";
    // The tag takes the first item of the reward, here 2 hammers, while the card looks for the
    // coins and shows 70.
    EXPECT_EQ(Card(4).RewardText()->GetText(), "70");
}

TEST_F(RaceJoinTest, ACardPastTheStagesIsHiddenAndACardWithoutCoinsShowsNoneLogged) {
    Open();
    // Two stages fill cards 0 and 1; cards 2 to 4 have nothing to show.
    configuration.RegularStages = std::vector<StageConfiguration>{Stage("r1"), Stage("r2")};
    configuration.RegularStages->at(1).WinReward = RewardsMap{{"powerup_hand", 1}};
    Reconfigure();
    ShowJoin();
    EXPECT_EQ(Describe(2), "hidden");
    EXPECT_EQ(Describe(4), "hidden");
    EXPECT_EQ(Card(1).RewardText()->GetText(), "0");
    EXPECT_TRUE(Logged(ShowJoinScreenBehaviorTree::MissingCoinsMessage));
    EXPECT_TRUE(Logged("card 2 has no stage"));
}

TEST_F(RaceJoinTest, JoiningStartsTheStageAndShowsTheStartRewardOnlyWhenThereIsOne) {
    Open();
    struct Case {
        const char* name;
        std::optional<RewardsMap> reward;
        bool overlay;
    };
    // A missing reward and an empty one must behave alike: no overlay, and the track's contents at
    // once.
    for (const Case& c : {Case{"none", std::nullopt, false}, Case{"empty", RewardsMap{}, false},
                          Case{"two items", RewardsMap{{"coins", 20}, {"infinite_life", 1800}}, true}}) {
        SCOPED_TRACE(c.name);
        // The case before has started a stage; the reset lets this one join afresh.
        service->ResetEvent();
        // Switched off by hand, so that finding the contents active later proves this case's join
        // showed them.
        view->RaceScreenContents()->SetActive(false);
        configuration.FtueStage->StartReward = c.reward;
        Reconfigure();
        ShowJoin();
        // Discards what was recorded so far, so the comparison below sees this press alone.
        Interactions();
        runtime.Scenes().FindObjectOfType<JoinRaceBehaviorTree>(true)->ClearCache(); // built with the stage of its first press
        Press("JoinPlayButton");
        frames.Step(2);
        EXPECT_TRUE(Race().StageStarted);
        EXPECT_FALSE(join->GetGameObject().ActiveSelf());
        EXPECT_EQ(Shown("StartRewardOverlay"), c.overlay);
        EXPECT_EQ(view->RaceScreenContents()->ActiveSelf(), !c.overlay) << "the contents once the overlay is closed";
        EXPECT_EQ(Interactions(), Strings{"Race/PlayButton"});
        if (!c.overlay) continue;
        EXPECT_EQ(Find("StartRewards")->GetTransform().ChildCount(), 2);
        Press("Collect");
        frames.Step(2);
        EXPECT_FALSE(Shown("StartRewardOverlay"));
        EXPECT_TRUE(view->RaceScreenContents()->ActiveSelf());
    }
}

TEST_F(RaceJoinTest, TheStageRewardHidesTheTrackOpensThePlayersChestAndLetsTheItemsAppearInTurn) {
    Open();
    // The player is at index 1, the second place, and so the middle chest is expected.
    Current().WinnersIds = {0, RaceService::PlayerKey};
    auto reward = runtime.Scenes().FindObjectOfType<ShowRaceRewardBehaviorTree>(true);
    ASSERT_TRUE(reward);
    // The win overlay is shown first, otherwise its being hidden afterwards would prove nothing.
    win->GetGameObject().SetActive(true);
    const auto tree = reward->Execute(RewardsMap{{"coins", 50}, {"powerup_hammer", 1}, {"powerup_hand", 1}, {"infinite_life", 3600}});
    Engine::GameObject& overlay = *Find("RewardOverlay");
    std::vector<Engine::GameObject*> items; // made when the chest's part starts
    // The items do not exist when the tree starts, so this is tried on each frame until they are
    // found, and then keeps them.
    const auto collect = [&] {
        if (!items.empty()) return;
        for (int i = 0; i < Find("Rewards")->GetTransform().ChildCount(); ++i) items.push_back(&Find("Rewards")->GetTransform().GetChild(i).GetGameObject());
    };
    // Holds the frame on which an item was first seen, -1 meaning not yet.
    std::vector<int> appeared(4, -1);
    int chestSound = -1;
    int frame = 0;
    EXPECT_EQ(Run(tree, 200,
                  [&](int f) {
                      frame = f;
                      collect();
                      // The first sound heard is taken for the chest's; after that the list is no
                      // longer read.
                      if (chestSound < 0 && !Shots().empty()) chestSound = f;
                      for (std::size_t i = 0; i < items.size() && i < appeared.size(); ++i)
                          if (appeared[i] < 0 && items[i]->GetTransform().GetChild(0).GetGameObject().ActiveSelf()) appeared[i] = f;
                  }),
              NodeStatus::Success);
    frames.Step(40);
    // An item that showed only after the last callback is put down to the frame following the run.
    for (std::size_t i = 0; i < items.size() && i < appeared.size(); ++i)
        if (appeared[i] < 0 && items[i]->GetTransform().GetChild(0).GetGameObject().ActiveSelf()) appeared[i] = frame + 1;
    for (const auto& lane : view->Racers()) EXPECT_FALSE(lane->GetGameObject().ActiveSelf());
    EXPECT_FALSE(win->GetGameObject().ActiveSelf());
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FALSE(Find("Chest0")->ActiveSelf());
    EXPECT_TRUE(Find("Chest1")->ActiveSelf()) << "second place";
    EXPECT_FALSE(Find("Chest2")->ActiveSelf());
    ASSERT_EQ(items.size(), 4u);
    // The first two items come from one side and the last two from the other.
    const std::vector<int> offsets{-1, -1, 1, 1};
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->GetComponent<RaceRewardView>()->MoveEffect()->m_xOffsetMultiplier, offsets[i]) << i;
    // At 12 frames to 200 ms a second is 60 frames, so 55 leaves a little slack.
    ASSERT_GE(chestSound, 55) << "a second before the chest opens";
    for (std::size_t i = 1; i < appeared.size(); ++i) {
        ASSERT_GE(appeared[i], 0) << i;
        EXPECT_NEAR(appeared[i] - appeared[i - 1], 12, 1) << "200 ms apart, " << i;
    }
}

TEST_F(RaceJoinTest, TheChestsShowTheirStagesRewardUntilTheTooltipTimeEndsButNotForPassedStagesOrAFinishedStage) {
    Race().FtuePassed = true;
    // Index 2 makes cards 0 and 1 passed, so pressing 1 shows nothing while 3, a stage still
    // ahead, shows its reward.
    Race().CurrentStageIndex = 2;
    configuration.RegularStages->at(3).WinReward = RewardsMap{{"coins", 75}, {"powerup_hand", 2}};
    Reconfigure();
    Open();
    auto chestOf = [&](int k) { return "Stage" + std::to_string(k + 1); };
    const auto press = [&](int k) {
        // Found under its own stage, as the cards' chests share one name; card 3 is the object
        // "Stage4".
        ChildNamed(*Find(chestOf(k)), "Chest")->GetComponent<Engine::Button>()->onClick.Invoke();
        frames.Step(1);
    };
    press(1);
    EXPECT_FALSE(Shown("Tooltip")) << "a passed stage";
    press(3);
    ASSERT_TRUE(Shown("Tooltip"));
    Strings amounts;
    Engine::Transform& row = Find("TooltipRewards")->GetTransform();
    for (int i = 0; i < row.ChildCount(); ++i)
        if (row.GetChild(i).GetGameObject().ActiveSelf())
            amounts.push_back(row.GetChild(i).GetGameObject().GetComponent<TooltipRewardView>()->Amount()->GetText());
    EXPECT_EQ(amounts, (Strings{"x75", "x2"}));
    // Just over the two seconds for which the tooltip stays.
    frames.StepFor(std::chrono::milliseconds(2100));
    EXPECT_FALSE(Shown("Tooltip")) << "hidden after two seconds";

    Race().StageFinished = true;
    press(3);
    EXPECT_FALSE(Shown("Tooltip")) << "nothing after the finish";
}

TEST_F(RaceJoinTest, TheReloadLoadsRaceAgainOnlyOnceBothTheEngineAndTheLoaderLetItGo) {
    Open();
    auto reload = runtime.Scenes().FindObjectOfType<ReloadRaceSceneBehaviorTree>(true);
    ASSERT_TRUE(reload);
    // The entry makes the loader still hold the scene after the engine has dropped it, which
    // separates the two conditions the reload waits for.
    loaded->Scenes().emplace(RaceScene::Name, Engine::AssetSceneHandle{});
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> run = reload->GetGameObject().GetComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    run->Run(reload->Execute());
    // Five frames are enough for the unload, yet no load may be requested while the loader's entry
    // remains.
    frames.Step(5);
    EXPECT_EQ(sceneRequests->requests, Strings{"unload Race"});
    EXPECT_FALSE(runtime.Scenes().GetSceneByName(RaceScene::Name).IsLoaded()) << "gone from the engine";
    // With the entry gone both have let go, and the load follows.
    loaded->Scenes().erase(RaceScene::Name);
    frames.Step(5);
    EXPECT_EQ(sceneRequests->requests, (Strings{"unload Race", "load Race"}));
    EXPECT_TRUE(runtime.Scenes().GetSceneByName(RaceScene::Name).IsLoaded());
    EXPECT_FALSE(reload) << "the reload's object is gone with its work";
}

} // namespace
} // namespace Client::Runtime::Testing
