#pragma once

#include "packages/ads/Config/AdsConfigManager.h"
#include "packages/ads/Providers/BannerPosition.h"

namespace SolVendar::Ads {

class IBannerController {
public:
    virtual ~IBannerController() = default;
    virtual bool BannerEnabled() const = 0;
    virtual Ads::BannerPosition BannerPosition() const = 0;
    virtual void SetBannerPosition(Ads::BannerPosition position) = 0;
};

// Banners as configured: without a configuration they are on at the stored position (Bottom
// until written); with one, "enable_banners" and "banner_position" decide (a configured
// position wins over a written one; the landscape fields are not consulted).
class DefaultBannerController final : public IBannerController {
public:
    // None: no configuration.
    explicit DefaultBannerController(const AdsConfigManager* adsConfigManager) : m_configManager(adsConfigManager) {}
    bool BannerEnabled() const override { return !m_configManager || m_configManager->Config().EnableBanners; }
    Ads::BannerPosition BannerPosition() const override {
        return m_configManager ? m_configManager->Config().BannerPosition : m_position;
    }
    void SetBannerPosition(Ads::BannerPosition position) override { m_position = position; }

private:
    const AdsConfigManager* m_configManager;
    Ads::BannerPosition m_position = Ads::BannerPosition::Bottom;
};

} // namespace SolVendar::Ads
