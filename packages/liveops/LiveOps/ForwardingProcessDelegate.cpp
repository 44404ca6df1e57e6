/*
 * Passes each call to the current target, or logs an error and returns a neutral answer when there
 * is none. The target is looked up anew on each call, so a change takes effect from the next one.
 */
#include "packages/liveops/LiveOps/ForwardingProcessDelegate.h"

#include <utility>

#include "engine/Core/Errors.h"

namespace SolVendar::LiveOpsSdk {

namespace {

// A coroutine, because callers await the purchase even when no target exists.
Engine::Task<bool> NotPurchased() { co_return false; }

} // namespace

ForwardingProcessDelegate::ForwardingProcessDelegate(std::shared_ptr<ILiveOpsLogger> logger) : m_logger(std::move(logger)) {
    if (!m_logger) throw Engine::ArgumentNullError("The forwarding process delegate needs a logger.");
}

void ForwardingProcessDelegate::LogMissing(const std::string& call) const {
    // Goes through LogError, which writes even while the logger is disabled.
    m_logger->LogError("[SVDLiveOps] No process delegate is set yet: " + call + " gets the empty answer.");
}

bool ForwardingProcessDelegate::HasCachedRewardedVideo() {
    // The local copy keeps the target alive during the call, even if SetTarget replaces it
    // meanwhile.
    if (const auto target = m_target) return target->HasCachedRewardedVideo();
    LogMissing("HasCachedRewardedVideo");
    return false;
}

Engine::Task<bool> ForwardingProcessDelegate::MakePurchase(const ShopItem& item) {
    if (const auto target = m_target) return target->MakePurchase(item);
    LogMissing("MakePurchase");
    return NotPurchased();
}

LiveOpsStoreProductMetadata ForwardingProcessDelegate::GetStoreProductMetadata(const std::string& storeProductId) {
    if (const auto target = m_target) return target->GetStoreProductMetadata(storeProductId);
    LogMissing("GetStoreProductMetadata(\"" + storeProductId + "\")");
    return {};
}

std::string ForwardingProcessDelegate::GetTranslation(const std::string& key) {
    if (const auto target = m_target) return target->GetTranslation(key);
    LogMissing("GetTranslation(\"" + key + "\")");
    // GetTranslation("title") gives back "title", so a text stays identifiable on screen.
    return key;
}

} // namespace SolVendar::LiveOpsSdk
