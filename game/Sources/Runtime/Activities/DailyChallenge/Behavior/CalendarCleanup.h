#pragma once

#include "engine/Time/DateTime.h"

namespace Client::Runtime {

class DailyChallengeData;

namespace CalendarCleanup {

// Drops the stale entries of the day-status map when the window opens, visiting them from
// the last to the first. With months = (now's year - d's year) * 12 + now's month - d's month:
// - months >= 4: removed;
// - else an Unlocked day is removed when it has no unlock time or was unlocked on another
//   date than now's;
// - else kept.
// A removal takes the day's status and unlock time (RemoveProgression); saved-level files stay.
void RemoveStaleDays(DailyChallengeData& data, const Engine::DateTime& now);

} // namespace CalendarCleanup

} // namespace Client::Runtime
