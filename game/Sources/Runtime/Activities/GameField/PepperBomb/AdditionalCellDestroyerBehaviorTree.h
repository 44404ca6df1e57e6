#pragma once

#include <functional>
#include <memory>

#include "engine/Render/Camera.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/SpawnChipsCommand.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsTargetsState.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ClearedCellCommands.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Targets/LevelTargetViews.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PepperBombExplosionRunner;

// One hit on a cell, what a hammer blow and a landing rocket do, by the cell's lock when the
// tree runs (a tree per cell):
// - WoodPlanks: the planks counter + 1 and one plank flies to the wood counter.
// - ChickenNest / ChickenNestBrown: its eggs counter + 1; on a runner of its own (1000 ms
//   ticks, not awaited) the nest's reward of one egg plays, then the counter view is updated.
// - PepperBombs: one rocket is asked for. None: one bomb comes off without a launch. Else
//   its target is added to the rockets in flight, the rocket is launched (awaited until it
//   has left) and explodes on landing; once that explosion has started its hit the
//   move-chips runner runs, on the main thread, unless the scene has ended.
// - Score, ScorePercent, ScoreTable: the cell opens, LockedTilesActivation plays, the cell is
//   queued, a merge check is requested and the quests count "unlock_tiles" 1.
// - Other locks with chips: the chips from the top down to the first coin, gem or sleeping
//   tile come off (none when the top is special).
// - Otherwise (no chips, no blocker) the hit fails: nothing changes, nothing is queued.
// After a branch: the chips taken are popped at once, a sleeping tile now on top wakes, gems
// now on top are collected, the cell is queued for the next solve and the chips despawn.
// m_delayBetweenChipsRemove and m_maxRemoveDuration are scene values no step reads.
class AdditionalCellDestroyerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<CellView>> {
public:
    float m_delayBetweenChipsRemove = 0.1f;
    float m_maxRemoveDuration = 1.0f;
    std::shared_ptr<StacksDropCoordinates> m_stacksDropCoordinates;
    Engine::Ref<BaseLevelTargetView> m_woodTargetView;
    Engine::Ref<BaseLevelTargetView> m_eggsTargetView;
    Engine::Ref<BaseLevelTargetView> m_eggsBrownTargetView;
    Engine::Ref<Engine::Camera> m_camera;
    Engine::Ref<PepperBombExplosionRunner> m_pepperBombExplosionRunner;
    std::function<void()> m_moveChipsRunner;
    Engine::Ref<BaseLevelTargetView> m_sleepingTileTargetView;
    Engine::Ref<TriggeringGemsCommand> m_triggeringGemsCommand;
    std::shared_ptr<IDespawnChipsCommand> m_despawnChipsCommand;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<MergeCheckRequestedState> m_mergeCheckRequestedState;
    std::shared_ptr<NumOfRemovedWoodenPlanksState> m_numOfRemovedWoodenPlanksState;
    std::shared_ptr<CollectEggsState> m_collectEggsState;
    std::shared_ptr<CollectEggsBrownState> m_collectEggsBrownState;
    std::shared_ptr<AwakeSleepingTilesCommand> m_awakeSleepingTilesCommand;
    std::shared_ptr<SelectPepperBombTargetCommand> m_selectPepperBombTargetCommand;
    std::shared_ptr<PepperBombsTargetsState> m_pepperBombsTargetsState;

    AdditionalCellDestroyerBehaviorTree() { m_disableCache = true; }
    AdditionalCellDestroyerBehaviorTree(const AdditionalCellDestroyerBehaviorTree&) = default;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<AdditionalCellDestroyerBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // Resolves the collaborators that are bound and not set.
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(Engine::Ref<CellView> cell) override;

private:
    struct Hit;
    // The branch of the cell's lock; false when none applies.
    bool Branch(const Engine::Ref<CellView>& cell, Hit& hit);
    void LaunchRocket(const Engine::Ref<CellView>& cell, Hit& hit);
    void LayEgg(const Engine::Ref<CellView>& cell, bool brown);
    // Pops, wakes, collects, queues and despawns.
    void Finish(const Engine::Ref<CellView>& cell, Hit& hit);
};

} // namespace Client::Runtime
