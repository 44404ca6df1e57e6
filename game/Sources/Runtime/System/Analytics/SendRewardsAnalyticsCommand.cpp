/*
 * Splits one reward list into separate analytics events, handing each entry to the currency,
 * infinite-lives or booster command that its id selects. Entries go out one by one in list order
 * and are not summed, so an id that occurs twice yields two events.
 */
#include "game/Sources/Runtime/System/Analytics/SendRewardsAnalyticsCommand.h"

namespace Client::Runtime::Analytics {

void SendRewardsAnalyticsCommand::Execute(Input input) {
    for (const auto& [id, amount] : input.Rewards) {
        if (id == "coins") {
            m_currency->Execute(SendCurrencyTransactionAnalyticsEventCommand::EventData(
                amount, std::nullopt, input.AnalyticsScreen, input.AnalyticsCurrencyRewardType, input.AdditionalPayload,
                input.GameMode, input.ItemTransactionRewardType));
        } else if (id == "infinite_life") {
            m_infiniteLives->Execute({input.AnalyticsScreen, -1, amount, input.AdditionalPayload, input.GameMode,
                                      input.ItemTransactionRewardType});
        } else {
            // This initial value never stands in for an unknown id: a name that matches none of
            // the three reaches the continue before the booster command runs.
            BoosterType booster = BoosterType::Hammer;
            if (id == "powerup_hammer")
                booster = BoosterType::Hammer;
            else if (id == "powerup_hand")
                booster = BoosterType::Hand;
            else if (id == "powerup_shuffle")
                booster = BoosterType::Shuffle;
            else
                continue;
            m_booster->Execute({amount, input.AnalyticsScreen, booster, input.GameMode, -1, input.AdditionalPayload,
                                input.ItemTransactionRewardType});
        }
    }
}

} // namespace Client::Runtime::Analytics
