#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupData.h"
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupResetSwapPreviewBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/States/TurnStates.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/CurrentInputModeState.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "game/Sources/Runtime/System/State/LevelUsageStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"
#include "packages/commands/Commands/INoResponseCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The drop of a hand drag, a sequence: the reset tree with the start cell, then, when start
// and target differ and the target's lock is None or WoodPlanks, the move; otherwise the
// stack goes back.
// The move: PowerUpApplying, the haptic row UseSwipePowerUp, m_shamanEffect, SwapPowerUpDrop;
// both stacks back in place; both stacks popped into lists ending bottom first; the
// collectible indicators of both cells hidden when the level has a collectible target; each
// list pushed onto the other cell (local x and y 0), so each stack keeps its order; the
// preview cleared; one hand taken from the profile and the booster Item_Transaction (Hand, -1,
// "in_game"); input mode Default, the cancel bar off, the show-HUD tree on its own instruction;
// the weekly quests "use_hand" 1; the target stack's swap-appear effect played and waited for;
// the indicators updated (collectible levels); the target then the start queued; the
// move-chips runner executed; UsedPowerups[Hand] + 1.
// The return: the start stack and planks object back, the preview cleared, the start queued,
// the move-chips runner executed; the hand stays armed and nothing is used.
// Unset sounds, haptics, analytics, quests, profile, HUD tree and cancel bar are skipped.
// A tree per result (m_disableCache).
class HandPowerupStackDropHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<HandPowerupResult> {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<CurrentInputModeState> m_currentInputModeState;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showUiTree;
    Engine::Ref<Engine::GameObject> m_handCancelUi;
    std::shared_ptr<StacksDropCoordinates> m_stacksDropCoordinates;
    Engine::Ref<HandPowerupResetSwapPreviewBehaviorTree> m_resetPreviewTree;
    Engine::Ref<Effects::Effect<>> m_shamanEffect;
    Engine::Ref<BehaviorTree::Engine::BaseRunner> m_moveChipsRunner;
    std::shared_ptr<HandPowerupStackPreviewCoordinatesState> m_previewStack;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IWeeklyQuestsObserver> m_weeklyQuestsObserver;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<Commands::INoResponseCommand<Analytics::BoosterUpdateAnalyticsEventData>> m_sendBoosterUpdateAnalyticsEventCommand;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> m_playOneShotHaptic;
    std::shared_ptr<UsedPowerups> m_usedPowerups;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<const LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    HandPowerupStackDropHandlerBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<HandPowerupStackDropHandlerBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(HandPowerupResult result) override;

private:
    BehaviorTree::NodePtr ApplyMove(Engine::Ref<CellView> start, Engine::Ref<CellView> target);
    BehaviorTree::NodePtr ReturnStack(Engine::Ref<CellView> start);
};

} // namespace Client::Runtime
