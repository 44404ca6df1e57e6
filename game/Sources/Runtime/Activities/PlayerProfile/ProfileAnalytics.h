#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/Sources/Runtime/Activities/GameField/States/GameModeState.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"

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

// Sends the events through the analytics facade, with the balances read from the profile
// at the time of sending.
class ProfileAnalytics final : public IProfileAnalytics {
public:
    explicit ProfileAnalytics(std::shared_ptr<PlayerProfile> profile) : m_profile(std::move(profile)) {}

    void SendBoosterUpdate(const BoosterUpdateEventData& data) override;
    void SendLivesUpdate(const LivesUpdateEventData& data) override;
    void SendCurrencyTransaction(const CurrencyTransactionEventData& data) override;
    void SendInfiniteLivesUpdate(const InfiniteLivesUpdateEventData& data) override;
    void SendConfigurationReset(const ConfigurationResetEventData& data) override;

private:
    std::shared_ptr<PlayerProfile> m_profile;
};

} // namespace Client::Runtime
