#pragma once

#include "engine/Core/Enum.h"
#include "engine/Json/JsonEnum.h"

namespace SolVendar::Ads {

// Where a banner sits; None is unset (the mediation provider then places it at the bottom).
HEX_ENUM(BannerPosition, int, (None, 0), (Top, 1), (Bottom, 2));
HEX_JSON_ENUM(BannerPosition, (None, "none"), (Top, "top"), (Bottom, "bottom"));

// Phone-sized or tablet-sized banner.
HEX_ENUM(BannerType, int, (Banner, 1), (BigBanner, 2));

} // namespace SolVendar::Ads
