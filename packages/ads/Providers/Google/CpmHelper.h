#pragma once

#include <optional>

#include "packages/ads/Config/AdsConfig.h"

namespace SolVendar::Ads {

// The post-bid floor arithmetic: a clamped range multiplier moved by fills and no-fills, or a
// waterfall of floors walked down by no-fills.
struct CpmHelper final {
    // Initial + Step × steps, clamped to [Min, Max]; 1 for a range whose Min exceeds Max.
    static float CalculateCpmRangeMultiplier(int steps, const PostBidCpmRange& range);
    // current + delta unless the multiplier stays (approximately) where it is.
    static int UpdateCpmRangeAdjustment(int current, int delta, const std::optional<PostBidCpmRange>& range);
    static float CalculateRangeCpm(float cpm, int steps, const PostBidCpmRange& range);
    // The floor of the sorted waterfall (highest first) at line, clamped to the last line;
    // nullopt when no line gives a floor.
    static std::optional<float> CalculateWaterfallCpm(float cpm, int line, const PostBidCpmWaterfall& waterfall);
    static bool IsValid(const PostBidCpmRange& range) { return range.Min <= range.Max; }
    CpmHelper() = delete;
};

} // namespace SolVendar::Ads
