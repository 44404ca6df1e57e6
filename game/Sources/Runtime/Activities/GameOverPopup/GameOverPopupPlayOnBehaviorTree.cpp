/*
 * Takes coins to play on after a lost level, or opens the shop when there are too few. Inject
 * fills in the services, and Build copies them into the nodes' lambdas, so a service set after
 * Build does not reach the tree. The outer sequence reports the press, works out the price, then
 * lets a selector try paying before the shop. The price passes between these steps through one
 * shared int, so the pricing step has to stay ahead of the selector.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupPlayOnBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverNodes.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPrices.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using namespace GameOverNodes;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// The coins every registered counter shows.
void ShowCoins(const std::shared_ptr<SoftCurrencyCounterViewStateContainer>& counters, int coins) {
    if (counters) counters->SetValue(coins);
}

} // namespace

void GameOverPopupPlayOnBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_gameSceneApplicationQuitHandler, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_playOnUsedState, container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_softCurrencyCounters, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendShopOpenAnalyticsEventCommand, container);
    // This command is built here from the generic sender and the profile, so it has to come after
    // both are resolved. Without a generic sender it stays null and the payment goes on without
    // its transaction event.
    if (!m_sendCurrencyTransactionAnalyticsEventCommand && m_sendGenericAnalyticsEventCommand)
        m_sendCurrencyTransactionAnalyticsEventCommand =
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(m_sendGenericAnalyticsEventCommand, m_playerProfile);
}

NodePtr GameOverPopupPlayOnBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto modeState = m_gameModeState;
    const auto level = m_levelConfiguration;
    const auto moves = m_levelMovesState;
    const auto view = m_popupView;
    // The lambdas copy the pointer, not the number, so the payment steps read what the pricing
    // step wrote during the same run.
    const auto price = std::make_shared<int>(0);
    // Read on each call rather than once at build; a missing mode state counts as the journey.
    const auto mode = [modeState] { return modeState ? modeState->Value() : GameMode::Journey; };

    // The condition is the gate: when it fails, the selector moves on to the shop with no coins
    // taken. Coins equal to the price are enough, so 900 coins at a price of 900 leave 0. The
    // later steps use the profile without a null check because the condition has already required
    // one.
    NodePtr pay = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([profile, price] { return profile && profile->SoftCurrency() >= *price; }),
        Action([profile, price] { profile->SetSoftCurrency(profile->SoftCurrency() - *price); }),
        SendAnalytics([send = m_sendCurrencyTransactionAnalyticsEventCommand, price, moves] {
            if (!send) return;
            // The amount is sent as a negative number, so a price of 900 goes out as -900; without
            // a moves state the moves are 0.
            send->Execute({-*price, moves ? moves->Value() : 0, Analytics::Screens::GameScreen, "play_on", nullptr, GameMode::Journey,
                           "play_on"});
        }),
        Action([counters = m_softCurrencyCounters, profile] { ShowCoins(counters, profile->SoftCurrency()); }),
        Action([used = m_playOnUsedState, view] {
            if (used) used->SetValue(true);
            if (view) SetActive(view->m_content, false);
        }),
        SetQuitHandlerActive(m_gameSceneApplicationQuitHandler, true),
    });
    // Nothing here takes coins or hides the content, so the player can press play-on again after
    // the shop, and the price is then worked out anew.
    NodePtr shop = std::make_shared<BehaviorTree::Sequence>(NodeList{
        SendAnalytics([send = m_sendGenericAnalyticsEventCommand, mode] {
            if (!send) return;
            Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
            data.GameType = Analytics::GameModeName(mode());
            data.ScreenName = Analytics::Screens::Shop;
            data.Payload = Analytics::MakeAnalyticsPayload({{"source", std::string("Game_Over_Revive")}});
            send->Execute(std::move(data));
        }),
        SendAnalytics([send = m_sendShopOpenAnalyticsEventCommand] {
            if (send) send->Execute({"Game_Over"});
        }),
        Action([shopActive = m_shopActiveState] {
            if (shopActive) shopActive->SetValue(true);
        }),
    });

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        SendAnalytics([send = m_sendScreenInteractionAnalyticsEventCommand] {
            if (send) send->Execute({"PlayOn", Analytics::Screens::LoseScreen, std::nullopt, nullptr});
        }),
        Action([=] {
            // With a cost of 900, a journey lose number of 2 makes the price 1800, while the daily
            // challenge stays at 900. The popup's label uses the same PlayOnPrice rule, so a
            // change to the rule belongs there, to keep the label and the charge equal.
            const int loseNumber =
                mode() == GameMode::DailyChallenge ? DailyChallengeLoseNumber() : (profile ? profile->CurrentLevelLoseNumber() : 0);
            *price = GameOverPrices::PlayOnPrice(level ? level->PlayOnCost() : 0, mode(), loseNumber);
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{std::move(pay), std::move(shop)}),
    });
}

} // namespace Client::Runtime
