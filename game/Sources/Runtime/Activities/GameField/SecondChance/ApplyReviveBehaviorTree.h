#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/GenerateBanksCommand.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetReviveCellCoordinatesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceSteps.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// A revive: two cells emptied, the first chosen to suit the hand, and play goes on.
// - At build, and only while ReviveUsedState is true: the hand's chips slot by slot
//   (bottom first), or, when every slot is empty, a hand generated now and kept for the
//   refill; then the two cells (GetReviveCellCoordinatesCommand, 2 cells, 1 random).
// - The root succeeds at once while ReviveUsedState is false; else, in order: the cells
//   emptied side by side (each cell's collectible indicators hidden, then one chip per tick
//   popped and returned to the pool, no animation); UsedReviveState + 1; the analytics;
//   "savior" for the next hand; ReviveUsedState false; LoseLevelState false; "use_revive" 1
//   to the weekly quests; the danger tree once; the level file deleted; then, with a slot
//   still holding chips, Failure; else the hand refreshed on its own instruction with the
//   hand made at build (placed without a refresh counted) or none (one generated, counted).
// Built anew for every revive (m_disableCache): the cells are those of the board at the
// revive. Its runner must not stop it on repeat: the tree's own write of ReviveUsedState
// reaches the runner while the tree still runs.
class ApplyReviveBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    SecondChanceSteps::Services m_services;
    std::shared_ptr<ReviveUsedState> m_reviveUsedState;
    std::shared_ptr<UsedReviveState> m_usedReviveState;
    std::shared_ptr<GenerateBanksCommand> m_generateBanksCommand;
    std::shared_ptr<GetReviveCellCoordinatesCommand> m_getReviveCellCoordinatesCommand;
    Engine::Ref<DangerEffectBehaviorTree> m_dangerEffectBehaviorTree;

    ApplyReviveBehaviorTree() { m_disableCache = true; }

    // The analytics of a revive: Game_Start Revive "Revive" and its two Item_Transaction rows.
    BehaviorTree::NodePtr SendAnalytics() const;

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ApplyReviveBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        m_services.RemapReferences(map);
        map.Remap(m_dangerEffectBehaviorTree);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
