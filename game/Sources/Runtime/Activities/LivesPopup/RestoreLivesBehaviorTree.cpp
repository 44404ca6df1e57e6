/*
 * Sells all missing lives for coins, or opens the shop when the coins do not suffice. Build takes
 * one snapshot of the count and price and returns an empty action if nothing is missing. Otherwise
 * a selector tries the payment sequence first and the shop sequence second. The payment sequence
 * works on the shared profile, reports the currency and lives changes, and restarts the level when
 * run in the level scene.
 */
#include "game/Sources/Runtime/Activities/LivesPopup/RestoreLivesBehaviorTree.h"

#include <optional>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesRefill.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/State/MainActivities.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"
#include "packages/effects/Nodes/PlayEffectAsync.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;

} // namespace

void RestoreLivesBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The configuration is not resolved directly but taken from its provider, and stays unset if
    // there is none. The refill then counts nothing as missing.
    if (!m_gameConfiguration)
        if (const auto provider = container.TryResolve<GameConfigurationProvider>()) m_gameConfiguration = provider->Configuration();
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_currentActivityState, container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_softCurrencyCounters, container);
    Engine::ResolveIfUnset(m_profileAnalytics, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendShopOpenAnalyticsEventCommand, container);
    // This command is constructed rather than resolved, so it must come after the generic command
    // and the profile have been resolved above.
    if (!m_sendCurrencyTransactionAnalyticsEventCommand && m_sendGenericAnalyticsEventCommand)
        m_sendCurrencyTransactionAnalyticsEventCommand =
            std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(m_sendGenericAnalyticsEventCommand, m_playerProfile);
}

NodePtr RestoreLivesBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto moves = m_levelMovesState;
    // The nodes capture this snapshot by value, so the charge, the reports and the new life count
    // agree even if the profile changes while the hearts fly. With 2 of 5 lives at 100 each,
    // Missing is 3 and Price 300.
    const LivesRefill refill = LivesRefill::Now(profile.get(), m_gameConfiguration.get());
    const bool inLevel = GetGameObject().GetScene().Name() == LevelScene;

    NodeList hearts;
    for (std::size_t slot = 0; slot < m_flyHeartsEffects.size(); ++slot) {
        // Slots below the current count already hold a life, so their hearts do not fly.
        if (static_cast<int>(slot) < refill.Lives) continue;
        // The delay follows the slot index, not the position among the missing hearts. With 2
        // lives and 70 ms, slots 2, 3 and 4 wait 140, 210 and 280 ms.
        NodeList heart{BehaviorTree::BT::Wait(static_cast<double>(m_flyHeartDelay) * static_cast<double>(slot))};
        if (const auto& effect = m_flyHeartsEffects[slot])
            heart.push_back(std::make_shared<BehaviorTree::Engine::Effects::PlayEffectAsync<void>>(Engine::Ref<Effects::IAsyncPlayableEffect<>>(effect.Get())));
        hearts.push_back(std::make_shared<BehaviorTree::Sequence>(std::move(heart)));
    }

    // The condition must stay first: a shortfall fails the sequence before anything is charged,
    // and the selector moves on to the shop. It also rejects a null profile, which later actions
    // dereference without a check.
    NodeList pay{
        Condition([profile, refill] { return profile && profile->SoftCurrency() >= refill.Price; }),
        Action([profile, refill] { profile->SetSoftCurrency(profile->SoftCurrency() - refill.Price); }),
        std::make_shared<BehaviorTree::Parallel>(std::move(hearts)),
        Action([send = m_sendCurrencyTransactionAnalyticsEventCommand, refill, moves] {
            if (!send) return;
            SendLevelAnalytics([&] {
                // The amount is negative because coins are spent. Without a moves state this
                // report carries no value, whereas the lives report below sends -1.
                send->Execute({-refill.Price, moves ? std::optional<int>(moves->Value()) : std::nullopt, "Restore_Lives", "restore_lives",
                               nullptr, GameMode::Journey, "restore_lives"});
            });
        }),
        Action([counters = m_softCurrencyCounters, profile] {
            // The balance was lowered before the hearts flew, but the counters receive it only
            // after they have finished.
            if (counters) counters->SetValue(profile->SoftCurrency());
        }),
        Action([profile, refill] { profile->SetPlayerLives(refill.MaxLives); }),
        Action([analytics = m_profileAnalytics, refill, moves] {
            if (analytics)
                SendLevelAnalytics([&] { analytics->SendLivesUpdate({refill.Missing, "Restore_Lives", "purchase", moves ? moves->Value() : -1}); });
        }),
    };
    // Outside the level scene the sequence ends with the lives set, and the popup stays open for
    // the caller to refresh.
    if (inLevel)
        pay.push_back(std::make_shared<BehaviorTree::Sequence>(NodeList{
            BehaviorTree::BT::Wait(RestartDelayMs),
            Action([popup = m_livesPopup] { TreeNodes::SetActive(popup, false); }),
            TreeNodes::RunTree(m_restartLevelBehaviorTree, "The level's restart tree"),
        }));

    const auto activity = m_currentActivityState;
    NodePtr shop = std::make_shared<BehaviorTree::Sequence>(NodeList{
        Analytics::ScreenNodes::Shown(m_sendGenericAnalyticsEventCommand, m_gameModeState, "Shop",
                                      [activity] {
                                          // The source depends on the activity when the node runs,
                                          // not on the scene name checked during Build. A missing
                                          // activity state gives "Lives_Popup".
                                          const bool level = activity && activity->Value() == std::string(MainActivities::GameField);
                                          return std::string(level ? "OutOfLives" : "Lives_Popup");
                                      }),
        Action([send = m_sendShopOpenAnalyticsEventCommand] {
            if (send) SendLevelAnalytics([&] { send->Execute({"Restore_Lives"}); });
        }),
        Action([shopActive = m_shopActiveState] {
            // RestoreLivesFromLobbyBehaviorTree reads this state once this tree is done, and
            // unloads the popup if it is true.
            if (shopActive) shopActive->SetValue(true);
        }),
    });

    // Nothing missing: nothing to buy, charge or report.
    if (refill.Missing <= 0) return Action([] {});
    NodeList steps;
    if (inLevel) steps.push_back(Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "OutOfLives", "RestoreLivesPaid"));
    // The payment has to be listed first, since a selector runs the shop only after the payment
    // sequence fails.
    steps.push_back(std::make_shared<BehaviorTree::Selector>(NodeList{std::make_shared<BehaviorTree::Sequence>(std::move(pay)), std::move(shop)}));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
