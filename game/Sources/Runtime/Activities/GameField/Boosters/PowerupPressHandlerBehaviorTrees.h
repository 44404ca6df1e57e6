#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterPress.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupHudBehaviorTrees.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/CurrentInputModeState.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

namespace BoosterPress {

// Arming the hammer or the hand, a sequence: the input mode set, the hide-HUD tree started on
// its own run instruction (not awaited), the cancel bar activated, the arming sound, the
// cancel bar's appearance effect played (not awaited). Unset parts are skipped.
BehaviorTree::NodePtr Arm(Engine::Ref<CurrentInputModeState> inputMode, InputMode mode, Engine::Ref<PowerupHudBehaviorTree> hideUi,
                          Engine::Ref<Engine::GameObject> cancelUi, Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> sounds,
                          PlayOneShotEffectIds::SoundEffect sound, Engine::Ref<Effects::Effect<>> appearance);

} // namespace BoosterPress

// The hammer button's press (BoosterPress::Build): owned, bought or the shop; the start arms
// the hammer (mode HammerPowerup, ThorPopup). The count is lowered only by a strike.
class HammerPowerupPressHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    Engine::Ref<SoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_sendBoosterUpdateAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    Engine::Ref<CurrentInputModeState> m_currentInputModeState;
    Engine::Ref<HideUiOnPowerupActivationBehaviorTree> m_hideUiTree;
    Engine::Ref<Engine::GameObject> m_hammerCancelUi;
    Engine::Ref<Effects::Effect<>> m_hammerCancelUiAppearanceEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HammerPowerupPressHandlerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

// The hand button's press: as the hammer's, the start arming the hand (mode HandPowerup,
// PowerUpIntro). What the armed hand does is the hand booster's own input and trees.
class HandPowerupPressHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    Engine::Ref<SoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_sendBoosterUpdateAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;
    Engine::Ref<CurrentInputModeState> m_currentInputModeState;
    Engine::Ref<HideUiOnPowerupActivationBehaviorTree> m_hideUiTree;
    Engine::Ref<Engine::GameObject> m_handCancelUi;
    Engine::Ref<Effects::Effect<>> m_handCancelUiAppearanceEffect;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HandPowerupPressHandlerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
