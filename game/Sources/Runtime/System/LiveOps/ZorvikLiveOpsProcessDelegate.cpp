/*
 * Answers the live-operations client's questions about ads, purchases, prices and texts by asking
 * the in-app store and the ad manager. MakePurchase turns the store's two purchase events into one
 * task: it subscribes first, then starts the purchase, and the first matching event completes the
 * task. Metadata and translation requests are answered at once. The store is reached through a
 * weak pointer that each call locks anew.
 */
#include "game/Sources/Runtime/System/LiveOps/ZorvikLiveOpsProcessDelegate.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "game/Sources/Runtime/System/LiveOps/ProductMetadataExtensions.h"
#include "game/Sources/Runtime/System/LiveOps/ShopItemExtensions.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

using SolVendar::LiveOpsSdk::LiveOpsStoreProductMetadata;
using SolVendar::LiveOpsSdk::ShopItem;

ZorvikLiveOpsProcessDelegate::ZorvikLiveOpsProcessDelegate(std::shared_ptr<LiveOpsInApps> inApps, RewardedVideoReady rewardedVideoReady)
    : m_inApps(inApps), m_rewardedVideoReady(std::move(rewardedVideoReady)) {
    // Checked here because a null store would later look the same as one that has been destroyed.
    if (!inApps) throw Engine::ArgumentNullError("ZorvikLiveOpsProcessDelegate needs the in-app store.");
    // Filled in once so that HasCachedRewardedVideo can call it without a test; the ad manager
    // itself is asked anew on each call.
    if (!m_rewardedVideoReady) m_rewardedVideoReady = [] { return SolVendar::SDK::Ads().HasCachedRewardedVideo(); };
}

// The returned pointer keeps the store alive while the caller uses it.
std::shared_ptr<LiveOpsInApps> ZorvikLiveOpsProcessDelegate::Store() const {
    auto store = m_inApps.lock();
    if (!store) throw Engine::InvalidOperationError("The in-app store of the live-operations delegate is gone.");
    return store;
}

bool ZorvikLiveOpsProcessDelegate::HasCachedRewardedVideo() { return m_rewardedVideoReady(); }

Engine::Task<bool> ZorvikLiveOpsProcessDelegate::MakePurchase(const ShopItem& item) {
    // The first store event for this product ends the purchase and drops both subscriptions;
    // until then the store's handlers keep it.
    struct Pending {
        Engine::TaskCompletionSource<bool> done;
        Engine::Connection succeeded;
        Engine::Connection failed;
        void End(bool bought) {
            // Both subscriptions go before the result is set, so code that continues on the task
            // and buys the same product again meets no leftover handler.
            succeeded.Disconnect();
            failed.Disconnect();
            done.TrySetResult(bought);
        }
    };
    // Locked directly instead of through Store(), because a missing store is to be reported
    // through the task and not thrown at the caller.
    const std::shared_ptr<LiveOpsInApps> store = m_inApps.lock();
    if (!store) {
        Engine::TaskCompletionSource<bool> failed;
        failed.SetException(std::make_exception_ptr(Engine::InvalidOperationError("The in-app store of the live-operations delegate is gone.")));
        return failed.Task();
    }
    auto pending = std::make_shared<Pending>();
    const Product product = ShopItemExtensions::ToProduct(item);
    const std::string storeId = product.StoreId;
    // Subscribed before the purchase starts, so an outcome raised during the MakePurchase call is
    // not missed. Events for other store ids are ignored.
    pending->succeeded = store->SuccessfulPurchase.Connect([pending, storeId](const StoreProduct& bought, const auto&) {
        if (bought.Id == storeId) pending->End(true);
    });
    pending->failed = store->FailedPurchase.Connect([pending, storeId](const StoreProduct& failed, const std::string& reason) {
        if (failed.Id != storeId) return;
        Engine::Log::Warning("The purchase of {} failed: {}", storeId, reason);
        pending->End(false);
    });
    Engine::Task<bool> result = pending->done.Task();
    try {
        // Without a fetched shop the purchase goes ahead with an empty config reference.
        const auto& shop = store->ShopResult().Shop;
        store->MakePurchase(product, storeId, item.IntentJWT, shop ? shop->ConfigRef : std::string());
    } catch (...) {
        // If starting the purchase throws, no event may follow; the handlers would then keep
        // Pending alive and the task open, so both are ended here.
        pending->succeeded.Disconnect();
        pending->failed.Disconnect();
        pending->done.TrySetException(std::current_exception());
    }
    return result;
}

LiveOpsStoreProductMetadata ZorvikLiveOpsProcessDelegate::GetStoreProductMetadata(const std::string& storeProductId) {
    try {
        Product product;
        product.StoreId = storeProductId;
        // Store() is called inside the try block, so a store that is gone also ends in the log and
        // an empty value.
        const auto metadata = Store()->GetProductMetadata(product);
        if (!metadata) {
            Engine::Log::Warning("GetStoreProductMetadata : IAP not initialized for product {}", storeProductId);
            return {};
        }
        LiveOpsStoreProductMetadata result;
        result.LocalizedPriceString = ProductMetadataExtensions::GetLocalizedPriceWithIsoCode(*metadata);
        result.LocalizedPrice = metadata->LocalizedPrice;
        result.IsoCurrencyCode = ProductMetadataExtensions::GetLocalizedIsoCode(*metadata);
        return result;
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "GetStoreProductMetadata");
        return {};
    }
}

std::string ZorvikLiveOpsProcessDelegate::GetTranslation(const std::string& key) {
    // insert reports true only the first time a key is added, which limits the warning to one per
    // key for this delegate's lifetime.
    if (m_untranslatedKeys.insert(key).second) Engine::Log::Warning("No translation for \"{}\": the key is shown.", key);
    return key;
}

} // namespace Client::Runtime
