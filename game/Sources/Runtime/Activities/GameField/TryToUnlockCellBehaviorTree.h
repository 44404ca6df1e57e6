#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// Opens its cell's lock once the level's counter reaches the cell's value, and asks for a
// solve around the opened cell. One tree per cell, run by the counter's change runner;
// always succeeds. Steps, each only after the one before:
// 1. the cell's lock is one this tree opens, 2. the counter >= the cell's value,
// 3. the cell's UnlockCellCommand, 4. the sound LockedTilesActivation, 5. the cell appended
// to StacksDropCoordinates, 6. MergeCheckRequestedState = true, 7. the weekly quests told
// "unlock_tiles" 1. Lock and value are read when the tree runs, so an open cell stays open.
// Unset sound or quests are skipped. Built anew on each run.
class TryToUnlockCellBehaviorTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<MergeCheckRequestedState> m_mergeCheckRequestedState;
    std::shared_ptr<StacksDropCoordinates> m_stacksDropCoordinates;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    Engine::Ref<CellView> m_cellView;

    // Fields still unset are resolved from the scene.
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_playOneShotEffect);
        map.Remap(m_cellView);
    }

protected:
    TryToUnlockCellBehaviorTree() { m_disableCache = true; }
    BehaviorTree::NodePtr Build() override;
    // The cell's lock is one this tree opens and the counter has reached its value.
    virtual bool Opens(const CellView& cell) const = 0;
};

// The score locks (Score, ScorePercent, ScoreTable) against LevelScoreState.
class TryToUnlockScoreCellBehaviorTree final : public TryToUnlockCellBehaviorTree {
public:
    std::shared_ptr<LevelScoreState> m_levelScoreState;

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<TryToUnlockScoreCellBehaviorTree>(*this);
    }

protected:
    bool Opens(const CellView& cell) const override;
};

// The Moves lock against LevelMovesState.
class TryToUnlockMovesCellBehaviorTree final : public TryToUnlockCellBehaviorTree {
public:
    std::shared_ptr<LevelMovesState> m_levelMovesState;

    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<TryToUnlockMovesCellBehaviorTree>(*this);
    }

protected:
    bool Opens(const CellView& cell) const override;
};

} // namespace Client::Runtime
