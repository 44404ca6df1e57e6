/*
 * Type keys by which an event's reader is chosen; other keys are ignored.
 */
#pragma once

namespace Client::Runtime::LiveOpsEventType {

inline constexpr const char* StreakEventType = "streak_event_type";
inline constexpr const char* RaceEventType = "race_stages";

} // namespace Client::Runtime::LiveOpsEventType
