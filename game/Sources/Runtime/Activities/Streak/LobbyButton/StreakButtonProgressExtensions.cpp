/*
 * Works out which stretch of the milestone path a progress bar should show, and how full to draw
 * it. SegmentOf reads the streak and the configured targets; AdjustProgressValue bends a raw
 * fraction near both ends. Both keep no state.
 */
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakButtonProgressExtensions.h"

#include <vector>

namespace Client::Runtime::StreakButtonProgressExtensions {

Segment SegmentOf(const Streak& streak, const StreakConfiguration& configuration) {
    Segment segment;
    const int progress = streak.Progress();
    if (streak.Rewards())
        for (const auto& [target, claimed] : *streak.Rewards())
            if (!claimed && target <= progress) segment.Unclaimed = true;
    std::vector<int> targets;
    for (const auto& [target, rewards] : configuration.WinStreak) targets.push_back(target);
    segment.StreakProgress = progress;
    if (targets.empty()) return segment;
    // Index of the last target not above `wins`, or -1 below the first; this relies on targets in
    // ascending order.
    const auto highestAtMost = [&targets](int wins) {
        int index = -1;
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (targets[i] <= wins) index = static_cast<int>(i);
        return index;
    };
    // With targets 3, 7, 12 and progress 8, an unclaimed 7 pulls the progress back to 7 and gives
    // start 3, length 4: a full bar. Once claimed, progress stays 8 and the segment is start 7,
    // length 5.
    if (segment.Unclaimed) {
        const int highest = highestAtMost(progress);
        if (highest >= 0) segment.StreakProgress = targets[static_cast<std::size_t>(highest)];
    }
    const int n = static_cast<int>(targets.size());
    int i = highestAtMost(segment.StreakProgress);
    if (!segment.Unclaimed) ++i;
    // Past the last target the index would run off the list, so the last segment stays.
    if (i >= n) i = n - 1;
    if (i < 0) i = 0;
    const int end = targets[static_cast<std::size_t>(i)];
    segment.Start = i > 0 ? targets[static_cast<std::size_t>(i - 1)] : 0;
    segment.LevelCount = end - segment.Start;
    return segment;
}

float AdjustProgressValue(float currentProgress, int levelCount) {
    if (levelCount <= 0) return 0.0f;
    const float x = currentProgress / static_cast<float>(levelCount);
    // 0.9 becomes 0.825 here, and 0.1 becomes 0.15 below; both curves meet the plain value at 0.75
    // and 0.2, so the bar doesn't jump there.
    if (x > 0.75f && x < 1.0f) return x + (x - 0.75f) * -0.5f;
    if (x > 0.0f && x < 0.2f) return (x + 0.2f) * 0.5f;
    return x;
}

} // namespace Client::Runtime::StreakButtonProgressExtensions
