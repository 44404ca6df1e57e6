#include <gtest/gtest.h>

#include <chrono>

#include "game/Sources/Runtime/Activities/GameField/LockCellCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PlayPepperBombEffectCommand.h"
#include "tests/game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using C = FieldCoordinates;

std::vector<PepperBombsLaunchInput> Inputs(C from, std::vector<C> to, int* completed = nullptr) {
    std::vector<PepperBombsLaunchInput> inputs;
    for (C target : to) {
        PepperBombsLaunchInput input;
        input.TargetOutput = {from, target};
        if (completed) input.OnComplete = [completed] { ++*completed; };
        inputs.push_back(std::move(input));
    }
    return inputs;
}

// Three bombs hit twice in one step: rockets 2 and 1 leave 350 ms apart and the cell stays
// locked at 1; the next hit fires rocket 0, plays the empty effect and opens the cell.
TEST_F(PepperTest, ThreeBombsLeaveTopDownAndTheLastOpensTheCell) {
    Prepare({"pos:0.0;pb:3", "pos:1.0"});
    PepperCell cell = AddRockets({0, 0}, 3);
    int completed = 0;
    Engine::Task<> first = cell.launcher->Execute(Inputs({0, 0}, {{1, 0}, {1, 0}}, &completed), {});
    EXPECT_TRUE(cell.flights[2]->IsPlaying());
    EXPECT_FALSE(cell.flights[1]->IsPlaying());
    driver.StepFor(340ms, 10ms);
    EXPECT_FALSE(cell.flights[1]->IsPlaying());
    EXPECT_FALSE(first.IsCompleted());
    driver.StepFor(20ms, 10ms);
    EXPECT_TRUE(cell.flights[1]->IsPlaying());
    EXPECT_TRUE(first.IsCompleted()) << "ends when the last rocket has left, not when it lands";
    driver.StepFor(200ms, 10ms);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(Bombs({0, 0}), 1);
    EXPECT_EQ(Cell({0, 0})->LockType(), CellLockType::PepperBombs);
    EXPECT_FALSE(cell.empty->IsPlaying());

    Engine::Task<> last = cell.launcher->Execute(Inputs({0, 0}, {{1, 0}}, &completed), {});
    EXPECT_TRUE(last.IsCompleted());
    EXPECT_TRUE(cell.flights[0]->IsPlaying());
    EXPECT_TRUE(cell.empty->IsPlaying());
    EXPECT_EQ(Bombs({0, 0}), 0);
    EXPECT_EQ(Cell({0, 0})->LockType(), CellLockType::None);
    driver.StepFor(120ms, 10ms);
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(cell.hides[0]->IsPlaying()) << "the rocket hides once its launch has completed";
}

// The flight is aimed at the target's top chip, or at an empty cell itself; the jump goes
// from the rocket by the jump vector and the flight starts at the rocket.
TEST_F(PepperTest, ARocketFliesToTheTopChipOrToAnEmptyCell) {
    Prepare({"pos:0.0;pb:2", "pos:1.0;stack:ab", "pos:2.0"});
    PepperCell cell = AddRockets({0, 0}, 2);
    cell.launcher->Execute(Inputs({0, 0}, {{1, 0}, {2, 0}}), {}).Forget();
    const PepperRocketView& toChips = *cell.rockets[1];
    Engine::Ref<ChipView> top;
    for (const auto& chip : Cell({1, 0})->ChipsStackView()->Chips()) {
        top = chip;
        break;
    }
    ASSERT_TRUE(top);
    EXPECT_EQ(toChips.m_moveEffect->m_toTarget, Engine::Ref<Engine::Transform>(top->GetTransform()));
    EXPECT_EQ(toChips.m_moveEffect->m_fromTarget, Engine::Ref<Engine::Transform>(toChips.GetTransform()));
    const Engine::Vector3 at = toChips.GetTransform().Position();
    EXPECT_EQ(toChips.m_jumpEffect->From, at);
    EXPECT_EQ(toChips.m_jumpEffect->To, (at + Engine::Vector3{0, 0, -8}));
    driver.StepFor(400ms, 10ms);
    EXPECT_EQ(cell.rockets[0]->m_moveEffect->m_toTarget, Engine::Ref<Engine::Transform>(Cell({2, 0})->GetTransform()));
}

// Two rockets at one cell list it twice; each landing takes one entry away.
TEST_F(PepperTest, EachLandingRemovesOneEntryOfItsTarget) {
    Prepare({"pos:0.0;pb:2", "pos:1.0"});
    PepperCell cell = AddRockets({0, 0}, 2);
    States().PepperBombsTargets->Add(C{1, 0});
    States().PepperBombsTargets->Add(C{1, 0});
    cell.launcher->Execute(Inputs({0, 0}, {{1, 0}, {1, 0}}), {}).Forget();
    driver.StepFor(110ms, 10ms);
    EXPECT_EQ(Listed(), (std::vector<C>{{1, 0}}));
    driver.StepFor(400ms, 10ms);
    EXPECT_TRUE(Listed().empty());
}

TEST_F(PepperTest, DisplayShowsTheFirstSlotsAndHidesTheBaseAtZero) {
    Prepare({"pos:0.0;pb:2"});
    Engine::GameObject& object = Cell({0, 0})->GetGameObject();
    auto& display = object.AddComponent<DisplayPepperBombsCommand>();
    display.m_pepperBombsBase = Engine::GameObject::Create("Base", &object.GetTransform());
    for (int i = 0; i < 4; ++i)
        display.m_pepperBombs.push_back(Engine::GameObject::Create("Bomb", &display.m_pepperBombsBase->GetTransform()));
    auto shown = [&display] {
        std::vector<bool> active;
        for (const auto& bomb : display.m_pepperBombs) active.push_back(bomb->ActiveSelf());
        return active;
    };
    display.Execute(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(display.m_pepperBombsBase->ActiveSelf());
    display.Execute(0);
    EXPECT_EQ(shown(), (std::vector<bool>(4, false)));
    EXPECT_FALSE(display.m_pepperBombsBase->ActiveSelf());
}

// Showing the lock displays the bombs left on the cell.
TEST_F(PepperTest, ThePepperLockDisplaysTheBombsLeft) {
    Prepare({"pos:0.0;pb:2"});
    Engine::GameObject& object = Cell({0, 0})->GetGameObject();
    auto& display = object.AddComponent<DisplayPepperBombsCommand>();
    display.m_pepperBombsBase = Engine::GameObject::Create("Base", &object.GetTransform());
    for (int i = 0; i < 4; ++i) display.m_pepperBombs.push_back(Engine::GameObject::Create("Bomb", &object.GetTransform()));
    Cell({0, 0})->PepperBombsView()->m_displayPepperBombsCommand = display;
    Cell({0, 0})->PepperBombsView()->Current()->SetValue(1);
    Cell({0, 0})->LockCellCommand()->Execute(CellLockType::PepperBombs, 1);
    std::vector<bool> active;
    for (const auto& bomb : display.m_pepperBombs) active.push_back(bomb->ActiveSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(display.m_pepperBombsBase->ActiveSelf());
}

// A removal at 0 changes nothing; more bombs than rockets is logged and clamped before the
// rocket is picked, so the index stays inside the rockets.
TEST_F(PepperTest, RemovalsStayInsideTheRockets) {
    Prepare({"pos:0.0;pb:5", "pos:1.0;pb:1"});
    PepperCell five = AddRockets({0, 0}, 3);
    five.remover->Execute();
    EXPECT_TRUE(log->Contains("PepperBombsRemoveCommand critical data error! pepperBombsState 5 >= m_rockets.Length 3"));
    EXPECT_EQ(Bombs({0, 0}), 2);
    EXPECT_TRUE(five.hides[2]->IsPlaying());
    EXPECT_EQ(Cell({0, 0})->LockType(), CellLockType::PepperBombs);

    PepperCell one = AddRockets({1, 0}, 1);
    one.remover->Execute();
    EXPECT_EQ(Bombs({1, 0}), 0);
    EXPECT_TRUE(one.empty->IsPlaying());
    EXPECT_EQ(Cell({1, 0})->LockType(), CellLockType::None);
    driver.StepFor(100ms, 10ms);
    one.remover->Execute();
    EXPECT_EQ(Bombs({1, 0}), 0) << "a removal at 0 is ignored";
    EXPECT_FALSE(one.hides[0]->IsPlaying());
    EXPECT_FALSE(one.empty->IsPlaying());
}

// The explosion plays the target's break effect, hits the cell and signals true; at a cell
// the board lacks it signals false and plays nothing.
TEST_F(PepperTest, AnExplosionHitsItsTargetAndSignals) {
    Prepare({"pos:0.0;stack:aab"});
    Engine::TaskCompletionSource<bool> hit;
    explosion->Execute(hit, {0, 0});
    ASSERT_TRUE(hit.Task().IsCompleted());
    EXPECT_TRUE(hit.Task().Result());
    EXPECT_EQ(ChipsOf({0, 0}), "");
    EXPECT_TRUE(Cell({0, 0})->PlayPepperBombEffectCommand()->m_playPepperBombEffect->IsPlaying());
    Engine::TaskCompletionSource<bool> nowhere;
    explosion->Execute(nowhere, {5, 5});
    ASSERT_TRUE(nowhere.Task().IsCompleted());
    EXPECT_FALSE(nowhere.Task().Result());
}

// A second rocket landing while the first one's pieces still fly starts them again.
TEST_F(PepperTest, TwoExplosionsOnOneCellPlayTheBreakTwice) {
    Prepare({"pos:0.0;w:3"});
    for (int i = 0; i < 2; ++i) {
        Engine::TaskCompletionSource<bool> hit;
        explosion->Execute(hit, {0, 0});
        EXPECT_TRUE(hit.Task().Result());
        driver.StepFor(100ms, 10ms);
    }
    EXPECT_FALSE(log->Contains("already playing"));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(Cell({0, 0})->PlayPepperBombEffectCommand()->m_playPepperBombEffect->IsPlaying());
    EXPECT_EQ(Cell({0, 0})->WoodPlanks(), 1);
    driver.StepFor(450ms, 10ms); // 650 ms after the first landing, 550 after the second
    EXPECT_TRUE(Cell({0, 0})->PlayPepperBombEffectCommand()->m_playPepperBombEffect->IsPlaying()) << "the second play runs its own time";
}

} // namespace
} // namespace Client::Runtime::Testing
