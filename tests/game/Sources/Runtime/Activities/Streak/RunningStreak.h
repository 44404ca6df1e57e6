#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime::Testing {

// A streak event of the given milestones (a coin chest each), `seconds` long.
inline StreakConfiguration StreakEvent(std::string id, std::string title, std::initializer_list<int> milestones, int seconds = 86400) {
    StreakConfiguration configuration;
    configuration.Id = std::move(id);
    configuration.ConfigRef = "ref_" + configuration.Id;
    configuration.Title = std::move(title);
    configuration.Duration = seconds;
    for (int target : milestones) configuration.WinStreak.Set(target, RewardsMap{{"coins", target * 10}});
    return configuration;
}

// Installs `configuration` as the player's joined streak holding `wins`, the milestones up to
// `claimedUpTo` claimed: pinned as the provider's snapshot (unless `pinned` is false, as for an
// event whose configuration went missing), the record set, joined and its wins counted.
inline void InstallRunningStreak(PlayerProfile& profile, StreaksConfigurationProvider& provider, const StreakConfiguration& configuration,
                                 int wins, int claimedUpTo = 0, bool pinned = true) {
    provider.ResetCachedStreak();
    provider.DeleteStreakConfiguration();
    if (pinned) provider.SaveStreakConfiguration(configuration);
    OrderedMap<int, bool> rewards;
    for (const auto& [target, reward] : configuration.WinStreak) rewards.Set(target, target <= claimedUpTo);
    Streak& streak = *profile.Streak();
    streak.Set(configuration.Id, std::move(rewards), configuration.Duration, configuration.TimeBased);
    streak.Join();
    streak.SetProgress(wins);
}

} // namespace Client::Runtime::Testing
