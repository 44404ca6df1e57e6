#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupView.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The warning's play-on button. A sequence:
//  1. Screen_Interaction "Streak_Warning" / "PlayOn";
//  2. the price (StreakBrokenWarningPrice, read now);
//  3. enough coins: the price taken, the coins counters at the new balance, Currency_Transaction
//     of minus the price ("Game_Screen", "play_on", the moves made, Journey), PlayOnUsedState
//     true, the content off; else Store_Open "Game_Over" and ShopActiveState true (the warning
//     stays under the shop).
// Services left unset are resolved from the scene; an unset one skips its step.
class StreakBrokenWarningPopupPlayOnBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<StreakBrokenWarningPopupView> m_streakBrokenWarningPopupView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<PlayOnUsedState> m_playOnUsedState;
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> m_softCurrencyCounterViewState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakBrokenWarningPopupPlayOnBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_streakBrokenWarningPopupView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
