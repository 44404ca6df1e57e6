#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeMilestone.h"

namespace Client::Runtime {
class DailyChallengeConfiguration;
class DailyChallengeData;
} // namespace Client::Runtime

// The milestone track's arithmetic, shared by the progress tree, the slider fill and the claim.
// Milestone i's segment runs from the previous milestone's Target (0 for the first) to its own.
namespace Client::Runtime::DailyChallengeTrack {

using Milestones = std::vector<DailyChallengeMilestone>;

// The track's milestones; empty when the record has none.
const Milestones& Of(const DailyChallengeData& data);
int SegmentStart(const Milestones& track, int index);
int SegmentLength(const Milestones& track, int index);
// How full slider `index` is at `progress` days: (progress - start) / length, 1 from the
// segment's end on; a segment of length 0 or less counts as full.
float Fill(const Milestones& track, int index, int progress);
// The days of now's local month and year whose status is Completed.
int CompletedDaysOfMonth(const DailyChallengeData& data, const Engine::DateTime& now);
// The month configuration's Id; "" (logged) when there is no month.
std::string MonthId(const std::shared_ptr<IConfigurationProvider<DailyChallengeConfiguration>>& provider);

} // namespace Client::Runtime::DailyChallengeTrack
