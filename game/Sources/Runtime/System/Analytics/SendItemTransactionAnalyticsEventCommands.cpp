/*
 * Turns changes of boosters, infinite lives and lives into item transaction records. Each Execute
 * builds a new payload from its data and the player profile, adds the optional entries, and hands
 * the finished record to the shared sender, which does the delivery. The commands change neither
 * profile nor balance; they report what the profile holds at the moment of the call.
 */
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsEventBuilder.h"

namespace Client::Runtime::Analytics {

using ::SolVendar::Analytics::PayloadValue;

namespace {
// Only -1 means that there is no count, so 0 moves is still reported as subtype 0.
void AddSubtype(AnalyticsPayload& payload, int movesCount) {
    if (movesCount != -1) payload.Set("subtype", PayloadValue(movesCount));
}
} // namespace

// The balance is read from the profile as it stands, and BalanceUpdate is not added to it. With 4
// owned and an update of -1, the event says amount "-1" and balance 4, so the caller decides by
// its timing whether that is the count before or after the change.
void SendBoosterUpdateAnalyticsEventCommand::Execute(EventData data) {
    auto payload = MakeAnalyticsPayload({{"level", PayloadValue(EventBuilder::LevelNumber(*m_profile))},
                                         {"itemtype", PayloadValue(EventBuilder::BoosterName(data.BoosterType))},
                                         {"balance", PayloadValue(EventBuilder::BoosterBalance(*m_profile, data.BoosterType))},
                                         {"type", PayloadValue(data.TransactionType)}});
    EventBuilder::AddEntries(*payload, data.AdditionalPayload);
    AddSubtype(*payload, data.MovesCount);
    m_sender->Execute(EventBuilder::Record(Events::ItemTransaction, "amount", std::to_string(data.BalanceUpdate),
                                           GameModeName(data.GameMode), data.ScreenName, std::move(payload)));
}

// Carries no balance entry; the amount is a duration, so 1800 means half an hour.
void SendInfiniteLivesUpdateAnalyticsEventCommand::Execute(EventData data) {
    auto payload = MakeAnalyticsPayload({{"type", PayloadValue(data.ItemTransactionType)},
                                         {"level", PayloadValue(EventBuilder::LevelNumber(*m_profile))},
                                         {"itemtype", PayloadValue("InfiniteLives")}});
    EventBuilder::AddEntries(*payload, data.AdditionalPayload);
    AddSubtype(*payload, data.MovesCount);
    m_sender->Execute(EventBuilder::Record(Events::ItemTransaction, "amount", std::to_string(data.Amount),
                                           GameModeName(data.GameMode), data.ScreenName, std::move(payload)));
}

void SendLivesUpdateAnalyticsEventCommand::Execute(EventData data) {
    auto payload = MakeAnalyticsPayload({{"level", PayloadValue(EventBuilder::LevelNumber(*m_profile))},
                                         {"itemtype", PayloadValue("Life")},
                                         {"balance", PayloadValue(m_profile->PlayerLives())},
                                         {"type", PayloadValue(data.ItemTransactionType)}});
    AddSubtype(*payload, data.MovesCount);
    // The record has no mode of its own, so the game type is whatever the mode state holds at the
    // time of sending.
    m_sender->Execute(EventBuilder::Record(Events::ItemTransaction, "amount", std::to_string(data.BalanceUpdate),
                                           GameModeName(m_gameMode->Value()), data.ScreenName, std::move(payload)));
}

} // namespace Client::Runtime::Analytics
