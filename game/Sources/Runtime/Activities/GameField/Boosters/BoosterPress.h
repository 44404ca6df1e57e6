#pragma once

#include <functional>
#include <memory>

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/BoosterType.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// What a booster button's press reads and writes, shared by the three press trees.
struct BoosterPressServices {
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfigurationProvider;
    Engine::Ref<SoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_sendBoosterUpdateAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<GameModeState> m_gameModeState;

    // Resolves from the scene what is bound and not set (the coin counter is scene data).
    void Inject(Engine::DiContainer& container);
};

namespace BoosterPress {

// The press flow of one booster kind; `Cost` is read from the configuration now (a missing
// entry raises KeyNotFoundError). A sequence:
// 1. Screen_Interaction "Game_Screen" with the kind's press element and the level's mode.
// 2. The first branch that succeeds (`start` is called once per branch that starts the booster):
//    - owned (count > 0): `start`;
//    - buy (coins >= Cost): the coins down by Cost, Currency_Transaction (-Cost, the kind's
//      purchase and transaction types, the moves, mode Journey), the coin counter set to the
//      coins, the count + 1 (a negative count, which no game makes, is logged and becomes 1),
//      the booster Item_Transaction +1 "purchase", then `start`;
//    - shop: Store_Open "Game_Screen", Screen_Shown "Shop" {"source": the kind's shop source},
//      ShopActiveState true (nothing is started; the press still succeeds).
// The charge and the credit are one step: once the coins are taken the count is raised
// whatever a listener of either change throws (logged), so a fault never loses the coins
// nor charges twice; analytics never stop the flow. Without a profile nothing is owned and
// nothing can be bought.
using StartFactory = std::function<BehaviorTree::NodePtr()>;
BehaviorTree::NodePtr Build(const BoosterPressServices& services, BoosterType type, const StartFactory& start);

} // namespace BoosterPress
} // namespace Client::Runtime
