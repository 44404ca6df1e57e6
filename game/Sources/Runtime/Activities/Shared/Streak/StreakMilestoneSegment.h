#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/Streak.h"

namespace Client::Runtime {

// Where a streak's progress stands between two milestones of its configuration (the keys of
// WinStreak, in order): the next milestone is the first above the progress, or the last one
// once the progress reaches it; the previous one is the key before it (0 before the first).
// Inside = progress - previous, Length = next - previous, Index the next one's position.
// Without milestones Inside is the whole progress and Length 0; without a streak id all is 0.
struct StreakMilestoneSegment {
    int Inside = 0;
    int Length = 0;
    int Index = 0;
    int Count = 0;         // the milestones
    int LastMilestone = 0; // 0 without milestones

    static StreakMilestoneSegment Of(const Streak* streak, const StreakConfiguration* configuration);
    // The provider's active configuration for a streak with an id; none without one, or when
    // the provider throws (logged as "<who>: no streak configuration: <message>").
    static std::shared_ptr<const StreakConfiguration> ActiveConfiguration(const Streak* streak, StreaksConfigurationProvider* provider,
                                                                          const char* who);
};

} // namespace Client::Runtime
