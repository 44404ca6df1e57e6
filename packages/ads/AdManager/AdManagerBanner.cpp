/*
 * Turns banner wishes into provider calls and banner events into reports. A wish made before
 * initialisation is kept in bannerShouldBeShown, its position in the controller; afterwards the
 * provider is called directly. The CPM floor stored by a show is used again when a loaded banner
 * is reported.
 */
#include "packages/ads/AdManager/AdManager.h"
#include "packages/ads/Analytics/AnalyticEvents.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/BannerController.h"
#include "packages/platform/Logging/Logger.h"

// The banner half of the ad manager.
namespace SolVendar::Ads {

void AdManager::ShowBanner(BannerPosition position) {
    bannerShouldBeShown = true;
    // The position is stored before the readiness check, so an early wish does not lose it.
    if (BannerController) BannerController->SetBannerPosition(position);
    if (!m_initialized) return;
    // A disabled controller stops the provider call, but the wish stays true.
    if (BannerController && !BannerController->BannerEnabled()) {
        Logger::Log("[SVDSDK][Ads] Banners are disabled by controller");
        return;
    }
    BannerCpmFloor = Config().BannerCpmFloor;
    adProvider->ShowBanner(BannerController ? BannerController->BannerPosition() : position, BannerCpmFloor);
}

void AdManager::ShowBanner() { ShowBanner(BannerController ? BannerController->BannerPosition() : BannerPosition::Bottom); }

void AdManager::HideBanner() {
    bannerShouldBeShown = false;
    if (m_initialized) adProvider->HideBanner();
}

BannerType AdManager::GetBannerType() const { return adProvider ? adProvider->GetBannerType() : BannerType::Banner; }

void AdManager::AdProvider_BannerAdClicked(const AdInfo& adInfo) {
    auto payload = Analytics::MakePayload();
    SetAdInfoAnalyticsPayload(*payload, adInfo);
    LogEvent(AnalyticEvents::AdClickBanner, payload);
}

void AdManager::AdProvider_BannerAdLoaded(const AdInfo& adInfo) { ReportBannerImpression(adInfo, BannerCpmFloor); }

} // namespace SolVendar::Ads
