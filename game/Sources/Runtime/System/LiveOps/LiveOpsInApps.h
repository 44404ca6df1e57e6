#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/Task.h"
#include "game/Sources/Runtime/System/LiveOps/Store/IDeviceStore.h"
#include "game/Sources/Runtime/System/LiveOps/Store/Product.h"
#include "packages/liveops/LiveOps/LiveOps.h"
#include "packages/platform/Rewards/RewardModels.h"

namespace Client::Runtime {

// The in-app purchase service: the live-operations catalogue and the device store's payment.
// - FetchCatalog loads the client's catalogue into ShopResult (a fault leaves it unchanged).
// - MakePurchase returns at once. On the store's success each of the product's rewards goes
//   to the rewards sink as a user reward (a fresh id from a stored counter, the store's
//   transaction id and reward metadata), then SuccessfulPurchase is raised with the store id;
//   a failure raises FailedPurchase with the store's reason name. A product without a store
//   id, or a store that is not ready, fails at the next drain.
// Main thread only; every event on it.
class LiveOpsInApps final {
public:
    static constexpr std::string_view LastRewardIdKey = "Store_LastUserRewardId";
    using RewardsSink = std::function<void(const SolVendar::Rewards::UserReward&)>;

    // `rewards` empty: the platform's rewards manager; `settings` null: the runtime's.
    LiveOpsInApps(std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> liveOps, std::shared_ptr<IDeviceStore> store,
                  RewardsSink rewards = {}, Engine::ISettingsStore* settings = nullptr);
    ~LiveOpsInApps();
    LiveOpsInApps(const LiveOpsInApps&) = delete;
    LiveOpsInApps& operator=(const LiveOpsInApps&) = delete;

    Engine::Task<> FetchCatalog();
    const SolVendar::LiveOpsSdk::ShopResult& ShopResult() const noexcept { return m_shopResult; }
    bool IsAvailable() const;
    std::optional<StoreProductMetadata> GetProductMetadata(const Product& product) const;
    void MakePurchase(const Product& product, const std::string& storeProductId, const std::string& intentToken,
                      const std::string& configRef);

    // (the store product with its transaction id, the rewards delivered)
    Engine::Event<const StoreProduct&, const std::vector<SolVendar::Rewards::UserReward>&> SuccessfulPurchase;
    // (the store product, the failure reason's name)
    Engine::Event<const StoreProduct&, const std::string&> FailedPurchase;

private:
    void Complete(const Product& product, const std::string& storeProductId, const StorePaymentOutcome& outcome);
    std::int64_t NextRewardId();
    Engine::ISettingsStore& Settings() const;

    std::shared_ptr<SolVendar::LiveOpsSdk::LiveOps> m_liveOps;
    std::shared_ptr<IDeviceStore> m_store;
    RewardsSink m_rewards;
    Engine::ISettingsStore* m_settings;
    SolVendar::LiveOpsSdk::ShopResult m_shopResult;
    std::shared_ptr<LiveOpsInApps*> m_self;
};

} // namespace Client::Runtime
