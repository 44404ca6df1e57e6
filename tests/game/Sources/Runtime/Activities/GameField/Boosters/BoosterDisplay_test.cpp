/*
 * Starts a level with the booster bar over it through the shared fixture and checks what the bar's
 * trees leave on screen. Profile counts, unlock levels and the stored tooltip flag go in; the
 * active state and text of the button's parts come out. The tooltip and popup tests also compare
 * the analytics events recorded since the bar was built. Time moves only through the fixture's
 * frames, so a check with no frame before it covers what happened immediately.
 */
#include <gtest/gtest.h>

#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Boosters/BoosterFixture.h"

namespace Client::Runtime::Testing {
namespace {

// One cell with a stack and one empty cell: these tests look at the bar, so the board only has to
// be startable.
const std::vector<std::string> kBoard = {"pos:0.0;stack:aa", "pos:1.0"};

// The hammer's button by unlock level, count and tooltip key: what the display tree shows.
TEST_F(BoosterTest, TheButtonShowsTheCountThePriceAndTheLock) {
    struct Case {
        const char* name;
        // The fixture's current level of 9 counts as playing level 10, so an unlock level of 10 is
        // open and 11 is still locked.
        int unlockLevel; // the player plays level 10
        int count;
        int tooltipKey;
        bool interactable;
        bool lockMarker;
        bool countPanel;
        bool pricePanel;
        // Compared in every case, even with the count panel hidden: the third case hides the panel
        // and still expects "2", while a count of 0 expects an empty text.
        const char* countText;
    };
    const Case cases[] = {
        {"unlocked at this level, tooltip shown", 10, 2, 1, true, false, true, false, "2"},
        {"unlocked one level later", 11, 2, 1, false, false, true, false, "2"},
        {"tooltip not yet shown: the marker, no count", 10, 2, 0, true, true, false, false, "2"},
        {"none owned: the price", 10, 0, 1, true, false, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // StartBoosters builds a whole bar under the board's root, so each case begins with its
        // own board.
        NewBoard();
        // Unlock level, count and flag are set before StartBoosters because no frame runs between
        // it and the checks: the first drawing must already have them.
        configuration->value->BoostersConfiguration->Set("Hammer", {1, 150, c.unlockLevel});
        profile->SetHammerPowerupsNumber(c.count);
        SetTooltipShown(BoosterType::Hammer, c.tooltipKey);
        StartBoosters(kBoard, MakeHand({"b"}));
        const BoosterBar::ButtonParts& hammer = bar->Hammer;
        EXPECT_EQ(hammer.Button->Interactable(), c.interactable);
        EXPECT_EQ(hammer.Locked->ActiveSelf(), c.lockMarker);
        EXPECT_EQ(hammer.View->PowerupCountPanel->ActiveSelf(), c.countPanel);
        EXPECT_EQ(hammer.View->PowerupCostPanel->ActiveSelf(), c.pricePanel);
        EXPECT_EQ(hammer.View->PowerupCount->GetText(), c.countText);
        if (c.pricePanel) {
            EXPECT_EQ(hammer.View->PowerupCost->GetText(), "150");
        }
        // The same level is written in two formats, for example "11 lvl" on the button and "LVL
        // 11" in the tooltip, and both are filled in for unlocked boosters too.
        const std::string level = std::to_string(c.unlockLevel);
        EXPECT_EQ(hammer.UnlockedLevelText->GetText(), level + " lvl");
        EXPECT_EQ(hammer.View->UnlockTooltipText->GetText(), "LVL " + level);
    }
}

// The tooltip flag is read at every draw: once the key is 1 the next draw (here through the
// count-changed runner) shows the count and no marker.
TEST_F(BoosterTest, AChangedCountOrAShownTooltipRedrawsTheButton) {
    profile->SetShufflePowerupsNumber(2);
    SetTooltipShown(BoosterType::Shuffle, 0);
    StartBoosters(kBoard, MakeHand({"b"}));
    EXPECT_TRUE(bar->Shuffle.Locked->ActiveSelf());
    EXPECT_FALSE(bar->Shuffle.View->PowerupCountPanel->ActiveSelf());
    SetTooltipShown(BoosterType::Shuffle, 1);
    // The count is already 2. Setting it again is what asks for the redraw, so this step relies on
    // the setter notifying for an unchanged value.
    profile->SetShufflePowerupsNumber(2);
    Frame();
    EXPECT_FALSE(bar->Shuffle.Locked->ActiveSelf());
    EXPECT_TRUE(bar->Shuffle.View->PowerupCountPanel->ActiveSelf());
    EXPECT_EQ(bar->Shuffle.View->PowerupCount->GetText(), "2");
    profile->SetShufflePowerupsNumber(0);
    Frame();
    EXPECT_FALSE(bar->Shuffle.View->PowerupCountPanel->ActiveSelf());
    EXPECT_TRUE(bar->Shuffle.View->PowerupCostPanel->ActiveSelf());
    EXPECT_EQ(bar->Shuffle.View->PowerupCost->GetText(), "100");
    // Hammer and shuffle have different prices in the fixture, 150 and 100, so a redraw that
    // reached the wrong button would show here.
    EXPECT_EQ(bar->Hammer.View->PowerupCost->GetText(), "150") << "the other buttons keep their own drawing";
}

// Every run of the tooltip tree sends the locked-booster element and shows the tooltip, also
// while it is already up; the hiding tree takes it down.
TEST_F(BoosterTest, TheTooltipSendsItsElementAtEveryRun) {
    StartBoosters(kBoard, MakeHand({"b"}));
    // The second run begins with the tooltip still active, which is the repeated case the two
    // equal events below stand for.
    for (int run = 0; run < 2; ++run) {
        BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
            Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(bar->Hammer.ShowTooltip))
            ->Execute();
        Frame();
        EXPECT_TRUE(bar->Hammer.Tooltip->ActiveSelf());
    }
    const std::string event = "Screen_Interaction | screen_element=Locked_Booster_Hammer | Journey | Game_Screen | null";
    EXPECT_EQ(Events(), (std::vector<std::string>{event, event}));
    BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
        Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(bar->Hammer.HideTooltip))
        ->Execute();
    // No frame is run after Execute, so the hiding has to be complete when the call returns.
    EXPECT_FALSE(bar->Hammer.Tooltip->ActiveSelf());
}

// The unlock popup stays up while the booster flies to its button and closes after.
TEST_F(BoosterTest, TheBoosterPopupClosesOnlyAfterItsFlyEffect) {
    StartBoosters(kBoard, MakeHand({"b"}));
    Engine::GameObject& popup = Engine::GameObject::Create("BoosterUnlockPopup", &bar->Root->GetTransform());
    auto& fly = Engine::GameObject::Create("Fly", &popup.GetTransform()).AddComponent<Effects::WaitEffect>();
    // Lies between the two checkpoints below: still playing after 250 ms, finished by 350 ms.
    fly.m_milliseconds = 300;
    Engine::GameObject& host = Engine::GameObject::Create("Close", &bar->Root->GetTransform());
    auto& close = host.AddComponent<HideBoosterPopupBehaviorTree>();
    close.m_popup = popup;
    close.m_powerupFlyEffect = Engine::Ref<Effects::Effect<>>(&fly);
    close.m_sendScreenInteractionAnalyticsEventCommand = std::make_shared<Analytics::SendScreenInteractionAnalyticsEventCommand>(sender, gameMode);
    auto& instruction = host.AddComponent<BehaviorTree::Engine::BehaviorTreeYieldInstruction>();
    instruction.Run(close.Execute());
    // Checked before any frame has passed, so the close event must be sent ahead of the wait for
    // the effect.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Screen_Interaction | screen_element=BoosterTutorialClose | Journey | Game_Screen | null"}));
    Run(250);
    EXPECT_TRUE(popup.ActiveSelf()) << "the fly effect still plays";
    // Brings the total to 350 ms, which leaves five frames of 10 ms after the effect's end for the
    // popup to close.
    Run(100);
    EXPECT_FALSE(fly.IsPlaying());
    EXPECT_FALSE(popup.ActiveSelf());
}

} // namespace
} // namespace Client::Runtime::Testing
