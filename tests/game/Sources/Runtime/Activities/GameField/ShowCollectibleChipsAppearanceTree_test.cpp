/*
 * Checks that the booster buttons are blocked while collectible chips make their appearance and
 * are usable again however the sequence ends. The fixture builds a small board and sets the fields
 * of the tree by hand, with a plain 300 ms wait in place of the coin flight. Run then drives the
 * node itself through OnStart, one Execute per frame and OnEnd.
 */
#include "game/Sources/Runtime/Activities/GameField/ShowCollectibleChipsAppearanceTree.h"

#include <gtest/gtest.h>

#include "engine/Ui/CanvasGroup.h"
#include "packages/effects/Wait/WaitEffect.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

using Testing::GameFieldBoardTest;
using BehaviorTree::NodeStatus;

struct AppearanceTest : GameFieldBoardTest {
    // Non-owning pointers: the components belong to the game objects created in SetUp.
    Engine::CanvasGroup* buttons = nullptr;
    ShowCollectibleChipsAppearanceTree* tree = nullptr;
    Effects::WaitEffect* flight = nullptr;

    void SetUp() override {
        Build(Level({"pos:0.0;stack:a0b", "pos:1.0;stack:x", "pos:0.1;stack:0"}, {{"TargetCoins", 2}}));
        auto& ui = Engine::GameObject::Create("Boosters");
        buttons = &ui.AddComponent<Engine::CanvasGroup>();
        auto& holder = Engine::GameObject::Create("Appearance");
        tree = &holder.AddComponent<ShowCollectibleChipsAppearanceTree>();
        tree->CollectibleChipId = u'0';
        tree->m_gameFieldView = board.fieldView;
        tree->m_powerupsCanvasGroup = *buttons;
        flight = &holder.AddComponent<Effects::WaitEffect>();
        flight->m_milliseconds = 300;
        tree->m_coinsFlyEffect = *flight;
    }

    // Ticks the tree once per 50 ms frame until it ends; the buttons' state each tick.
    NodeStatus Run(std::vector<bool>* interactable = nullptr, int maxFrames = 100) {
        auto node = tree->Execute();
        node->OnStart();
        NodeStatus status = NodeStatus::Running;
        for (int i = 0; i < maxFrames && status == NodeStatus::Running; ++i) {
            status = node->Execute();
            // Read straight after the tick and before time moves on, so the last entry belongs to
            // the tick that ended the sequence.
            if (interactable) interactable->push_back(buttons->Interactable());
            if (status == NodeStatus::Running) driver.Step(1, std::chrono::milliseconds(50));
        }
        // Also called when the frame limit was hit and the node still runs; that is how a test
        // ends the sequence early.
        node->OnEnd();
        return status;
    }
};

TEST_F(AppearanceTest, ButtonsAreNonInteractiveWhileTheSequenceRuns) {
    std::vector<bool> states;
    EXPECT_EQ(Run(&states), NodeStatus::Success);
    ASSERT_GE(states.size(), 2u);
    // The last tick is left out, as the buttons may already be given back in it.
    for (std::size_t i = 0; i + 1 < states.size(); ++i) EXPECT_FALSE(states[i]) << "tick " << i;
    EXPECT_TRUE(buttons->Interactable());
    // 900 ms of delay and 300 ms of flight at 50 ms a frame make at least 24 ticks.
    EXPECT_GE(states.size(), (900u + 300u) / 50u) << "the delay and the flight are waited for";
}

// A failing indicator ends the sequence with Failure, logged, and the buttons are usable
// again.
TEST_F(AppearanceTest, FailingIndicatorStillGivesTheButtonsBack) {
    // Clearing the chip stack reference makes the indicator of this one cell fail.
    board.fieldView->GetCell({1, 0})->UpdateCoinIndicatorCommand()->m_chipsStackView = {};
    EXPECT_EQ(Run(), NodeStatus::Failure);
    EXPECT_TRUE(buttons->Interactable());
    EXPECT_TRUE(log->Contains("Collectible indicator of the cell 1, 0"));
}

TEST_F(AppearanceTest, EndedEarlyGivesTheButtonsBack) {
    // Three frames of 50 ms end well before the 300 ms flight could, so the node is still running
    // when OnEnd is called.
    EXPECT_EQ(Run(nullptr, 3), NodeStatus::Running);
    EXPECT_TRUE(buttons->Interactable());
}

TEST_F(AppearanceTest, SleepingTileFormOnlyWaitsAndUpdates) {
    // The flight effect stays wired, so only the chip id selects the shorter form.
    tree->CollectibleChipId = u's';
    std::vector<bool> states;
    EXPECT_EQ(Run(&states), NodeStatus::Success);
    EXPECT_FALSE(flight->IsPlaying());
    EXPECT_TRUE(buttons->Interactable());
}

} // namespace
} // namespace Client::Runtime
