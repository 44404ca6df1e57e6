#pragma once

#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/Streak.h"

// The lobby button's bar: the segment of the milestone path it shows and the fill it draws.
namespace Client::Runtime::StreakButtonProgressExtensions {

// The wins between two consecutive milestones (or 0 and the first). While a reached milestone
// waits to be claimed the bar stays full at the highest such milestone (StreakProgress); else
// it shows the segment after the highest milestone reached, and the last one once the last
// milestone is reached and claimed.
struct Segment {
    int Start = 0;
    int LevelCount = 1;
    int StreakProgress = 0;
    bool Unclaimed = false; // a reached milestone waits to be claimed
};

// Without milestones: start 0, one win long, the plain progress.
Segment SegmentOf(const Streak& streak, const StreakConfiguration& configuration);

// The fill drawn for `currentProgress` wins of a segment `levelCount` long, in single precision:
// a little progress shows at least a tenth of the bar, an almost full segment at most 0.875,
// 0 and 1 as they are. A segment of no wins shows 0.
float AdjustProgressValue(float currentProgress, int levelCount);

} // namespace Client::Runtime::StreakButtonProgressExtensions
