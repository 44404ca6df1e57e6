/*
 * Answers whether an interstitial may appear at a placement, through an interface whose default
 * implementation passes the question on to the ads configuration manager.
 */
#pragma once

#include <optional>
#include <string>

#include "packages/ads/Config/AdsConfigManager.h"
#include "packages/ads/Providers/AdInfo.h"

namespace SolVendar::Ads {

// Whether an interstitial may be shown at a placement now.
class IInterstitialController {
public:
    virtual ~IInterstitialController() = default;
    virtual bool ShouldShowForPlacement(const std::string& placement) = 0;
    // Drops the ad info unless overridden, so an implementation without rules about the ad itself
    // needs just the one-argument form.
    virtual bool ShouldShowForPlacement(const std::string& placement, const std::optional<AdInfo>&) {
        return ShouldShowForPlacement(placement);
    }
};

// The placement rules of the configuration manager.
class DefaultInterstitialController final : public IInterstitialController {
public:
    explicit DefaultInterstitialController(AdsConfigManager& adsConfigManager) : m_configManager(adsConfigManager) {}
    // Asks the same rules as the overload below, but with no ad known.
    bool ShouldShowForPlacement(const std::string& placement) override {
        return m_configManager.CheckIfInterstitialAvailableForPlacement(placement, std::nullopt);
    }
    bool ShouldShowForPlacement(const std::string& placement, const std::optional<AdInfo>& adInfo) override {
        return m_configManager.CheckIfInterstitialAvailableForPlacement(placement, adInfo);
    }

private:
    // Not owned: the configuration manager must outlive this controller.
    AdsConfigManager& m_configManager;
};

} // namespace SolVendar::Ads
