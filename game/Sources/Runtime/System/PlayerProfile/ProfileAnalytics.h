#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"

namespace Client::Runtime::Analytics {
class SendGenericAnalyticsEventCommand;
class SendBoosterUpdateAnalyticsEventCommand;
class SendLivesUpdateAnalyticsEventCommand;
class SendCurrencyTransactionAnalyticsEventCommand;
class SendInfiniteLivesUpdateAnalyticsEventCommand;
class SendConfigurationResetAnalyticsEventCommand;
} // namespace Client::Runtime::Analytics

namespace Client::Runtime {

class PlayerProfile;

// The analytics events of the profile's start-up steps and of the progress resets; none of
// them carries an extra payload.
struct BoosterUpdateEventData {
    int BalanceUpdate = 0;
    std::string ScreenName;
    BoosterType Booster = BoosterType::Hammer;
    GameMode Mode = GameMode::Journey;
    std::string TransactionType;
    int MovesCount = -1; // -1: none
    bool operator==(const BoosterUpdateEventData&) const = default;
};

struct LivesUpdateEventData {
    int BalanceUpdate = 0;
    std::string ScreenName;
    std::string TransactionType;
    int MovesCount = -1; // -1: none
    bool operator==(const LivesUpdateEventData&) const = default;
};

struct CurrencyTransactionEventData {
    int Amount = 0;
    std::string ScreenName;
    std::string PurchaseType;
    std::optional<int> MovesNumber;
    std::string Type;
    GameMode Mode = GameMode::Journey;
    bool operator==(const CurrencyTransactionEventData&) const = default;
};

struct InfiniteLivesUpdateEventData {
    std::string ScreenName;
    int AmountSeconds = 0;
    GameMode Mode = GameMode::Journey;
    std::string TransactionType;
    int MovesCount = -1; // -1: none
    bool operator==(const InfiniteLivesUpdateEventData&) const = default;
};

// "Event_Configuration_Reset" with the feature's name.
struct ConfigurationResetEventData {
    std::string FeatureName;
    bool operator==(const ConfigurationResetEventData&) const = default;
};

// The one way these steps send analytics. Bound in the application context; tests bind a
// recording stand-in.
class IProfileAnalytics {
public:
    virtual ~IProfileAnalytics() = default;
    virtual void SendBoosterUpdate(const BoosterUpdateEventData& data) = 0;
    virtual void SendLivesUpdate(const LivesUpdateEventData& data) = 0;
    virtual void SendCurrencyTransaction(const CurrencyTransactionEventData& data) = 0;
    virtual void SendInfiniteLivesUpdate(const InfiniteLivesUpdateEventData& data) = 0;
    virtual void SendConfigurationReset(const ConfigurationResetEventData& data) = 0;
};

// Sends the events through the typed analytics commands over one sender, with the balances
// read from the profile at the time of sending. Without a sender of its own it makes one that
// reaches the platform analytics; without a game-mode state the lives event reads the journey.
class ProfileAnalytics final : public IProfileAnalytics {
public:
    explicit ProfileAnalytics(std::shared_ptr<PlayerProfile> profile,
                              std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender = nullptr,
                              std::shared_ptr<GameModeState> gameMode = nullptr);

    void SendBoosterUpdate(const BoosterUpdateEventData& data) override;
    void SendLivesUpdate(const LivesUpdateEventData& data) override;
    void SendCurrencyTransaction(const CurrencyTransactionEventData& data) override;
    void SendInfiniteLivesUpdate(const InfiniteLivesUpdateEventData& data) override;
    void SendConfigurationReset(const ConfigurationResetEventData& data) override;

private:
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_booster;
    std::shared_ptr<Analytics::SendLivesUpdateAnalyticsEventCommand> m_lives;
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_currency;
    std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> m_infiniteLives;
    std::shared_ptr<Analytics::SendConfigurationResetAnalyticsEventCommand> m_configurationReset;
};

} // namespace Client::Runtime
