#pragma once

#include "packages/ads/Units/AdUnit.h"

namespace SolVendar::Ads {

// A rewarded-video slot: its id is always the settings' id.
class RewardedVideoAdUnit final : public AdUnit {
public:
    static const Kind Texts;
    RewardedVideoAdUnit(AdProvider& adProvider, std::string tag, std::shared_ptr<IAdUnitSettings> settings)
        : AdUnit(Texts, adProvider, std::move(tag), std::move(settings)) {
        TakeInitialAdUnitId();
    }
};

} // namespace SolVendar::Ads
