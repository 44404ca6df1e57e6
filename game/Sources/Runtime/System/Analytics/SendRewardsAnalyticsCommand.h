#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime::Analytics {

struct RewardsAnalyticsInput {
    std::vector<std::pair<std::string, int>> Rewards; // reward id -> amount, in order
    std::string AnalyticsScreen;
    std::string AnalyticsCurrencyRewardType; // passed on as the currency event's PurchaseType
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    std::string ItemTransactionRewardType;
    bool operator==(const RewardsAnalyticsInput&) const = default;
};

// Walks the rewards in order: "coins" a currency event (its "type" the item transaction type,
// no moves), "infinite_life" an infinite-lives event, "powerup_hammer", "powerup_hand",
// "powerup_shuffle" a booster event (moves -1), each with the input's screen, mode and
// additional entries; any other id sends nothing.
class SendRewardsAnalyticsCommand final : public ::Commands::INoResponseCommand<RewardsAnalyticsInput> {
public:
    using Input = RewardsAnalyticsInput;
    SendRewardsAnalyticsCommand(std::shared_ptr<SendCurrencyTransactionAnalyticsEventCommand> currency,
                                std::shared_ptr<SendInfiniteLivesUpdateAnalyticsEventCommand> infiniteLives,
                                std::shared_ptr<SendBoosterUpdateAnalyticsEventCommand> booster)
        : m_currency(std::move(currency)), m_infiniteLives(std::move(infiniteLives)), m_booster(std::move(booster)) {}
    void Execute(Input input) override;

private:
    std::shared_ptr<SendCurrencyTransactionAnalyticsEventCommand> m_currency;
    std::shared_ptr<SendInfiniteLivesUpdateAnalyticsEventCommand> m_infiniteLives;
    std::shared_ptr<SendBoosterUpdateAnalyticsEventCommand> m_booster;
};

} // namespace Client::Runtime::Analytics
