#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupView.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelQuitHandler.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The game-over popup's play-on button; the price is worked out at each press (the lose number
// is CurrentLevelLoseNumber in the journey, 0 in the daily challenge). A sequence:
//  1. Screen_Interaction "Lose_Screen" / "PlayOn";
//  2. coins at least the price: coins minus the price, the currency transaction (minus the
//     price, "Game_Screen", "play_on", the moves, type "play_on", Journey), the coins counters
//     shown the coins, PlayOnUsedState true, the content hidden, the quit handler on again;
//     else: Screen_Shown "Shop" {"source": "Game_Over_Revive"}, Store_Open "Game_Over" and
//     ShopActiveState true; the popup stays under the shop.
// Services left unset are resolved from the scene; an unset one skips its step.
class GameOverPopupPlayOnBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<GameOverPopupView> m_popupView;
    Engine::Ref<LevelQuitHandler> m_gameSceneApplicationQuitHandler;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<PlayOnUsedState> m_playOnUsedState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> m_softCurrencyCounters;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;

    GameOverPopupPlayOnBehaviorTree() = default;
    GameOverPopupPlayOnBehaviorTree(const GameOverPopupPlayOnBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameOverPopupPlayOnBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_gameSceneApplicationQuitHandler);
    }

    // The lose number the price is worked out from.
    static int DailyChallengeLoseNumber() { return 0; }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
