/*
 * Hits single cells of a small board and checks what each hit destroys, queues and launches.
 * Boards are written as strings, and targets->script stands in for the choice of target by mapping
 * a launching cell to the cell its rocket goes to. A launched rocket puts its target on a shared
 * list until it lands; the landing takes it off, hits the target and runs the chip move. Since
 * flights take time, the results depend on how far the driver has been stepped after the hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "tests/game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using C = FieldCoordinates;

// Counts how often the cell occurs instead of asking whether it does, because a cell can be queued
// more than once: the score lock row expects 2.
int Queued(const StacksDropCoordinates& drops, C at) {
    const auto list = drops.Value().ToVector();
    return static_cast<int>(std::count(list.begin(), list.end(), at));
}

// One hit on one cell, by its lock and stack.
TEST_F(PepperTest, TheCellHitByLockAndStack) {
    struct Case {
        const char* name;
        const char* cell;
        const char* chipsAfter;
        CellLockType lockAfter;
        int queued;
        std::function<void(PepperTest&)> check;
    };
    // A hit clears the whole stack, so "aabbb" goes although it has two colours, but a coin on top
    // protects it: "ab0" stays and the cell is still queued. Planks lose one layer per hit, so 3
    // become 2 and the lock remains. A pepper cell without a target still spends its bomb, and its
    // lock opens.
    const Case cases[] = {
        {"five ordinary chips of two colours", "pos:0.0;stack:aabbb", "", CellLockType::None, 1, nullptr},
        {"a coin on top", "pos:0.0;stack:ab0", "ab0", CellLockType::None, 1, nullptr},
        {"two chips over a gem", "pos:0.0;stack:xab", "", CellLockType::None, 1,
         [](PepperTest& t) { EXPECT_EQ(t.States().Gems->Value(), 1); }},
        {"three planks", "pos:0.0;w:3", "", CellLockType::WoodPlanks, 1,
         [](PepperTest& t) {
             EXPECT_EQ(t.Cell({0, 0})->WoodPlanks(), 2);
             EXPECT_EQ(t.States().Wood->Value(), 1);
         }},
        {"a pepper cell without a target", "pos:0.0;pb:1", "", CellLockType::None, 1,
         [](PepperTest& t) {
             EXPECT_EQ(t.Bombs({0, 0}), 0);
             EXPECT_TRUE(t.Listed().empty());
             EXPECT_EQ(t.moveChipsRuns, 0);
         }},
        {"a score lock", "pos:0.0;s:100", "", CellLockType::None, 2,
         [](PepperTest& t) {
             EXPECT_EQ(t.sounds->played, (std::vector{PlayOneShotEffectIds::SoundEffect::LockedTilesActivation}));
             EXPECT_TRUE(t.mergeCheck->Value());
             ASSERT_FALSE(t.quests->Notifications().empty());
             EXPECT_EQ(t.quests->Notifications().back(), (std::pair<std::string, int>{"unlock_tiles", 1}));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each row gets a new board, and the queue and the merge request are replaced before
        // Prepare, so that the counts start from nothing.
        NewBoard();
        drops = std::make_shared<StacksDropCoordinates>();
        mergeCheck = std::make_shared<MergeCheckRequestedState>();
        Prepare({k.cell}, {{"TargetGems", 5}, {"TargetWoodPlanks", 5}});
        PepperCell pepper;
        // Only a pepper cell gets rockets. For the other rows the struct stays empty, and its null
        // launcher skips the rocket checks below.
        if (Cell({0, 0})->LockType() == CellLockType::PepperBombs) pepper = AddRockets({0, 0}, 1);
        hitRunner->Execute(Cell({0, 0}));
        // Read without stepping the driver: a hit that launches nothing has to be finished within
        // Execute.
        EXPECT_EQ(hitRunner->Status(), BehaviorTree::NodeStatus::Success);
        EXPECT_EQ(ChipsOf({0, 0}), k.chipsAfter);
        EXPECT_EQ(Cell({0, 0})->LockType(), k.lockAfter);
        EXPECT_EQ(Queued(*drops, {0, 0}), k.queued);
        if (pepper.launcher) {
            EXPECT_FALSE(pepper.flights[0]->IsPlaying()) << "no rocket flies";
            EXPECT_TRUE(pepper.hides[0]->IsPlaying());
            EXPECT_TRUE(pepper.empty->IsPlaying());
        }
        // A row with nullptr holds an empty std::function, which tests as false and must not be
        // called.
        if (k.check) k.check(*this);
    }
}

// An open cell without chips takes no hit: the hit fails and the cell is not queued.
TEST_F(PepperTest, AHitOnAnEmptyOpenCellFails) {
    Prepare({"pos:0.0"});
    hitRunner->Execute(Cell({0, 0}));
    EXPECT_EQ(hitRunner->Status(), BehaviorTree::NodeStatus::Failure);
    EXPECT_EQ(Queued(*drops, {0, 0}), 0);
}

// A rocket landing on a pepper cell fires one of its bombs in turn; each shared completion
// runs the turn once.
TEST_F(PepperTest, HitsChainFromPepperCellToPepperCell) {
    Prepare({"pos:0.0;pb:1", "pos:1.0;pb:2", "pos:2.0;stack:aab"});
    PepperCell first = AddRockets({0, 0}, 1);
    AddRockets({1, 0}, 2);
    // (0, 0) fires at (1, 0), whose own bomb then fires at (2, 0).
    targets->script = {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}};
    hitRunner->Execute(Cell({0, 0}));
    EXPECT_EQ(Listed(), (std::vector<C>{{1, 0}}));
    EXPECT_EQ(Cell({0, 0})->LockType(), CellLockType::None);
    EXPECT_EQ(first.rockets[0]->m_moveEffect->m_toTarget, Engine::Ref<Engine::Transform>(Cell({1, 0})->GetTransform()));
    // The hit and the launch do not run the chip move; only a landing does, so the count goes from
    // 0 to 1 to 2 along the chain.
    EXPECT_EQ(moveChipsRuns, 0);
    driver.StepFor(120ms, 10ms);
    EXPECT_EQ(Bombs({1, 0}), 1) << "the landing fired one of the second cell's bombs";
    EXPECT_EQ(Listed(), (std::vector<C>{{2, 0}}));
    EXPECT_EQ(moveChipsRuns, 1);
    // The second rocket is still in the air, so the last stack is untouched until its own landing.
    EXPECT_EQ(ChipsOf({2, 0}), "aab");
    driver.StepFor(120ms, 10ms);
    EXPECT_EQ(ChipsOf({2, 0}), "");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(moveChipsRuns, 2);
    // Of the two bombs only one was fired, and the one that is left keeps the cell locked.
    EXPECT_EQ(Cell({1, 0})->LockType(), CellLockType::PepperBombs);
}

// A second launch while the first rocket flies adds its target: both stay listed until their
// rockets land, so neither cell can be picked for another hit meanwhile.
TEST_F(PepperTest, ALaunchDuringAFlightKeepsTheEarlierTarget) {
    Prepare({"pos:0.0;pb:1", "pos:1.0;pb:1", "pos:2.0;stack:a", "pos:3.0;stack:b"});
    AddRockets({0, 0}, 1);
    AddRockets({1, 0}, 1);
    targets->script = {{{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}};
    hitRunner->Execute(Cell({0, 0}));
    driver.StepFor(50ms, 10ms);
    hitRunner->Execute(Cell({1, 0}));
    EXPECT_EQ(Listed(), (std::vector<C>{{2, 0}, {3, 0}}));
    // Now 110 ms after the first launch but only 60 ms after the second: the first rocket has
    // landed and the second is still flying. Another 60 ms brings the second one down too.
    driver.StepFor(60ms, 10ms);
    EXPECT_EQ(Listed(), (std::vector<C>{{3, 0}}));
    driver.StepFor(60ms, 10ms);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(ChipsOf({2, 0}) + ChipsOf({3, 0}), "");
}

// Unloading the board with rockets in flight, from a hit and from a turn's playback: nothing
// runs afterwards and nothing is logged.
TEST_F(PepperTest, UnloadingWithRocketsInFlightRunsNothingAfterwards) {
    Prepare({"pos:0.0;pb:1", "pos:1.0;pb:1", "pos:2.0;stack:a", "pos:3.0;stack:aaa"});
    configuration->DelayBeforeBlockRemove = 0;
    AddRockets({0, 0}, 1);
    AddRockets({1, 0}, 1);
    // Both rockets are sent to the same cell, so the expected size of 2 also shows that the list
    // keeps a target twice.
    targets->script = {{{0, 0}, {2, 0}}, {{1, 0}, {2, 0}}};
    FieldChanges step;
    step.BlockRemoves = {{{3, 0}, 3}};
    step.PepperBombLaunching = {{1, 0}};
    auto result = std::make_shared<FieldChangesResult>();
    result->Changes = {step};
    Engine::Task<> turn = playback->Execute(result, {});
    // Steps until the turn has launched its rocket, for 3 s at most, so that a launch that never
    // comes fails the next check instead of hanging the test.
    for (int i = 0; i < 300 && Listed().empty(); ++i) driver.Step(1, 10ms);
    ASSERT_EQ(Listed().size(), 1u) << "the turn's rocket flies";
    hitRunner->Execute(Cell({0, 0}));
    ASSERT_EQ(Listed().size(), 2u) << "and the hit's";
    // Fetched before the unload, so that the list can be read afterwards without going through the
    // board again.
    const auto listed = States().PepperBombsTargets;
    log->Clear(); // the fixture's tweens complain at set-up, before their targets are set
    runtime.Scenes().UnloadSceneAsync(scene);
    driver.StepFor(3s, 10ms);
    EXPECT_EQ(moveChipsRuns, 0);
    // A landing takes its target off the list, so two remaining entries prove that neither rocket
    // landed during the 3 s.
    EXPECT_EQ(listed->Value().Count(), 2u) << "no landing ran";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log->Count(Engine::LogLevel::Warning), 0u);
}

} // namespace
} // namespace Client::Runtime::Testing
