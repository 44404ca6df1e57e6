/*
 * Builds the currency transaction record from the caller's data and the profile's present state,
 * then hands it to the generic sender.
 */
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

using ::SolVendar::Analytics::PayloadValue;

void SendCurrencyTransactionAnalyticsEventCommand::Execute(EventData data) {
    // The balance is read at the time of the call, so the change must already be applied to the
    // profile. With 120 coins now and a change of -30, the previous balance is reported as 150.
    const int balance = m_profile->SoftCurrency();
    auto payload = MakeAnalyticsPayload({{"currency", PayloadValue("HC")},
                                         {"type", PayloadValue(data.Type)},
                                         {"level", PayloadValue(EventBuilder::LevelNumber(*m_profile))},
                                         {"balance", PayloadValue(balance)},
                                         {"previous_balance", PayloadValue(balance - data.CurrencyAmount)},
                                         {"itemtype", std::nullopt}});
    // Three cases: an empty optional writes the key with an absent value, -1 writes no key, and
    // any other number, such as 2, is written as it is.
    if (!data.Multiplier)
        payload->Set("multiplier", std::nullopt);
    else if (*data.Multiplier != -1)
        payload->Set("multiplier", PayloadValue(*data.Multiplier));
    if (data.MovesNumber) payload->Set("move_count", PayloadValue(*data.MovesNumber));
    // This must stay after the fixed keys, because entries added later replace those of the same
    // name.
    EventBuilder::AddEntries(*payload, data.AdditionalPayload);
    m_sender->Execute(EventBuilder::Record(Events::CurrencyTransaction, "amount", std::to_string(data.CurrencyAmount),
                                           GameModeName(data.GameMode), data.ScreenName, std::move(payload)));
}

} // namespace Client::Runtime::Analytics
