#include <gtest/gtest.h>

#include "tests/game/Sources/Runtime/Activities/GameField/Boosters/BoosterFixture.h"

namespace Client::Runtime::Testing {
namespace {

using C = FieldCoordinates;
using Sound = PlayOneShotEffectIds::SoundEffect;

struct HammerTest : BoosterTest {
    std::vector<C> selected;
    Engine::Connection listening;

    void Arm() {
        Press(BoosterType::Hammer);
        ASSERT_EQ(Mode(), InputMode::HammerPowerup);
        if (!listening.Connected())
            listening = bar->HammerInput->CellSelected.Connect([this](Engine::Ref<CellView> cell) { selected.push_back(cell->FieldCoordinates()); });
    }
    int Chips(C at) const { return CellChips(at); }
};

// What a tap on each kind of cell does with the hammer armed: refused cells leave the hammer
// armed and unused; accepted ones are struck and use one hammer.
TEST_F(HammerTest, TheHammerStrikesOnlyCellsItCanHit) {
    profile->SetHammerPowerupsNumber(20);
    StartBoosters({"pos:0.0", "pos:1.0;m:7", "pos:2.0;stack:ab;rv:True", "pos:3.0;stack:aa", "pos:4.0;stack:ab", "pos:0.1;s:30",
                   "pos:1.1;sp:5", "pos:2.1;w:2", "pos:3.1;ch:True", "pos:4.1;chb:True", "pos:0.2;pb:1", "pos:1.2", "pos:2.2",
                   "pos:3.2", "pos:4.2"},
                  MakeHand({"c"}));
    struct Case {
        const char* name;
        C cell;
        bool struck;
    };
    const Case cases[] = {
        {"an empty open cell", {0, 0}, false},
        {"a moves lock", {1, 0}, false},
        {"a rewarded-video lock with chips", {2, 0}, false},
        {"a cell a rocket flies at", {3, 0}, false},
        {"a stack", {4, 0}, true},
        {"a score lock", {0, 1}, true},
        {"a score-percent lock", {1, 1}, true},
        {"wood planks", {2, 1}, true},
        {"a nest", {3, 1}, true},
        {"a brown nest", {4, 1}, true},
        {"a pepper cell", {0, 2}, true},
    };
    int used = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (Mode() != InputMode::HammerPowerup) Arm();
        selected.clear();
        const CellLockType lockBefore = board.fieldView->GetCell(c.cell)->LockType();
        // A rocket in flight at the cell, for the time of the tap (the turn is idle once it has landed).
        const bool targeted = c.cell == C{3, 0};
        if (targeted) play->States.PepperBombsTargets->Add(c.cell);
        Tap(c.cell);
        Run(600);
        if (targeted) play->States.PepperBombsTargets->Remove(c.cell);
        Settle();
        if (c.struck) {
            ++used;
            EXPECT_EQ(selected, (std::vector<C>{c.cell}));
            EXPECT_EQ(Mode(), InputMode::Default);
        } else {
            EXPECT_TRUE(selected.empty());
            EXPECT_EQ(Mode(), InputMode::HammerPowerup) << "the hammer stays armed";
            EXPECT_EQ(board.fieldView->GetCell(c.cell)->LockType(), lockBefore);
        }
        EXPECT_EQ(profile->HammerPowerupsNumber(), 20 - used);
        EXPECT_EQ(this->used->Count(BoosterType::Hammer), used);
    }
    EXPECT_EQ(Chips({4, 0}), 0) << "the stack's top run is gone";
    EXPECT_EQ(board.fieldView->GetCell({0, 1})->LockType(), CellLockType::None) << "the score lock opened";
    EXPECT_EQ(board.fieldView->GetCell({2, 1})->WoodPlanks(), 1);
}

// One strike, step by step: the animation runs before the hit, then one hammer is used and
// recorded, the HUD returns and the turn runs from the struck cell.
TEST_F(HammerTest, AStrikePlaysItsStepsInOrderAndRecordsTheUse) {
    profile->SetHammerPowerupsNumber(2);
    StartBoosters({"pos:0.0;stack:aab", "pos:1.0;stack:c", "pos:2.0"}, MakeHand({"c"}));
    Arm();
    outlets.platform.clear();
    sounds->played.clear();
    haptics->played.clear();
    Tap({0, 0});
    EXPECT_EQ(sounds->played, (std::vector<Sound>{Sound::ThorJump}));
    EXPECT_EQ(HapticsPlayed(), (std::vector<Haptic::HapticConfig::EntryType>{Haptic::HapticConfig::EntryType::UseHammerPowerUp}));
    EXPECT_FALSE(bar->HammerCancelUi->ActiveSelf());
    EXPECT_TRUE(bar->StartHammerEffect->IsPlaying());
    EXPECT_EQ(Chips({0, 0}), 3) << "nothing is hit during the animation";
    EXPECT_FALSE(bar->Bar->ActiveSelf());
    Run(320);
    EXPECT_EQ(sounds->Count(Sound::ThorHit), 1);
    EXPECT_TRUE(bar->EndHammerEffect->IsPlaying());
    EXPECT_EQ(profile->HammerPowerupsNumber(), 2);
    Run(220);
    EXPECT_EQ(Chips({0, 0}), 0);
    EXPECT_EQ(profile->HammerPowerupsNumber(), 1);
    EXPECT_EQ(used->Count(BoosterType::Hammer), 1);
    EXPECT_EQ(Mode(), InputMode::Default);
    EXPECT_TRUE(bar->Bar->ActiveSelf());
    EXPECT_TRUE(bar->Parts.TargetPanel->ActiveSelf());
    ASSERT_FALSE(quests->Notifications().empty());
    EXPECT_EQ(quests->Notifications().back(), (std::pair<std::string, int>{"use_hammer", 1}));
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "Item_Transaction | amount=-1 | Journey | Game_Screen | level=10 itemtype=\"Hammer\" balance=1 "
                            "type=\"in_game\" subtype=0",
                        }));
    Settle();
    EXPECT_TRUE(play->Drops->Value().ToVector().empty()) << "the turn took the struck cell";
    EXPECT_FALSE(bar->HammerInput->Enabled());
}

// A coin on top stops the hit's run: nothing comes off, yet the hammer is used and counted.
TEST_F(HammerTest, ACoinOnTopRemovesNothingButUsesTheHammer) {
    profile->SetHammerPowerupsNumber(1);
    StartBoosters({"pos:0.0;stack:ab0", "pos:1.0", "pos:2.0"}, MakeHand({"c"}));
    Arm();
    Tap({0, 0});
    Run(600);
    Settle();
    EXPECT_EQ(Chips({0, 0}), 3);
    EXPECT_EQ(profile->HammerPowerupsNumber(), 0);
    EXPECT_EQ(used->Count(BoosterType::Hammer), 1);
    EXPECT_EQ(Mode(), InputMode::Default);
}

// A cell emptied by a turn being played back between the tap and the hit: the strike gives up,
// the mode is Default, the HUD is shown, no hammer is used and nothing is recorded.
TEST_F(HammerTest, AStrikeWhoseHitFailsReturnsToDefaultAndUsesNothing) {
    profile->SetHammerPowerupsNumber(1);
    StartBoosters({"pos:0.0;stack:ab", "pos:1.0", "pos:2.0"}, MakeHand({"c"}));
    Arm();
    outlets.platform.clear();
    Tap({0, 0});
    const Engine::Ref<ChipsStackView> stack = board.fieldView->GetCell({0, 0})->ChipsStackView();
    while (stack->ChipsCount() > 0) stack->PopChipCommand()->Execute(&board.despawnParent.Value());
    Run(600);
    EXPECT_EQ(Mode(), InputMode::Default);
    EXPECT_TRUE(bar->Bar->ActiveSelf());
    EXPECT_FALSE(bar->HammerInput->Enabled());
    EXPECT_EQ(profile->HammerPowerupsNumber(), 1);
    EXPECT_EQ(used->Count(BoosterType::Hammer), 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(quests->Notifications().empty() || quests->Notifications().back().first != "use_hammer");
}

// A second tap while a strike runs selects its cell, but the runner starts no second strike.
TEST_F(HammerTest, TwoTapsDuringOneStrikeStartOneStrike) {
    profile->SetHammerPowerupsNumber(5);
    StartBoosters({"pos:0.0;stack:ab", "pos:1.0;stack:ab", "pos:2.0"}, MakeHand({"c"}));
    Arm();
    Tap({0, 0});
    Tap({1, 0});
    EXPECT_EQ(selected, (std::vector<C>{{0, 0}, {1, 0}})) << "one event per release";
    Run(600);
    Settle();
    EXPECT_EQ(Chips({0, 0}), 0);
    EXPECT_EQ(Chips({1, 0}), 2);
    EXPECT_EQ(profile->HammerPowerupsNumber(), 4);
    EXPECT_EQ(used->Count(BoosterType::Hammer), 1);
}

} // namespace
} // namespace Client::Runtime::Testing
