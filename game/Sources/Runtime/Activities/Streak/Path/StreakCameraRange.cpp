/*
 * Turns the heights of the path's points into the limits for the camera container, and a progress
 * into a camera height. Both scans feed the lowest and highest height they find to Between, and
 * Clamp then applies the resulting range.
 */
#include "game/Sources/Runtime/Activities/Streak/Path/StreakCameraRange.h"

#include <algorithm>
#include <limits>

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakConst.h"

namespace Client::Runtime {

StreakCameraRange StreakCameraRange::Of(const StreakPointsState& points) {
    // Starting from opposite infinities lets the first point set both bounds; with no point they
    // stay crossed, which Between detects.
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();
    const int count = points.Count()->Value();
    for (int i = 0; i < count; ++i) {
        const Engine::Ref<StreakPointView> point = points[i];
        // Empty entries are skipped and do not affect the range.
        if (!point) continue;
        const float y = point->GetTransform().Position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    return Between(lowest, highest);
}

StreakCameraRange StreakCameraRange::OfChildren(const Engine::Transform& pointsParent) {
    float lowest = std::numeric_limits<float>::infinity();
    float highest = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < pointsParent.ChildCount(); ++i) {
        const float y = pointsParent.GetChild(i).Position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    return Between(lowest, highest);
}

StreakCameraRange StreakCameraRange::Between(float lowest, float highest) {
    if (lowest > highest) return {};
    // Points from 0 to 20 give 6.8 to 20; points from 0 to 5 give the crossed pair 6.8 and 5.
    return {lowest + StreakConst::CameraBottomOffsetY, highest - StreakConst::CameraTopOffsetY};
}

float StreakCameraRange::Clamp(float y) const {
    // std::clamp is undefined when its low bound exceeds its high one, so a crossed range answers
    // lowY first.
    if (lowY > highY) return lowY;
    return std::clamp(y, lowY, highY);
}

float StreakCameraRange::HeightOfProgress(float firstY, int progress, const std::vector<int>& targets) {
    // A target equal to progress is not counted: firstY 0, progress 5 and targets 3, 5, 10 give 2
    // + 8.5 + 0.45 = 10.95.
    const auto below = std::count_if(targets.begin(), targets.end(), [progress](int target) { return target < progress; });
    return firstY + StreakConst::FirstPointXOffset + StreakConst::StreakPointOffset * static_cast<float>(progress) +
           StreakConst::StreakPointExtraOffset * static_cast<float>(below);
}

} // namespace Client::Runtime
