#pragma once

#include "packages/ads/Units/AdUnit.h"

namespace SolVendar::Ads {

// An interstitial slot: its id is the provider's override when that answers non-empty text,
// else the settings' id.
class InterstitialAdUnit final : public AdUnit {
public:
    static const Kind Texts;
    InterstitialAdUnit(AdProvider& adProvider, std::string tag, std::shared_ptr<IAdUnitSettings> settings)
        : AdUnit(Texts, adProvider, std::move(tag), std::move(settings)) {
        TakeInitialAdUnitId();
    }

protected:
    std::string GetAdUnitId() const override;
};

} // namespace SolVendar::Ads
