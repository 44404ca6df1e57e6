#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"

namespace SolVendar::LiveOpsSdk::Testing {

// A process delegate run by the test: metadata per store product, rewarded-video readiness,
// translations, and purchases that stay pending until the test completes them.
class ScriptedProcessDelegate final : public ILiveOpsProcessDelegate {
public:
    bool HasCachedRewardedVideo() override { return rewardedVideoReady; }
    Engine::Task<bool> MakePurchase(const ShopItem& item) override {
        purchases.push_back(item.ProductId);
        pending.emplace_back();
        return pending.back().Task();
    }
    LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string& storeProductId) override {
        const auto found = metadata.find(storeProductId);
        return found == metadata.end() ? LiveOpsStoreProductMetadata{} : found->second;
    }
    std::string GetTranslation(const std::string& key) override {
        const auto found = translations.find(key);
        if (found == translations.end()) throw std::runtime_error("no translation for " + key);
        return found->second;
    }
    // Ends the oldest pending purchase.
    void CompletePurchase(bool bought) {
        pending.front().SetResult(bought);
        pending.erase(pending.begin());
    }

    bool rewardedVideoReady = false;
    std::map<std::string, LiveOpsStoreProductMetadata> metadata;
    std::map<std::string, std::string> translations;
    std::vector<std::string> purchases;
    std::vector<Engine::TaskCompletionSource<bool>> pending;
};

} // namespace SolVendar::LiveOpsSdk::Testing
