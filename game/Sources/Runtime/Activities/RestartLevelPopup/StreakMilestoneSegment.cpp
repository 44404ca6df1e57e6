/*
 * Finds the stretch between two win milestones that a streak's progress falls in.
 * ActiveConfiguration fetches the configuration, or null when there is none to use, and Of accepts
 * that null as an empty milestone list.
 */
#include "game/Sources/Runtime/Activities/Shared/Streak/StreakMilestoneSegment.h"

#include <exception>
#include <vector>

#include "engine/Core/Log.h"

namespace Client::Runtime {

StreakMilestoneSegment StreakMilestoneSegment::Of(const Streak* streak, const StreakConfiguration* configuration) {
    StreakMilestoneSegment segment;
    if (!streak || !streak->Id()) return segment;
    const int progress = streak->Progress();
    std::vector<int> milestones;
    // The search below needs ascending milestones, so it relies on the order in which WinStreak
    // iterates.
    if (configuration)
        for (const auto& [wins, rewards] : configuration->WinStreak) milestones.push_back(wins);
    segment.Count = static_cast<int>(milestones.size());
    if (milestones.empty()) {
        segment.Inside = progress;
        return segment;
    }
    segment.LastMilestone = milestones.back();
    // Starting at the last stretch covers progress at or past the end: with milestones 3, 5, 10
    // and progress 12, Inside is 7 and Length 5.
    std::size_t next = milestones.size() - 1;
    if (progress < milestones.back())
        for (std::size_t i = 0; i < milestones.size(); ++i)
            if (milestones[i] > progress) {
                next = i;
                break;
            }
    // A reached milestone opens the next stretch: with 3, 5, 10 and progress 3, next is 1,
    // previous 3, Inside 0 and Length 2.
    const int previous = next == 0 ? 0 : milestones[next - 1];
    segment.Index = static_cast<int>(next);
    segment.Inside = progress - previous;
    segment.Length = milestones[next] - previous;
    return segment;
}

std::shared_ptr<const StreakConfiguration> StreakMilestoneSegment::ActiveConfiguration(const Streak* streak,
                                                                                    StreaksConfigurationProvider* provider,
                                                                                    const char* who) {
    if (!streak || !streak->Id() || !provider) return nullptr;
    try {
        return provider->ActiveConfiguration();
    } catch (const std::exception& e) {
        Engine::Log::Error("{}: no streak configuration: {}", who, e.what());
        return nullptr;
    }
}

} // namespace Client::Runtime
