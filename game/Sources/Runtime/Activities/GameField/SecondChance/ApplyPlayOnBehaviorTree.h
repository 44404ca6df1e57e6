#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/SecondChance/GetPlayOnCellCoordinatesCommand.h"
#include "game/Sources/Runtime/Activities/GameField/SecondChance/SecondChanceSteps.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// A play-on: four random cells emptied with their hide animations, and play goes on.
// - The root succeeds at once while PlayOnUsedState is false; else, in order: the cells
//   picked from the current board (GetPlayOnCellCoordinatesCommand, 4 cells); the popped
//   list cleared; the cells emptied side by side with the timed removal below;
//   UsedPlayOnState + 1; the analytics; "savior" for the next hand; "use_revive" 1 to the
//   weekly quests; a wait of m_maxRemoveDuration; every popped chip back to the pool;
//   PlayOnUsedState false; LoseLevelState false; the level file deleted; then, with a slot
//   still holding chips, Failure; else a generated hand on its own instruction (a refresh
//   counted).
// - Timed removal of one cell, its node built when the emptying starts: with C its chips
//   then, H its top chip's hide duration, D m_delayBetweenChipsRemove and M
//   m_maxRemoveDuration, factor = RemoveFactor(C, H, D, M). The cell's collectible
//   indicators are hidden, the stack's remove-chips effect played, then one chip per tick is
//   popped into the popped list and hidden through its play-on hide with multiplier factor
//   and delay factor x (chips of this cell popped before it) x D.
class ApplyPlayOnBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    float m_delayBetweenChipsRemove = 0.1f;
    float m_maxRemoveDuration = 1.0f;
    SecondChanceSteps::Services m_services;
    std::shared_ptr<PlayOnUsedState> m_playOnUsedState;
    std::shared_ptr<UsedPlayOnState> m_usedPlayOnState;
    std::shared_ptr<GetPlayOnCellCoordinatesCommand> m_getPlayOnCellCoordinatesCommand;

    // The analytics of a play-on: Game_Start PlayOn "PlayOn" and its two Item_Transaction rows.
    BehaviorTree::NodePtr SendAnalytics() const;

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ApplyPlayOnBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { m_services.RemapReferences(map); }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
