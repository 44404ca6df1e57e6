#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateContainer.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendShopOpenAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The refill of every missing life for coins. Built at every run: the count is
// max(0, MaxLivesAmount - lives) and the price count x LifePrice as they are at the press.
// Nothing missing: nothing at all (no charge, no shop, no analytics). Else a sequence:
//  1. in "Activity_Main": Screen_Interaction "OutOfLives" / "RestoreLivesPaid";
//  2. coins at least the price: the coins charged, the hearts of the missing slots flown side
//     by side (slot i after m_flyHeartDelay x i ms, each to its effect's end), the currency
//     transaction (minus the price, "Restore_Lives", "restore_lives", the moves in a level),
//     the coins counters, lives MaxLivesAmount, the lives transaction (+count, "Restore_Lives",
//     "purchase", the moves or -1); in a level then 1000 ms, the popup hidden and the restart;
//     else: Screen_Shown "Shop" {"source": "Lives_Popup" or, in the "GameField" activity,
//     "OutOfLives"}, Store_Open "Restore_Lives", ShopActiveState true.
// Services left unset are resolved from the scene.
class RestoreLivesBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* LevelScene = "Activity_Main";
    static constexpr double RestartDelayMs = 1000.0;

    std::vector<Engine::Ref<Effects::Effect<>>> m_flyHeartsEffects;
    float m_flyHeartDelay = 70.0f;
    Engine::Ref<Engine::GameObject> m_livesPopup;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_restartLevelBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    std::shared_ptr<ICurrentActivityState> m_currentActivityState;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<SoftCurrencyCounterViewStateContainer> m_softCurrencyCounters;
    std::shared_ptr<IProfileAnalytics> m_profileAnalytics;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_sendCurrencyTransactionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendShopOpenAnalyticsEventCommand> m_sendShopOpenAnalyticsEventCommand;

    RestoreLivesBehaviorTree() { m_disableCache = true; }
    RestoreLivesBehaviorTree(const RestoreLivesBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestoreLivesBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& effect : m_flyHeartsEffects) map.Remap(effect);
        map.Remap(m_livesPopup);
        map.Remap(m_restartLevelBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
