#pragma once

#include <memory>
#include <string>

#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"

namespace SolVendar::LiveOpsSdk {

// The delegate the processors hand every creative: each call goes to the target of the
// moment, so a delegate the game sets after Init reaches creatives already made. While none
// is set each call logs an error and answers no cached video, a purchase that did not
// complete, the empty metadata and the key itself.
class ForwardingProcessDelegate final : public ILiveOpsProcessDelegate {
public:
    explicit ForwardingProcessDelegate(std::shared_ptr<ILiveOpsLogger> logger);

    void SetTarget(std::shared_ptr<ILiveOpsProcessDelegate> target) { m_target = std::move(target); }
    const std::shared_ptr<ILiveOpsProcessDelegate>& Target() const noexcept { return m_target; }

    bool HasCachedRewardedVideo() override;
    Engine::Task<bool> MakePurchase(const ShopItem& item) override;
    LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string& storeProductId) override;
    std::string GetTranslation(const std::string& key) override;

private:
    void LogMissing(const std::string& call) const;

    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::shared_ptr<ILiveOpsProcessDelegate> m_target;
};

} // namespace SolVendar::LiveOpsSdk
