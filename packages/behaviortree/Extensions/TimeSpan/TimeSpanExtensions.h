#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Time/TimeSpan.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Totals of a time span as double properties: the tick count converted to double
// times the nearest double to 1/ticks-per-unit, recomputed at every read. The span
// is fixed when built or a property read at every read (NullReferenceError when null).
namespace BehaviorTree::TimeSpanExtensions {

namespace Detail {
inline ReadOnlyPropertyPtr<double> Total(Arg<::Engine::TimeSpan> timeSpan, double (::Engine::TimeSpan::*total)() const noexcept) {
    return std::make_shared<FuncStateProperty<double>>([timeSpan = std::move(timeSpan), total] { return (timeSpan.Get().*total)(); });
}
} // namespace Detail

inline ReadOnlyPropertyPtr<double> TotalDaysAsProperty(Arg<::Engine::TimeSpan> timeSpan) {
    return Detail::Total(std::move(timeSpan), &::Engine::TimeSpan::TotalDays);
}
inline ReadOnlyPropertyPtr<double> TotalHoursAsProperty(Arg<::Engine::TimeSpan> timeSpan) {
    return Detail::Total(std::move(timeSpan), &::Engine::TimeSpan::TotalHours);
}
inline ReadOnlyPropertyPtr<double> TotalMinutesAsProperty(Arg<::Engine::TimeSpan> timeSpan) {
    return Detail::Total(std::move(timeSpan), &::Engine::TimeSpan::TotalMinutes);
}
inline ReadOnlyPropertyPtr<double> TotalSecondsAsProperty(Arg<::Engine::TimeSpan> timeSpan) {
    return Detail::Total(std::move(timeSpan), &::Engine::TimeSpan::TotalSeconds);
}
// Limited to ±922337203685477, the whole milliseconds a tick count can hold.
inline ReadOnlyPropertyPtr<double> TotalMillisecondsAsProperty(Arg<::Engine::TimeSpan> timeSpan) {
    return Detail::Total(std::move(timeSpan), &::Engine::TimeSpan::TotalMilliseconds);
}

// The whole days of the span (truncated toward zero), as double.
inline ReadOnlyPropertyPtr<double> DaysAsProperty(ReadOnlyPropertyPtr<::Engine::TimeSpan> timeSpan) {
    return std::make_shared<FuncStateProperty<double>>([timeSpan = std::move(timeSpan)] {
        return static_cast<double>(::Engine::Deref(timeSpan, "Time span property").Value().Days());
    });
}

} // namespace BehaviorTree::TimeSpanExtensions
