#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime {
class PlayerProfile;
}

namespace Client::Runtime::Analytics {

struct CurrencyTransactionAnalyticsEventData {
    int CurrencyAmount = 0; // signed change
    std::optional<int> MovesNumber;
    std::string ScreenName;
    std::string PurchaseType; // filled by callers, not reported
    std::shared_ptr<AnalyticsPayload> AdditionalPayload;
    ::Client::Runtime::GameMode GameMode = ::Client::Runtime::GameMode::Journey;
    std::string Type;
    std::optional<int> Multiplier = -1; // -1: no "multiplier" key

    CurrencyTransactionAnalyticsEventData(int currencyAmount, std::optional<int> movesNumber, std::string screenName,
                                          std::string purchaseType, std::shared_ptr<AnalyticsPayload> additionalPayload,
                                          ::Client::Runtime::GameMode gameMode, std::string type)
        : CurrencyAmount(currencyAmount), MovesNumber(movesNumber), ScreenName(std::move(screenName)),
          PurchaseType(std::move(purchaseType)), AdditionalPayload(std::move(additionalPayload)), GameMode(gameMode),
          Type(std::move(type)) {}
    CurrencyTransactionAnalyticsEventData(int currencyAmount, std::optional<int> movesNumber, std::string screenName,
                                          std::string purchaseType, std::shared_ptr<AnalyticsPayload> additionalPayload,
                                          ::Client::Runtime::GameMode gameMode, std::string type, std::optional<int> multiplier)
        : CurrencyTransactionAnalyticsEventData(currencyAmount, movesNumber, std::move(screenName), std::move(purchaseType),
                                                std::move(additionalPayload), gameMode, std::move(type)) {
        Multiplier = multiplier;
    }
};

// "Currency_Transaction", argument "amount" = the signed change, the game type of the record's
// mode, its screen. Payload in order: "currency" "HC", "type", "level", "balance" (coins now),
// "previous_balance" (coins now minus the change), "itemtype" absent; "multiplier" unless it is
// the default -1 (an absent one reaches the analytics as ""); "move_count" when given; then the
// additional entries, which replace fixed keys of the same name.
class SendCurrencyTransactionAnalyticsEventCommand : public ::Commands::INoResponseCommand<CurrencyTransactionAnalyticsEventData> {
public:
    using EventData = CurrencyTransactionAnalyticsEventData;

    SendCurrencyTransactionAnalyticsEventCommand(std::shared_ptr<SendGenericAnalyticsEventCommand> sender,
                                                 std::shared_ptr<PlayerProfile> profile)
        : m_sender(std::move(sender)), m_profile(std::move(profile)) {}

    void Execute(EventData data) override;

private:
    std::shared_ptr<SendGenericAnalyticsEventCommand> m_sender;
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime::Analytics
