#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"

namespace Client::Runtime {

// The game's answers to the live-operations client.
// - HasCachedRewardedVideo: the ad manager's rewarded-video readiness.
// - MakePurchase: buys the item's product through the in-app store; the task completes with
//   true on the store's purchase-succeeded event for that product, false on purchase-failed.
// - GetStoreProductMetadata: the price text of ProductMetadataExtensions
//   (GetLocalizedPriceWithIsoCode: "$1.99", "CHF 4.99"), the Decimal price and the currency's
//   sign (GetLocalizedIsoCode: "$", "CHF");
//   a product the store does not know logs the warning "GetStoreProductMetadata : IAP not
//   initialized for product <id>", any error is logged; both give the empty value.
// - GetTranslation: the game has no translation tables; the key itself, with one warning
//   per key.
// The store is held weakly: the client owns its delegate and the store owns the client, so a
// strong hold would make a cycle. A store that is gone fails purchases and metadata (logged).
class ZorvikLiveOpsProcessDelegate final : public SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate {
public:
    // Where the rewarded-video readiness comes from (the platform's ad manager unless given).
    using RewardedVideoReady = std::function<bool()>;

    explicit ZorvikLiveOpsProcessDelegate(std::shared_ptr<LiveOpsInApps> inApps, RewardedVideoReady rewardedVideoReady = {});

    bool HasCachedRewardedVideo() override;
    Engine::Task<bool> MakePurchase(const SolVendar::LiveOpsSdk::ShopItem& item) override;
    SolVendar::LiveOpsSdk::LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string& storeProductId) override;
    std::string GetTranslation(const std::string& key) override;

private:
    std::shared_ptr<LiveOpsInApps> Store() const;

    std::weak_ptr<LiveOpsInApps> m_inApps;
    RewardedVideoReady m_rewardedVideoReady;
    std::set<std::string> m_untranslatedKeys;
};

} // namespace Client::Runtime
