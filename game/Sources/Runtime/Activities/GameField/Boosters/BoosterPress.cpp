/*
 * Builds the tree behind a press on a booster button. It reports the press, then tries three
 * branches in order: use an owned booster, buy one and use it, or open the shop. The price is
 * fixed when the tree is built, while coins and counts are read when it runs. What "use" means
 * comes from the caller as a factory, so the branches are the same for every booster type.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterPress.h"

#include <exception>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterTraits.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterUseRecord.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

namespace Client::Runtime {

// Fills only what is still unset, so links made in code win over the container. The coin counter's
// view state is not looked up here: it has to be linked, or the purchase skips that update.
void BoosterPressServices::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The field holds the interface, but the container is asked for the concrete provider, so this
    // one does not go through ResolveIfUnset.
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_sendCurrencyTransactionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_sendShopOpenAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendBoosterUpdateAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
}

namespace BoosterPress {

namespace {

using BehaviorTree::NodeStatus;

// Runs a write whose value is stored before its listeners run; a listener's throw is logged.
template <typename F>
void WriteLogged(const char* what, F&& write) noexcept {
    // Both catches are needed: the function is noexcept, so an exception leaving it would end the
    // program. Going on after a throw also keeps the purchase whole, because a failing coin
    // listener must not stop the booster from being credited once the price is taken.
    try {
        write();
    } catch (const std::exception& e) {
        Engine::Log::Error("Booster purchase: a listener of the {} failed: {}", what, e.what());
    } catch (...) {
        Engine::Log::Error("Booster purchase: a listener of the {} failed", what);
    }
}

// Takes the price and credits one booster, or fails when the coins do not suffice.
class BuyBooster final : public BehaviorTree::BehaviorAction {
public:
    // Copies the services and keeps the price it is given, so a later configuration change does
    // not alter what this node charges.
    BuyBooster(const BoosterPressServices& services, BoosterType type, int cost)
        : m_services(services), m_type(type), m_cost(cost) {}

    // Everything that can refuse the purchase is checked before the first write, so a Failure
    // leaves coins and count untouched and the selector can go on to the shop. With a price of
    // 100, 250 coins become 150 and a count of 0 becomes 1; exactly 100 coins still suffice and
    // leave 0.
    NodeStatus Execute() override {
        const std::shared_ptr<PlayerProfile>& profile = m_services.m_playerProfile;
        if (!profile) return NodeStatus::Failure;
        const int coins = profile->SoftCurrency();
        if (coins < m_cost) return NodeStatus::Failure;
        const BoosterTraits& traits = Boosters::Traits(m_type);
        auto count = Boosters::OwnedCount(profile, m_type);
        int owned = count->Value();
        if (owned < 0) {
            // No game makes a count negative; crediting on top of one would charge every press.
            Engine::Log::Warning("Booster purchase: the {} count is {}; it is taken as 0", Engine::Enum::Name(m_type), owned);
            owned = 0;
        }

        WriteLogged("coins", [&] { profile->SetSoftCurrency(coins - m_cost); });
        if (const auto& sender = m_services.m_sendCurrencyTransactionAnalyticsEventCommand) {
            SendLevelAnalytics([&] {
                // The amount is sent negative, as coins spent. Without a moves state the event
                // carries no move number instead of a zero.
                const LevelMovesState* moves = m_services.m_levelMovesState.get();
                sender->Execute({-m_cost, moves ? std::optional<int>(moves->Value()) : std::nullopt, Analytics::Screens::GameScreen,
                                 std::string(traits.PurchaseType), nullptr, GameMode::Journey, std::string(traits.TransactionType)});
            });
        }
        // Reads the balance back from the profile, so it must follow the coin write to show the
        // reduced amount.
        WriteLogged("coin counter", [&] {
            if (m_services.m_softCurrencyCounterViewState) m_services.m_softCurrencyCounterViewState->SetValue(profile->SoftCurrency());
        });
        // Uses the corrected number: a stored count of -3 becomes 1, not -2. The credit precedes
        // Success because the start node that follows is to use this very booster.
        WriteLogged("booster count", [&] { count->SetValue(owned + 1); });
        BoosterUseRecord::SendTransaction(m_services.m_sendBoosterUpdateAnalyticsEventCommand.get(), m_type, 1, "purchase",
                                          m_services.m_gameModeState.get(), m_services.m_levelMovesState.get());
        return NodeStatus::Success;
    }

private:
    BoosterPressServices m_services;
    BoosterType m_type;
    int m_cost;
};

} // namespace

// Calls the start factory twice, as the owned and the buy branch each need a node of their own.
BehaviorTree::NodePtr Build(const BoosterPressServices& services, BoosterType type, const StartFactory& start) {
    const GameConfiguration* configuration = nullptr;
    std::shared_ptr<const GameConfiguration> held;
    // The shared pointer keeps the configuration alive while the raw pointer is read below;
    // without a provider that pointer stays null.
    if (services.m_gameConfigurationProvider) held = services.m_gameConfigurationProvider->Get();
    configuration = held.get();
    const int cost = Boosters::Require(configuration, type).Cost;
    const BoosterTraits& traits = Boosters::Traits(type);
    // Holds the count object, not its number, so the condition below sees the count at the time of
    // the press.
    auto count = services.m_playerProfile ? Boosters::OwnedCount(services.m_playerProfile, type) : nullptr;

    // Comes before the branches, so a press is reported whichever of them it ends in. Without a
    // sender only the report is skipped.
    auto press = std::make_shared<BehaviorTree::ActionNode>(
        [sender = services.m_sendScreenInteractionAnalyticsEventCommand, mode = services.m_gameModeState,
         element = std::string(traits.PressElement)] {
            if (!sender) return;
            SendLevelAnalytics([&] {
                sender->Execute({element, Analytics::Screens::GameScreen, mode ? std::optional<GameMode>(mode->Value()) : std::nullopt,
                                 nullptr});
            });
        });
    // With no profile the count is null and this branch fails; the purchase fails as well, so the
    // press ends in the shop branch.
    auto owned = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ConditionNode>([count] { return count && count->Value() > 0; }),
        start(),
    });
    auto buy = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BuyBooster>(services, type, cost),
        start(),
    });
    // Last resort, with no start node: opening the shop uses no booster, and the player has to
    // press again after getting coins.
    auto shop = std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::ActionNode>([services, source = std::string(traits.ShopSource)] {
            if (const auto& open = services.m_sendShopOpenAnalyticsEventCommand)
                SendLevelAnalytics([&] { open->Execute({Analytics::Screens::GameScreen}); });
            if (const auto& sender = services.m_sendGenericAnalyticsEventCommand) {
                SendLevelAnalytics([&] {
                    Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
                    // Falls back to Journey when there is no mode state, whereas the press event
                    // above then leaves the mode out.
                    data.GameType = Analytics::GameModeName(services.m_gameModeState ? services.m_gameModeState->Value() : GameMode::Journey);
                    data.ScreenName = Analytics::Screens::Shop;
                    data.Payload = Analytics::MakeAnalyticsPayload({{"source", Analytics::AnalyticsValue(source)}});
                    sender->Execute(std::move(data));
                });
            }
            // Set last, so both events are sent before the state's listeners react to the shop
            // opening.
            if (services.m_shopActiveState) services.m_shopActiveState->SetValue(true);
        }),
    });
    // The order of the branches is the rule: owned boosters come before buying, so a player who
    // has one is not charged, and the shop comes up only when the first two fail.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        press,
        std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{owned, buy, shop}),
    });
}

} // namespace BoosterPress
} // namespace Client::Runtime
