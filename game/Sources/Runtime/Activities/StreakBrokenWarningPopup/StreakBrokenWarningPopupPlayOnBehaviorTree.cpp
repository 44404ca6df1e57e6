/*
 * Charges the player for playing on, or opens the shop when the coins fall short. Build makes one
 * sequence whose nodes share a price cell: the press is reported, the price is written, then a
 * selector tries the payment branch and turns to the shop branch if that fails. The balance test
 * comes first in the payment branch, so a refused payment has changed nothing by the time the shop
 * opens.
 */
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupPlayOnBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPrice.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::SetActive;

// An analytics send that never stops the tree (what it throws is logged).
NodePtr Send(std::function<void()> send) {
    return Action([send = std::move(send)] { SendLevelAnalytics(send); });
}

} // namespace

void StreakBrokenWarningPopupPlayOnBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_playOnUsedState, container);
    Engine::ResolveIfUnset(m_softCurrencyCounterViewState, container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_levelConfiguration, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendShopOpenAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    // Made here and not resolved from the container. It needs the generic command and the profile,
    // so it has to come after their lines above. A command set beforehand is kept; without the
    // generic one it stays null and the payment goes through unreported.
    if (!m_sendCurrencyTransactionAnalyticsEventCommand && m_sendGenericAnalyticsEventCommand)
        m_sendCurrencyTransactionAnalyticsEventCommand =
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(m_sendGenericAnalyticsEventCommand, m_playerProfile);
}

NodePtr StreakBrokenWarningPopupPlayOnBehaviorTree::Build() {
    // The nodes capture these copies and not `this`, so a field changed after Build does not reach
    // nodes already built.
    const auto profile = m_playerProfile;
    const auto view = m_streakBrokenWarningPopupView;
    const auto moves = m_levelMovesState;
    // One cell shared by the nodes, filled at run time. Capturing a plain int would fix the price
    // at the moment of building.
    const auto price = std::make_shared<int>(0);

    // With a price of 900, a balance of 900 passes and becomes 0, while 899 fails and leaves the
    // coins alone. A null profile fails as well, which is why the later steps use it without a
    // check.
    NodePtr pay = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Condition([profile, price] { return profile && profile->SoftCurrency() >= *price; }),
        Action([profile, price] { profile->SetSoftCurrency(profile->SoftCurrency() - *price); }),
        Action([counters = m_softCurrencyCounterViewState, profile] {
            // Reads the balance after the charge, so this step must stay behind the one that takes
            // the price.
            if (counters) counters->SetValue(profile->SoftCurrency());
        }),
        Send([send = m_sendCurrencyTransactionAnalyticsEventCommand, price, moves] {
            if (!send) return;
            // The amount is negative because coins leave the balance: a price of 900 is sent as
            // -900. Without a moves state, 0 moves are reported.
            send->Execute({-*price, moves ? moves->Value() : 0, Analytics::Screens::GameScreen, "play_on", nullptr, GameMode::Journey,
                           "play_on"});
        }),
        Action([used = m_playOnUsedState, view] {
            if (used) used->SetValue(true);
            if (view) SetActive(view->m_content, false);
        }),
    });
    NodePtr shop = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Send([send = m_sendShopOpenAnalyticsEventCommand] {
            if (send) send->Execute({"Game_Over"});
        }),
        Action([shopActive = m_shopActiveState] {
            if (shopActive) shopActive->SetValue(true);
        }),
    });
    // The price has to be written before the selector runs: the cell starts at 0, and against 0
    // any balance that is not negative would pass, giving a free play-on.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakWarning, "PlayOn"),
        Action([price, level = m_levelConfiguration, profile] { *price = StreakBrokenWarningPrice::PlayOnPrice(level.get(), profile.get()); }),
        std::make_shared<BehaviorTree::Selector>(NodeList{std::move(pay), std::move(shop)}),
    });
}

} // namespace Client::Runtime
