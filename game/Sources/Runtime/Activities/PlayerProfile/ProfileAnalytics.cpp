/*
 * Turns the profile's event structs into calls of the shared analytics facade. Boosters, lives and
 * infinite lives go out as Item_Transaction, currency as Currency_Transaction, and a configuration
 * reset under its own name without a payload. The payloads take the level and the balances from
 * m_profile at the moment of the call, so a caller must change the profile first and send after. A
 * null profile is allowed and gives level 0 and, where a balance is sent, balance 0.
 */
#include "game/Sources/Runtime/Activities/PlayerProfile/ProfileAnalytics.h"

#include "engine/Core/Enum.h"
#include "game/Sources/Runtime/Activities/PlayerProfile/PlayerProfile.h"
#include "packages/platform/Analytics/Analytics.h"

namespace Client::Runtime {

namespace {

using SolVendar::Analytics::Analytics;
using SolVendar::Analytics::MakePayload;

// CurrentLevel counts from 0 and the event from 1: a stored 4 is sent as 5, so 0 can stand for no
// profile.
int Level(const PlayerProfile* profile) { return profile ? profile->CurrentLevel() + 1 : 0; }

int BoosterBalance(const PlayerProfile* profile, BoosterType booster) {
    if (!profile) return 0;
    switch (booster) {
    case BoosterType::Hammer: return profile->HammerPowerupsNumber();
    case BoosterType::Shuffle: return profile->ShufflePowerupsNumber();
    case BoosterType::Hand: return profile->HandPowerupsNumber();
    }
    // Reached for a value outside the three cases; it is then sent with balance 0 and, by
    // BoosterName, an empty item type.
    return 0;
}

const char* BoosterName(BoosterType booster) {
    switch (booster) {
    case BoosterType::Hammer: return "Hammer";
    case BoosterType::Shuffle: return "Shuffle";
    case BoosterType::Hand: return "Hand";
    }
    return "";
}

std::string GameType(GameMode mode) { return Engine::Enum::ToString(mode); }

} // namespace

void ProfileAnalytics::SendBoosterUpdate(const BoosterUpdateEventData& data) {
    auto payload = MakePayload({{"level", Level(m_profile.get())},
                                {"itemtype", BoosterName(data.Booster)},
                                {"balance", BoosterBalance(m_profile.get(), data.Booster)},
                                {"type", data.TransactionType}});
    // The key is left out for -1, but a count of 0 is still sent.
    if (data.MovesCount != -1) payload->Set("subtype", data.MovesCount);
    Analytics::Shared().LogEvent("Item_Transaction", std::string("amount"), std::to_string(data.BalanceUpdate),
                                 GameType(data.Mode), data.ScreenName, payload);
}

void ProfileAnalytics::SendLivesUpdate(const LivesUpdateEventData& data) {
    auto payload = MakePayload({{"level", Level(m_profile.get())},
                                {"itemtype", "Life"},
                                {"balance", m_profile ? m_profile->PlayerLives() : 0},
                                {"type", data.TransactionType}});
    if (data.MovesCount != -1) payload->Set("subtype", data.MovesCount);
    Analytics::Shared().LogEvent("Item_Transaction", std::string("amount"), std::to_string(data.BalanceUpdate),
                                 GameType(GameMode::Journey), data.ScreenName, payload);
}

void ProfileAnalytics::SendCurrencyTransaction(const CurrencyTransactionEventData& data) {
    // The balance already includes the transaction, so the one before it is worked out backwards:
    // balance 120 with Amount -30 gives 150. The subtraction is done in long long, as int could
    // overflow at the ends of its range.
    const int balance = m_profile ? m_profile->SoftCurrency() : 0;
    auto payload = MakePayload({{"currency", "HC"},
                                {"type", data.Type},
                                {"purchase_type", data.PurchaseType},
                                {"level", Level(m_profile.get())},
                                {"balance", balance},
                                {"previous_balance", static_cast<long long>(balance) - data.Amount},
                                {"itemtype", Engine::Json(nullptr)}});
    // Here an empty optional, not -1, means no move count.
    if (data.MovesNumber) payload->Set("move_count", *data.MovesNumber);
    Analytics::Shared().LogEvent("Currency_Transaction", std::string("amount"), std::to_string(data.Amount),
                                 GameType(data.Mode), data.ScreenName, payload);
}

void ProfileAnalytics::SendInfiniteLivesUpdate(const InfiniteLivesUpdateEventData& data) {
    auto payload = MakePayload({{"level", Level(m_profile.get())}, {"itemtype", "InfiniteLife"}, {"type", data.TransactionType}});
    if (data.MovesCount != -1) payload->Set("subtype", data.MovesCount);
    // The amount is a duration in seconds, unlike the counts in the other Item_Transaction events,
    // and no balance goes with it.
    Analytics::Shared().LogEvent("Item_Transaction", std::string("amount"), std::to_string(data.AmountSeconds),
                                 GameType(data.Mode), data.ScreenName, payload);
}

void ProfileAnalytics::SendConfigurationReset(const ConfigurationResetEventData& data) {
    Analytics::Shared().LogEvent("Event_Configuration_Reset", std::string("event_type"), data.FeatureName,
                                 GameType(GameMode::Journey), std::string("Loading"));
}

} // namespace Client::Runtime
