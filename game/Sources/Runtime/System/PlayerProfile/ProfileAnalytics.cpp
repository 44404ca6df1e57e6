/*
 * Translates the plain event structs into calls on the typed analytics commands. The constructor
 * builds the commands once over one shared sender; each Send method then only arranges the fields
 * in its command's order and calls Execute.
 */
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"

#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendConfigurationResetAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendCurrencyTransactionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendItemTransactionAnalyticsEventCommands.h"

namespace Client::Runtime {

ProfileAnalytics::ProfileAnalytics(std::shared_ptr<PlayerProfile> profile,
                                   std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender,
                                   std::shared_ptr<GameModeState> gameMode) {
    // The defaults are filled in before the commands are built from these pointers, so no command
    // is handed a null one.
    if (!profile) profile = std::make_shared<PlayerProfile>(std::string());
    if (!sender) sender = std::make_shared<Analytics::SendGenericAnalyticsEventCommand>();
    if (!gameMode) gameMode = std::make_shared<GameModeState>();
    m_booster = std::make_shared<Analytics::SendBoosterUpdateAnalyticsEventCommand>(sender, profile);
    m_lives = std::make_shared<Analytics::SendLivesUpdateAnalyticsEventCommand>(sender, profile, gameMode);
    m_currency = std::make_shared<Analytics::SendCurrencyTransactionAnalyticsEventCommand>(sender, profile);
    m_infiniteLives = std::make_shared<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand>(sender, profile);
    m_configurationReset = std::make_shared<Analytics::SendConfigurationResetAnalyticsEventCommand>(sender);
}

void ProfileAnalytics::SendBoosterUpdate(const BoosterUpdateEventData& data) {
    // Filled by position, in an order unlike that of BoosterUpdateEventData: MovesCount goes
    // before TransactionType here and after it there.
    m_booster->Execute({data.BalanceUpdate, data.ScreenName, data.Booster, data.Mode, data.MovesCount, nullptr, data.TransactionType});
}

void ProfileAnalytics::SendLivesUpdate(const LivesUpdateEventData& data) {
    // The event data has no mode; this command was given the game-mode state at construction
    // instead.
    m_lives->Execute({data.BalanceUpdate, data.ScreenName, data.MovesCount, data.TransactionType});
}

void ProfileAnalytics::SendCurrencyTransaction(const CurrencyTransactionEventData& data) {
    // MovesNumber is passed on as an optional, so "no count" is an empty value here, not the -1 of
    // the booster and lives events.
    m_currency->Execute(Analytics::SendCurrencyTransactionAnalyticsEventCommand::EventData(
        data.Amount, data.MovesNumber, data.ScreenName, data.PurchaseType, nullptr, data.Mode, data.Type));
}

void ProfileAnalytics::SendInfiniteLivesUpdate(const InfiniteLivesUpdateEventData& data) {
    m_infiniteLives->Execute({data.ScreenName, data.MovesCount, data.AmountSeconds, nullptr, data.Mode, data.TransactionType});
}

void ProfileAnalytics::SendConfigurationReset(const ConfigurationResetEventData& data) {
    m_configurationReset->Execute({data.FeatureName});
}

} // namespace Client::Runtime
