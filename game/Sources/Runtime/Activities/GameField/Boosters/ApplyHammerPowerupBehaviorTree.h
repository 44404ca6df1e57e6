#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterUseRecord.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/HammerPowerupInputHandler.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHudBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DangerEffectBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/AdditionalCellDestroyerBehaviorTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/behaviortree-engine/Core/Runners/BehaviorTreeTargetRunner.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// One hammer strike on a cell (built for every cell), a sequence:
//  1. ThorJump;  2. the UseHammerPowerUp haptic;  3. the cancel bar off;
//  4. m_startHummerEffect, awaited;  5. ThorHit;  6. the cell's hammer break effect;
//  7. m_endHummerEffect, awaited;  8. the cell hit, as a subtree, awaited;
//  9. HammerPowerupsNumber - 1;  10. Item_Transaction -1 "in_game";  11. UsedPowerups[Hammer] + 1;
// 12. input mode Default;  13. the show-HUD tree on its own instruction;  14. "use_hammer" 1;
// 15. the danger check as a subtree;  16. the move-chips runner executed (the turn solves
//     from the queued cells).
// A hit that fails (a turn being played back emptied the cell after the tap) ends the strike
// there: mode Default and the HUD shown again, no hammer used, nothing recorded; the tree fails.
// Unset effects and services skip their step.
class ApplyHammerPowerupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<Engine::Ref<CellView>> {
public:
    Engine::Ref<ShowUiAfterPowerupBehaviorTree> m_showUiTree;
    Engine::Ref<CurrentInputModeState> m_currentInputModeState;
    Engine::Ref<Engine::GameObject> m_hammerCancelUi;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_moveChipsRunner;
    Engine::Ref<DangerEffectBehaviorTree> m_dangerEffectBehaviorTree;
    Engine::Ref<Effects::Effect<>> m_startHummerEffect;
    Engine::Ref<Effects::Effect<>> m_endHummerEffect;
    Engine::Ref<AdditionalCellDestroyerBehaviorTree> m_additionalCellDestroyerBehavior;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    BoosterUseRecord::SoundPlayer m_playOneShotEffect;
    BoosterUseRecord::HapticPlayer m_playOneShotHaptic;
    std::shared_ptr<UsedPowerups> m_usedPowerups;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_sendBoosterUpdateAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<LevelMovesState> m_levelMovesState;

    ApplyHammerPowerupBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ApplyHammerPowerupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(Engine::Ref<CellView> cell) override;
};

// Runs a strike on each CellSelected of the hammer's input while enabled: stores the cell and
// executes itself. A tap while a strike runs is refused by the runner (unless m_stopOnRepeat).
class HammerPowerupCellSelectedRunner final : public BehaviorTree::Engine::BehaviorTreeTargetRunner<Engine::Ref<CellView>> {
public:
    Engine::Ref<HammerPowerupInputHandler> m_hammerPowerupInputHandler;
    Engine::Ref<CellView> m_cell;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HammerPowerupCellSelectedRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        BehaviorTreeTargetRunner::RemapReferences(map);
        map.Remap(m_hammerPowerupInputHandler);
        map.Remap(m_cell);
    }

protected:
    Engine::Ref<CellView> Target() override { return m_cell; }
    void OnEnable() override;
    void OnDisable() override { m_subscription.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_subscription;
};

} // namespace Client::Runtime
