#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "packages/commands/Commands/INoResponseCommand.h"
#include "game/Sources/Runtime/System/LiveOps/Store/Product.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/effects/Core/IPlayableEffect.h"
#include "packages/platform/Rewards/RewardModels.h"

namespace SolVendar::Rewards {
class RewardsManager;
}

namespace Client::Runtime {

namespace Analytics {
class SendBoosterUpdateAnalyticsEventCommand;
class SendCurrencyTransactionAnalyticsEventCommand;
class SendInfiniteLivesUpdateAnalyticsEventCommand;
} // namespace Analytics
class GameModeState;
class ISoftCurrencyCounterViewState;
class LiveOpsInApps;
class PlayerProfile;
class ReceivedPurchaseRewards;
class SavePlayerProfileCommand;
class ShopInputBlockedState;
class ShowBoughtItemsCommand;

// Grants the rewards of completed purchases and shows the outcome; it listens to the rewards
// manager and to both purchase events while enabled.
// - RewardReceived: with both "percents" and "items_rounding_type" in the metadata the
//   quantity becomes quantity x percents / 100 (64-bit, truncated); a negative quantity, or a
//   product beyond 64 bits, is logged and grants nothing. The user reward is appended to
//   ReceivedPurchaseRewards and its reward to the private list, granted (ProcessReward), the
//   profile saved and written, and only then the reward consumed on the server.
// - ProcessReward: coins and the three boosters added (saturating at the int range) with
//   their reports ("Piggy_Bank" for coins while m_piggyBankActive is true, else "Shop");
//   "noads" starts a NoAdsDays period unless a permanent or later-ending one runs, and hides
//   the shop's ad-free card; "infinite_lives" (milliseconds) through AddInfiniteLives, the
//   haptic only when no period ran; any other type nothing.
// - SuccessfulPurchase: profile saved; bundle content and process panel hidden; the bought
//   items shown from the private list; the success popup shown and its effect played; one
//   reward plays its type's effect, several show the bundle content; the list cleared, the
//   hide effect played.
// - FailedPurchase: ShopInputBlockedState false, the process panel hidden, the failed popup shown.
class ShopPurchasesProcessor final : public Engine::Behaviour {
public:
    static constexpr std::chrono::milliseconds SaveWait{2000};

    std::shared_ptr<LiveOpsInApps> m_inApps;
    SolVendar::Rewards::RewardsManager* m_rewards = nullptr; // the platform's when unset
    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<SavePlayerProfileCommand> m_saveProfile;
    std::shared_ptr<ReceivedPurchaseRewards> m_receivedRewards;
    std::shared_ptr<ShopInputBlockedState> m_inputBlocked;
    std::shared_ptr<IConfigurationProvider<GameConfiguration>> m_gameConfiguration;
    std::shared_ptr<GameModeState> m_gameMode;
    std::shared_ptr<ISoftCurrencyCounterViewState> m_coinsCounter;
    std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<bool>> m_piggyBankActive; // false when unset
    std::shared_ptr<Analytics::SendCurrencyTransactionAnalyticsEventCommand> m_currencyAnalytics;
    std::shared_ptr<Analytics::SendBoosterUpdateAnalyticsEventCommand> m_boosterAnalytics;
    std::shared_ptr<Analytics::SendInfiniteLivesUpdateAnalyticsEventCommand> m_livesAnalytics;
    std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> m_haptic;
    std::shared_ptr<IConfigurationProvider<Haptic::HapticConfig>> m_haptics;

    Engine::Ref<Engine::GameObject> m_noAdsCard;
    Engine::Ref<Engine::GameObject> m_bundleContent;
    Engine::Ref<Engine::GameObject> m_processPanel;
    Engine::Ref<Engine::GameObject> m_successPopup;
    Engine::Ref<Engine::GameObject> m_failedPopup;
    Engine::Ref<ShowBoughtItemsCommand> m_showBoughtItems;
    std::shared_ptr<Effects::IPlayableEffect<>> m_successShowEffect;
    std::shared_ptr<Effects::IPlayableEffect<>> m_hidePopupEffect;
    std::map<std::string, std::shared_ptr<Effects::IPlayableEffect<>>> m_typeEffects; // by item type

    ShopPurchasesProcessor() = default;
    ShopPurchasesProcessor(const ShopPurchasesProcessor& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShopPurchasesProcessor>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    void RewardReceived(SolVendar::Rewards::UserReward userReward);
    void ProcessReward(const SolVendar::Rewards::Reward& reward);
    void SuccessfulPurchase(const StoreProduct& storeProduct, const std::vector<SolVendar::Rewards::UserReward>& rewards);
    void FailedPurchase(const StoreProduct& storeProduct, const std::string& failureReason);

    const std::vector<SolVendar::Rewards::Reward>& GrantedSinceLastSuccess() const noexcept { return m_granted; }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SolVendar::Rewards::RewardsManager& Rewards() const;
    void SaveProfile(bool wait);
    void GrantCoins(std::int64_t quantity);
    void GrantBooster(const std::string& type, std::int64_t quantity);
    void GrantNoAds();
    void GrantInfiniteLives(std::int64_t milliseconds);

    std::vector<SolVendar::Rewards::Reward> m_granted;
    Engine::Connection m_rewardReceived;
    Engine::Connection m_succeeded;
    Engine::Connection m_failed;
};

} // namespace Client::Runtime
