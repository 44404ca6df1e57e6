/*
 * Checks the chip pool and the stacks its chips go into, on a board built by the fixture. Spawn
 * hands out an idle chip of the wanted symbol and makes a new one only if none is left. Despawn
 * deactivates the chip and puts it back under the pool's parent, but destroys a sleeping tile.
 * Because objects are reused, whatever a hide or a flip left on a chip has to be gone by its next
 * Spawn. The last tests play the templates' own effects and push and pop chips on a cell's stack.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsPool.h"

#include <gtest/gtest.h>

#include <random>

#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipFlipCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipHideCommand.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

using Testing::GameFieldBoardTest;

// A scripted mix of spawns and despawns over colours, a coin, a gem and the sleeping tile:
// a chip is made only when no idle chip of its symbol is left, and sleeping tiles never come
// back.
TEST_F(GameFieldBoardTest, PoolCreatesOnlyWhenNoIdleChipOfTheSymbolIsLeft) {
    ChipsPool& pool = *board.pool;
    pool.Prefill();
    const std::u16string symbols = u"abcd0xs";
    // The fixed seed gives the same sequence of spawns and despawns on each run, so a failing step
    // number can be reproduced.
    std::mt19937 random(35);
    std::vector<Engine::Ref<ChipView>> live;
    // Every chip object of the pool, idle or handed out (they stay under the idle parent here).
    const auto objects = [&](Chip symbol) {
        std::size_t count = 0;
        // The true argument brings in inactive objects too, which is needed because Despawn
        // deactivates the chips it takes back.
        for (const auto& chip : pool.m_parent->GetGameObject().GetComponentsInChildren<ChipView>(true))
            count += chip->ChipColor() == symbol ? 1 : 0;
        return count;
    };
    for (int step = 0; step < 10000; ++step) {
        // An empty list forces a spawn, which also keeps the modulo by live.size() below away from
        // zero. At 40 live chips a despawn is forced; in between, the random number decides.
        const bool spawn = live.empty() || (live.size() < 40 && random() % 2 == 0);
        if (spawn) {
            const Chip symbol = symbols[random() % symbols.size()];
            // Both counts must be read before Spawn changes them. They are taken afresh at each
            // step because returning a sleeping tile destroys it and lowers the total.
            const std::size_t idle = pool.IdleCount(symbol);
            const std::size_t before = objects(symbol);
            Engine::Ref<ChipView> chip = pool.Spawn(symbol);
            ASSERT_EQ(chip->ChipColor(), symbol);
            if (ChipConstants::IsSleepingTile(symbol)) {
                EXPECT_EQ(idle, 0u);
            }
            // With 2 idle among 5 objects the total stays at 5; with none idle it becomes 6.
            ASSERT_EQ(objects(symbol), idle > 0 ? before : before + 1)
                << "step " << step << ": " << ChipText::ToUtf8(symbol) << " with " << idle << " idle";
            live.push_back(chip);
        } else {
            const std::size_t index = random() % live.size();
            pool.Despawn(live[index]);
            // Dropping the reference keeps a later step from returning the same chip twice.
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    EXPECT_EQ(pool.IdleCount(u's'), 0u);
}

TEST_F(GameFieldBoardTest, SpawnResetsAReturnedChip) {
    ChipsPool& pool = *board.pool;
    Engine::Ref<ChipView> chip = pool.Spawn(u'a');
    // Leaves the chip as a hide or a flip might: marked as hiding, shrunk and with its view off
    // centre. The second Spawn has to undo these three.
    chip->ChipHidingState()->SetValue(true);
    chip->Model()->GetTransform().SetLocalScale({0.1f, 0.1f, 0.1f});
    chip->View()->GetTransform().SetLocalPosition({0.3f, -2, 1});
    chip->GetTransform().SetPosition({5, 5, 5});
    pool.Despawn(chip);
    EXPECT_FALSE(chip->GetGameObject().ActiveSelf());
    EXPECT_EQ(chip->GetTransform().Parent(), board.pool->m_parent.Get());

    Engine::Ref<ChipView> again = pool.Spawn(u'a');
    EXPECT_EQ(again.Get(), chip.Get()) << "the same object comes back";
    EXPECT_FALSE(again->ChipHidingState()->Value());
    EXPECT_EQ(again->Model()->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));
    EXPECT_EQ(again->View()->GetTransform().LocalPosition(), (Engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(again->GetGameObject().ActiveSelf());

    Engine::Ref<ChipView> tile = pool.Spawn(u's');
    pool.Despawn(tile);
    // A reference turns false once its object is destroyed, while the returned chip above stayed
    // valid because it was only deactivated.
    EXPECT_FALSE(tile) << "a returned sleeping tile is destroyed";
    EXPECT_TRUE(pool.Spawn(u's'));
}

TEST_F(GameFieldBoardTest, PrefillAndUnknownSymbols) {
    ChipsPool& pool = *board.pool;
    // Has to be set before Prefill, which makes as many idle chips as InitialSize says.
    pool.MutableSettings()[0].InitialSize = 3;
    pool.Prefill();
    EXPECT_EQ(pool.IdleCount(pool.Settings()[0].Id), 3u);
    EXPECT_EQ(pool.IdleCount(u'b'), 1u);
    EXPECT_EQ(pool.IdleCount(u's'), 0u) << "the sleeping tile's pre-fill leaves nothing";
    // The message is part of what is checked, so the error is caught by hand; ADD_FAILURE reports
    // the case where nothing is thrown.
    try {
        pool.Create(u'q');
        ADD_FAILURE() << "no error";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Failed to find a symbol with id=q in spawning pool!");
    }
    // This time the symbol has an entry, but its second field is empty, so Create must still fail.
    pool.MutableSettings().push_back({u'z', {}, 1});
    EXPECT_THROW(pool.Create(u'z'), Engine::InvalidOperationError);
}

// The code-built templates carry working effects: a pooled chip hides (its model shrinks)
// and flips to a new place in the board activity, and comes back from the pool whole.
TEST_F(GameFieldBoardTest, TemplateChipsHideAndFlip) {
    using namespace std::chrono_literals;
    // The state is shared with the board built from it, so setting a new value later also reaches
    // chips that were spawned earlier.
    auto activity = std::make_shared<ValueState<std::optional<std::string>>>(std::string("GameField"));
    GameFieldBoard animated = GameFieldBoard::Build(colors, activity);
    Engine::Ref<ChipView> chip = animated.pool->Spawn(u'a');
    chip->HideCommand()->Execute(1.0f, 0.0f);
    EXPECT_TRUE(chip->ChipHidingState()->Value());
    driver.StepFor(600ms, 10ms);
    EXPECT_NEAR(chip->Model()->GetTransform().LocalScale().x, 0.0f, 1e-5f);
    // The chip goes back with its model shrunk to nothing; the scale of 1 after the next Spawn
    // shows that the pool restored it.
    animated.pool->Despawn(chip);
    chip = animated.pool->Spawn(u'a');
    EXPECT_EQ(chip->Model()->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));

    auto flip = chip->GetComponent<ChipFlippableView>()->ChipFlipCommand();
    // 300 ms at multiplier 1 with no delay ends within the 400 ms stepped below. The root jumps to
    // the target at once, and the view catches up by the end.
    Engine::Task<> task = flip->Execute({60.0f, {1.5f, 0.866f, -0.2f}, 1.0f, 0.0f, 300}, {});
    EXPECT_EQ(chip->GetTransform().Position(), (Engine::Vector3{1.5f, 0.866f, -0.2f}));
    driver.StepFor(400ms, 10ms);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_NEAR(chip->View()->GetTransform().Position().x, 1.5f, 1e-4f) << "the view has come to rest on the chip";

    activity->SetValue(std::string("Lobby"));
    chip->HideCommand()->Execute(1.0f, 0.0f);
    driver.StepFor(600ms, 10ms);
    EXPECT_EQ(chip->Model()->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1})) << "no animation off the board";
}

TEST_F(GameFieldBoardTest, StackGrowsAlongMinusZ) {
    board.Wire();
    Engine::Ref<CellView> cell = board.initializeGameField->m_cellsFactory->Create();
    ChipsStackView& stack = *cell->ChipsStackView();
    cell->GetTransform().SetPosition({2, 3, 1});
    const Engine::Vector3 base = stack.ChipsStack()->GetTransform().Position();
    // An empty stack puts its first chip 0.135 below the base in z; after that, the next place is
    // 0.2 below the top chip. Three chips thus sit at about -0.135, -0.335 and -0.535 from the
    // base.
    EXPECT_EQ(stack.NextChipPosition(), (Engine::Vector3{base.x, base.y, base.z - 0.135f}));
    for (Chip symbol : std::u16string(u"abb")) {
        Engine::Ref<ChipView> chip = board.pool->Spawn(symbol);
        // The position must be asked for before the push, since it is worked out from the chip
        // that is on top at that moment.
        chip->GetTransform().SetPosition(stack.NextChipPosition());
        stack.PushChipCommand()->Execute(chip);
    }
    const Engine::Vector3 top = stack.PeekChipCommand()->Execute()->GetTransform().Position();
    EXPECT_EQ(stack.NextChipPosition(), (Engine::Vector3{top.x, top.y, top.z - 0.2f}));
    EXPECT_EQ(stack.ChipsCount(), 3);
    // Counts the run of equal chips at the top: 2 for a, b, b, then 1 after one pop, and 0 for an
    // empty stack. Popping an empty stack, by contrast, throws.
    EXPECT_EQ(stack.GetTopBlockSizeCommand()->Execute(), 2);
    Engine::Ref<ChipView> popped = stack.PopChipCommand()->Execute(nullptr);
    EXPECT_EQ(popped->ChipColor(), u'b');
    EXPECT_EQ(popped->GetTransform().Parent(), nullptr);
    EXPECT_EQ(stack.GetTopBlockSizeCommand()->Execute(), 1);
    stack.PopChipCommand()->Execute(nullptr);
    stack.PopChipCommand()->Execute(nullptr);
    EXPECT_EQ(stack.GetTopBlockSizeCommand()->Execute(), 0);
    EXPECT_THROW(stack.PopChipCommand()->Execute(nullptr), Engine::InvalidOperationError);
}

} // namespace
} // namespace Client::Runtime
