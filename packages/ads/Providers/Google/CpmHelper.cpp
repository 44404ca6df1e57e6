/*
 * Turns a base CPM into a post-bid floor, by a clamped multiplier or by a sorted list of lines.
 * Nothing is stored here: the caller keeps the step count and the line index and passes them in.
 */
#include "packages/ads/Providers/Google/CpmHelper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace SolVendar::Ads {

namespace {

bool ApproximatelyEqual(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tiny absolute bound makes two zeros count as equal, which a purely relative bound would
    // not.
    return std::fabs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

} // namespace

float CpmHelper::CalculateCpmRangeMultiplier(int steps, const PostBidCpmRange& range) {
    // std::clamp is undefined when Min exceeds Max.
    if (!IsValid(range)) return 1.0f;
    const float multiplier = range.Initial + range.Step * static_cast<float>(steps);
    return std::clamp(multiplier, range.Min, range.Max);
}

int CpmHelper::UpdateCpmRangeAdjustment(int current, int delta, const std::optional<PostBidCpmRange>& range) {
    if (!range) return current;
    const float m0 = CalculateCpmRangeMultiplier(current, *range);
    const float m1 = CalculateCpmRangeMultiplier(current + delta, *range);
    // Keeps steps from piling up behind the clamp. With Initial 1, Step 0.25 and Max 1.5, a fill
    // at step 2 stays at 2, so the next no-fill lowers the multiplier to 1.25 at once.
    return ApproximatelyEqual(m0, m1) ? current : current + delta;
}

float CpmHelper::CalculateRangeCpm(float cpm, int steps, const PostBidCpmRange& range) {
    return cpm * CalculateCpmRangeMultiplier(steps, range);
}

std::optional<float> CpmHelper::CalculateWaterfallCpm(float cpm, int line, const PostBidCpmWaterfall& waterfall) {
    std::vector<float> floors;
    if (waterfall.Lines) {
        for (const WaterfallLine& entry : *waterfall.Lines) {
            if (entry.Type == "fixed") floors.push_back(entry.Value);
            else if (entry.Type == "multiplier") floors.push_back(entry.Value * cpm);
        }
    }
    if (floors.empty()) return std::nullopt;
    std::sort(floors.begin(), floors.end(), std::greater<>());
    const int last = static_cast<int>(floors.size()) - 1;
    return floors[static_cast<std::size_t>(std::clamp(line, 0, last))];
}

} // namespace SolVendar::Ads
