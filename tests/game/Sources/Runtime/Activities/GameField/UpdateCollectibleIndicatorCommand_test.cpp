#include "game/Sources/Runtime/Activities/GameField/UpdateCollectibleIndicatorCommand.h"

#include <gtest/gtest.h>

#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "tests/game/Sources/Runtime/Activities/GameField/GameFieldBoardFixture.h"

namespace Client::Runtime {
namespace {

using Testing::GameFieldBoardTest;

// An effect that counts its plays and completes at once.
class CountingEffect final : public Effects::Effect<> {
public:
    int plays = 0;
    Engine::Ref<Engine::GameObject> activate; // shown on play when set
    Engine::Task<> PlayAsync() override {
        ++plays;
        if (activate) activate->SetActive(true);
        co_return;
    }
    void Complete() override {}
    bool IsPlaying() const override { return false; }
    float Duration() const override { return 0; }
};

struct IndicatorTest : GameFieldBoardTest {
    struct Result {
        int shows, hides, updates;
        float pillarZ;
    };

    // Runs the cell's indicator for `symbol` over a stack (bottom first).
    Result Run(const std::string& stack, Chip symbol) {
        GameFieldBoard fresh = NewBoard();
        Build(fresh, Level({"pos:0.0;stack:" + stack}));
        auto cell = fresh.fieldView->GetCell({0, 0});
        Engine::Ref<UpdateCollectibleIndicatorCommand> indicator;
        for (auto* candidate : {&cell->UpdateCoinIndicatorCommand(), &cell->UpdateGemIndicatorCommand(),
                                &cell->UpdateSleepingTileIndicatorCommand()})
            if ((*candidate)->CollectibleSymbol() == symbol) indicator = *candidate;
        auto& holder = indicator->GetGameObject();
        auto& show = holder.AddComponent<CountingEffect>();
        show.activate = indicator->m_pillarObject->GetGameObject();
        auto& hide = holder.AddComponent<CountingEffect>();
        auto& update = holder.AddComponent<CountingEffect>();
        auto& move = holder.AddComponent<Effects::Tween::MoveToPositionEffect>();
        indicator->m_showEffect = show;
        indicator->m_hideEffect = hide;
        indicator->m_updateEffect = update;
        indicator->m_moveEffect = move;
        indicator->Execute();
        return {show.plays, hide.plays, update.plays, move.To.z};
    }
};

TEST_F(IndicatorTest, PillarRisesOnlyOverBuriedCollectibles) {
    struct Case {
        const char* stack;
        Chip symbol;
        int shows, hides, updates;
    };
    const Case cases[] = {
        {"abx", u'x', 0, 1, 0},  // the only gem lies on top: hide
        {"xax", u'x', 1, 0, 1},  // a second gem buried under a colour: show at the top
        {"xx", u'x', 0, 1, 0},   // every gem in the top run
        {"ab", u'x', 0, 1, 0},   // none: hide
        {"as", u's', 1, 0, 1},   // a sleeping tile on top still shows
        {"0ab", u'0', 1, 0, 1},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.stack, c.symbol);
        EXPECT_EQ(r.shows, c.shows) << c.stack;
        EXPECT_EQ(r.hides, c.hides) << c.stack;
        EXPECT_EQ(r.updates, c.updates) << c.stack;
        if (c.updates) {
            // The top chip of n chips lies 0.135 + (n - 1) * 0.2 along -z from the stack base.
            const float n = static_cast<float>(std::string(c.stack).size());
            EXPECT_NEAR(r.pillarZ, -(0.135f + (n - 1) * 0.2f), 1e-5f) << c.stack;
        }
    }
}

} // namespace
} // namespace Client::Runtime
