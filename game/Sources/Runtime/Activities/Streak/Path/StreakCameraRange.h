#pragma once

#include <vector>

#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"

namespace Client::Runtime {

// The heights the streak path's camera container may take: from 6.8 above the lowest point to
// the highest point. A path less than 6.8 high has the single height lowY, so a clamp never
// fails.
struct StreakCameraRange {
    float lowY = 0.0f;
    float highY = 0.0f;

    // The range of the points' current world heights; (0, 0) without points.
    static StreakCameraRange Of(const StreakPointsState& points);
    // The same over the children of the points' parent.
    static StreakCameraRange OfChildren(const Engine::Transform& pointsParent);
    // From the lowest and highest point's heights; (0, 0) when lowest > highest (no point).
    static StreakCameraRange Between(float lowest, float highest);
    float Clamp(float y) const;

    // h(p) = firstY + 2.0 + 1.7·p + 0.45·(milestone targets below p): where the camera stands
    // for a shown progress of p wins.
    static float HeightOfProgress(float firstY, int progress, const std::vector<int>& targets);
};

} // namespace Client::Runtime
