/*
 * Plays short scripted turns on small boards and checks what happens around a turn: sounds and
 * haptics, locked cells that open, trees that start when a state is written, and the timing of a
 * stack's appearance. Each test calls Start with a level and a hand, acts through drag, the
 * pointer or a direct state write, and lets frames pass before it reads the outcome. The sound and
 * haptic recorders add up over a test, so counts are relative to the last time they were cleared.
 * Tests that loop over cases replace the board before each later Start.
 */
#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/GameField/Turn/ChipsStackAppearanceBehaviorTree.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/effects/Tween/BaseTweenEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/Turn/TurnFixture.h"
#include "tests/game/Sources/Runtime/System/Interfaces/RecordingWeeklyQuestsObserver.h"

namespace Client::Runtime::Testing {
namespace {

using Sound = PlayOneShotEffectIds::SoundEffect;
using HapticType = Haptic::HapticConfig::EntryType;

// Adds up the amounts instead of counting the notifications, so one notification of 2 and two of 1
// both give 2. A quest that was never notified gives 0.
int Notified(const RecordingWeeklyQuestsObserver& quests, const std::string& quest) {
    int count = 0;
    for (const auto& [type, amount] : quests.Notifications())
        if (type == quest) count += amount;
    return count;
}

int Count(const std::vector<HapticType>& types, HapticType type) {
    return static_cast<int>(std::count(types.begin(), types.end(), type));
}

TEST_F(TurnTest, APickUpAndAPlacementPlayTheirSoundAndHaptic) {
    // Four cells are free and (1,0) is occupied. The three drops below take (0,0), (3,0) and
    // (0,2), so (5,2) stays open and the emptied hand can be refilled. None of the placed stacks
    // matches a neighbour, so no merge disturbs the counts.
    Start(TurnTest::Level({"pos:0.0", "pos:1.0;stack:b", "pos:3.0", "pos:0.2", "pos:5.2"}), MakeHand({"a", "c", "c"}));
    EXPECT_EQ(sounds->Count(Sound::BankUpdate), 1); // the level's first hand
    // Drops the BankUpdate of the first hand, so that the counts below start from zero.
    sounds->played.clear();
    haptics->played.clear();

    // A touch that hits no slot plays nothing.
    input->MovePointer({5, 5});
    input->PressPointer({5, 5});
    Frame();
    input->ReleasePointer({5, 5});
    Frame();
    EXPECT_TRUE(sounds->played.empty());
    EXPECT_TRUE(haptics->played.empty());

    // A pick-up released over an occupied cell: the pick-up's feedback only.
    ASSERT_TRUE(drag->PickUp(0));
    EXPECT_EQ(sounds->Count(Sound::ChipsPickup), 1);
    EXPECT_EQ(Count(HapticsPlayed(), HapticType::ChipsPickup), 1);
    drag->MoveOver(FieldCoordinates{1, 0});
    drag->Release();
    Settle();
    EXPECT_EQ(sounds->Count(Sound::PlaceChips), 0);
    EXPECT_EQ(Count(HapticsPlayed(), HapticType::PlaceStack), 0);

    ASSERT_TRUE(drag->Drop(0, {0, 0}));
    Settle();
    // The count is 2 because the recorder still holds the pick-up that was released over the
    // occupied cell: 1 + 1. That release added no PlaceChips, which is why the placement count is
    // only 1.
    EXPECT_EQ(sounds->Count(Sound::ChipsPickup), 2);
    EXPECT_EQ(sounds->Count(Sound::PlaceChips), 1);
    EXPECT_EQ(Count(HapticsPlayed(), HapticType::PlaceStack), 1);
    EXPECT_EQ(sounds->Count(Sound::BankUpdate), 0); // two slots still hold stacks

    // The drops that empty the hand: the refill plays BankUpdate once, after the placement.
    ASSERT_TRUE(drag->Drop(1, {3, 0}));
    Settle();
    ASSERT_TRUE(drag->Drop(2, {0, 2}));
    Settle();
    ASSERT_EQ(play->Brc->Value(), 1);
    EXPECT_EQ(sounds->Count(Sound::BankUpdate), 1);
    // Both searches run from the end, so a smaller distance means a later sound. If the list ends
    // with PlaceChips, BankUpdate, the distances are 1 and 0, and 0 < 1 holds. A sound that is
    // absent would give the full length of the list.
    const auto lastPlace = std::find(sounds->played.rbegin(), sounds->played.rend(), Sound::PlaceChips);
    const auto update = std::find(sounds->played.rbegin(), sounds->played.rend(), Sound::BankUpdate);
    EXPECT_LT(update - sounds->played.rbegin(), lastPlace - sounds->played.rbegin());
}

// One lock and the counter value written against it. Each row sets a single counter, since a zero
// in score or moves means that the counter is left alone.
struct UnlockCase {
    const char* name;
    const char* lockedCell; // at (2,0), holding "c"
    int score;
    int moves;
    bool opens;
};

TEST_F(TurnTest, ACellOpensOnlyByItsOwnCounterAtItsValue) {
    const UnlockCase cases[] = {
        {"score below the lock", "pos:2.0;s:60;stack:c", 59, 0, false},
        {"score at the lock", "pos:2.0;s:60;stack:c", 60, 0, true},
        {"moves at a score lock", "pos:2.0;s:6;stack:c", 0, 6, false},
        {"moves below the lock", "pos:2.0;m:6;stack:c", 0, 5, false},
        {"moves at the lock", "pos:2.0;m:6;stack:c", 0, 6, true},
        {"score at a moves lock", "pos:2.0;m:6;stack:c", 6, 0, false},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case has no board to replace. Later cases need a new one, because the expected
        // solves and unlock notifications are per case and not running totals.
        if (play) NewBoard();
        Start(TurnTest::Level({"pos:0.0", c.lockedCell, "pos:4.0"}), MakeHand({"a", "b", "c"}));
        sounds->played.clear();
        // The counter jumps straight to its value without any drop being played, so a solve seen
        // below can only come from the unlock.
        if (c.score > 0) play->States.Score->SetValue(c.score);
        if (c.moves > 0) play->Moves->SetValue(c.moves);
        Settle();
        const Engine::Ref<CellView> cell = board.fieldView->GetCell({2, 0});
        EXPECT_EQ(cell->LockType() == CellLockType::None, c.opens);
        EXPECT_EQ(sounds->Count(Sound::LockedTilesActivation), c.opens ? 1 : 0);
        EXPECT_EQ(Notified(*quests, "unlock_tiles"), c.opens ? 1 : 0);
        // An opened cell was solved by one turn of the move-chips runner, which ended.
        EXPECT_EQ(play->TurnTree->Stats().Solves, c.opens ? 1 : 0);
        // An unlock must leave no cell queued and no merge check pending, whether or not the lock
        // opened.
        EXPECT_EQ(play->Drops->Value().Count(), 0);
        EXPECT_FALSE(play->MergeCheckRequested->Value());
        if (!c.opens) continue;
        // A later change never opens it again.
        play->States.Score->SetValue(c.score + 15);
        play->Moves->SetValue(c.moves + 1);
        Settle();
        EXPECT_EQ(sounds->Count(Sound::LockedTilesActivation), 1);
        EXPECT_EQ(Notified(*quests, "unlock_tiles"), 1);
        EXPECT_EQ(play->TurnTree->Stats().Solves, 1);
    }
}

TEST_F(TurnTest, AScoreUnlockDuringAPlaybackResolvesThroughTheOneRunner) {
    // "a" on (1,0) completes "aa" on (0,0): three chips, score 3, which opens (3,0); its "bb"
    // then meets the "b" of (4,0).
    Start(TurnTest::Level({"pos:0.0;stack:aa", "pos:1.0", "pos:3.0;s:3;stack:bb", "pos:4.0;stack:b"}),
          MakeHand({"a", "c", "c"}));
    // Proves that the cell starts locked, since the loop below would otherwise mistake an open
    // cell for an unlock.
    ASSERT_EQ(board.fieldView->GetCell({3, 0})->LockType(), CellLockType::Score);
    ASSERT_TRUE(drag->Drop(0, {1, 0}));
    bool unlockedDuringPlayback = false;
    // Steps frame by frame instead of settling, to catch the moment when the cell is open and the
    // second solve has begun. The first solve belongs to the drop and the second to the opened
    // cell. The bound of 600 frames turns a missing unlock into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 600 && !unlockedDuringPlayback; ++i) {
        Frame();
        unlockedDuringPlayback =
            board.fieldView->GetCell({3, 0})->LockType() == CellLockType::None && play->TurnTree->Stats().Solves == 2;
    }
    ASSERT_TRUE(unlockedDuringPlayback);
    Settle();

    EXPECT_EQ(play->TurnTree->Stats().MostRunning, 1); // never two turn trees at once
    EXPECT_EQ(play->TurnTree->Stats().Running, 0);
    EXPECT_EQ(play->TurnTree->Stats().Solves, 2);
    for (const FieldCoordinates cell : {FieldCoordinates{0, 0}, {1, 0}, {3, 0}, {4, 0}}) EXPECT_EQ(CellChips(cell), 0) << cell.ToString();
    // Three a's and then three b's are removed, at one point a chip: 3 + 3 = 6.
    EXPECT_EQ(play->States.Score->Value(), 6);
    EXPECT_EQ(Notified(*quests, "unlock_tiles"), 1);
    EXPECT_EQ(play->Drops->Value().Count(), 0);
    EXPECT_EQ(play->ChangedCells->Value().Count(), 0);
    EXPECT_EQ(play->LossCheck->Checks(), 1); // only the second turn reached its checks
}

// A tree that counts its builds.
struct CountingTree final : BehaviorTree::Engine::ComponentBehaviorTree<> {
    // Held by a shared pointer so that a copy made by Clone raises the same counter, and the test
    // can read it from the tree it added itself.
    std::shared_ptr<int> builds = std::make_shared<int>(0);
    CountingTree() { m_disableCache = true; }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CountingTree>(*this); }

protected:
    // The count goes up when the node is built, not when it runs. The returned action does
    // nothing, so a started tree leaves the board as it was.
    BehaviorTree::NodePtr Build() override {
        ++*builds;
        return std::make_shared<BehaviorTree::ActionNode>([] {});
    }
};

// Turns a reference to a concrete runner into one to the common base, so that a single table can
// hold runners of different types. It compiles only if the pointer converts to PlainTreeRunner.
template <typename TRunner>
Engine::Ref<BehaviorTree::Engine::PlainTreeRunner> Runner(const Engine::Ref<TRunner>& runner) {
    return Engine::Ref<BehaviorTree::Engine::PlainTreeRunner>(runner.Get());
}

// The runner and the write are functions of the board and not references, because the table is
// filled before Start has created the board.
struct RunnerCase {
    const char* name;
    std::function<Engine::Ref<BehaviorTree::Engine::PlainTreeRunner>(GameFieldPlay&)> runner;
    std::function<void(GameFieldPlay&)> write;
    int runs;
};

TEST_F(TurnTest, TheHandRunnersStartTheirTreeOnTheirStatesChange) {
    // The rows set out when a write starts a tree: the last hand only if its value changes, the
    // next hand on any write of either of its two states, and the merge check only when true is
    // written.
    const RunnerCase cases[] = {
        {"field model written", [](GameFieldPlay& p) { return Runner(p.FieldModelRunner); },
         [](GameFieldPlay& p) { p.FieldModel->SetValue(nullptr); }, 1},
        {"last hand changed", [](GameFieldPlay& p) { return Runner(p.LastHandRunner); },
         [](GameFieldPlay& p) { p.LastHand->SetValue(std::string("evil")); }, 1},
        {"last hand written unchanged", [](GameFieldPlay& p) { return Runner(p.LastHandRunner); },
         [](GameFieldPlay& p) { p.LastHand->SetValue(p.LastHand->Value()); }, 0},
        {"next hand written", [](GameFieldPlay& p) { return Runner(p.NextHandRunner); },
         [](GameFieldPlay& p) { p.NextHandDebugInfo->SetValue(p.NextHandDebugInfo->Value()); }, 1},
        {"override written", [](GameFieldPlay& p) { return Runner(p.NextHandRunner); },
         [](GameFieldPlay& p) { p.OverrideNextHand->SetValue({std::string("good"), false}); }, 1},
        {"merge check written false", [](GameFieldPlay& p) { return Runner(p.MergeCheckRunner); },
         [](GameFieldPlay& p) { p.MergeCheckRequested->SetValue(false); }, 0},
        {"merge check written true", [](GameFieldPlay& p) { return Runner(p.MergeCheckRunner); },
         [](GameFieldPlay& p) { p.MergeCheckRequested->SetValue(true); }, 1},
    };
    Start(TurnTest::Level({"pos:0.0", "pos:2.0"}), MakeHand({"a", "b", "c"}));
    // Without a tree a change starts nothing and logs nothing.
    log->Clear();
    play->FieldModel->SetValue(nullptr);
    // Leaves "bad" as the value, so the row that writes "evil" is a real change.
    play->LastHand->SetValue(std::string("bad"));
    play->NextHandDebugInfo->SetValue(std::string("bad"));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log->ExceptionCount(), 0u);
    for (const RunnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Ref<BehaviorTree::Engine::PlainTreeRunner> runner = c.runner(*play);
        auto& tree = runner->GetGameObject().AddComponent<CountingTree>();
        const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> old = runner->m_tree;
        runner->m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
        // The builds are read directly after the write with no frame between, so the runner has to
        // start its tree within the write itself.
        c.write(*play);
        EXPECT_EQ(*tree.builds, c.runs);
        // The old tree goes back before the counting tree is destroyed, so the runner is never
        // left pointing at a destroyed component.
        runner->m_tree = old;
        Engine::Object::Destroy(&tree);
        Frame();
    }
    // A disabled runner hears nothing.
    auto& tree = play->LastHandRunner->GetGameObject().AddComponent<CountingTree>();
    play->LastHandRunner->m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&tree);
    // The tree is already in place and "nasty" is a new value, so zero builds can only be due to
    // the disabled runner.
    play->LastHandRunner->SetEnabled(false);
    play->LastHand->SetValue(std::string("nasty"));
    EXPECT_EQ(*tree.builds, 0);
}

// Gives access to the delay of an effect that is held by its base type. For an effect that is no
// tween the cast yields null, and the result is an empty reference.
Engine::Ref<Effects::Tween::BaseTweenEffect> Tween(const Engine::Ref<Effects::Effect<>>& effect) {
    return Engine::Ref<Effects::Tween::BaseTweenEffect>(dynamic_cast<Effects::Tween::BaseTweenEffect*>(effect.Get()));
}

TEST_F(TurnTest, OnlyTheStacksOfOpenCellsPlayTheirAppearanceAfterTheirWaits) {
    using namespace std::chrono_literals;
    Start(TurnTest::Level({"pos:0.0;stack:ab", "pos:2.0;m:20;stack:c", "pos:4.0"}), MakeHand({"a", "b", "c"}));
    const auto chipsOf = [this](FieldCoordinates cell) {
        std::vector<Engine::Ref<ChipView>> chips;
        for (const auto& chip : board.fieldView->GetCell(cell)->ChipsStackView()->Chips()) chips.push_back(chip);
        return chips;
    };
    // Start settled the turn machinery well past the 300 ms of waits.
    for (const Engine::Ref<ChipView>& chip : chipsOf({0, 0})) {
        // The command writes its delay into the chips' tweens once its waits are over, so the
        // tween's delay shows whether an appearance ran: 0.5 on the open cell, 0 on the locked
        // one.
        EXPECT_FLOAT_EQ(Tween(chip->m_appearScaleEffect)->Delay(), 0.5f);
        EXPECT_FLOAT_EQ(Tween(chip->m_appearMoveEffect)->Delay(), 0.5f);
    }
    for (const Engine::Ref<ChipView>& chip : chipsOf({2, 0})) EXPECT_FLOAT_EQ(Tween(chip->m_appearScaleEffect)->Delay(), 0.0f);
    EXPECT_EQ(board.fieldView->GetCell({2, 0})->ChipsStackView()->GetTransform().LocalPosition(), (Engine::Vector3{0, 0, 0}));

    // One stack's appearance: nothing before its waits, a cancelled token ends it cancelled.
    const Engine::Ref<AppearChipsStackCommand> appear = board.fieldView->GetCell({0, 0})->ChipsStackView()->AppearChipsStackCommand();
    ASSERT_TRUE(appear);
    // Resets the trace left by the start, so that the write of this run can be told apart.
    for (const Engine::Ref<ChipView>& chip : chipsOf({0, 0})) Tween(chip->m_appearScaleEffect)->SetDelay(0.0f);
    appear->m_delay = 0.25f;
    Engine::Task<> task = appear->Execute(Engine::CancellationToken::None());
    // 20 steps of 10 ms make 200 ms, short of the 300 ms of waits. The next 20 steps bring it to
    // 400 ms, and the task must have ended.
    driver.Step(20, 10ms);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FLOAT_EQ(Tween(chipsOf({0, 0})[0]->m_appearScaleEffect)->Delay(), 0.0f);
    driver.Step(20, 10ms);
    EXPECT_TRUE(task.IsCompleted());
    for (const Engine::Ref<ChipView>& chip : chipsOf({0, 0})) EXPECT_FLOAT_EQ(Tween(chip->m_appearScaleEffect)->Delay(), 0.25f);

    Engine::CancellationTokenSource source;
    // Differs from the 0.25 already stored, so a write that slipped through after the cancellation
    // would be visible.
    appear->m_delay = 0.75f;
    Engine::Task<> cancelled = appear->Execute(source.Token());
    // Cancels after 100 ms, inside the waits. The 400 ms that follow would have been enough for an
    // appearance that ignored the token to finish.
    driver.Step(10, 10ms);
    source.Cancel();
    driver.Step(40, 10ms);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FLOAT_EQ(Tween(chipsOf({0, 0})[0]->m_appearScaleEffect)->Delay(), 0.25f);
}

} // namespace
} // namespace Client::Runtime::Testing
