#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Time/DateTime.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Derived date-time properties, recomputed at every read.
namespace Client::Runtime::DateTimeExtension {

using BehaviorTree::ReadOnlyPropertyPtr;

// The minute (0..59) of the value.
inline ReadOnlyPropertyPtr<int> Minute(ReadOnlyPropertyPtr<Engine::DateTime> dt) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>(
        [dt = std::move(dt)] { return Engine::Deref(dt, "Date-time property").Value().Minute(); });
}

// The value at midnight of its day, same kind.
inline ReadOnlyPropertyPtr<Engine::DateTime> Date(ReadOnlyPropertyPtr<Engine::DateTime> dt) {
    return std::make_shared<BehaviorTree::FuncStateProperty<Engine::DateTime>>(
        [dt = std::move(dt)] { return Engine::Deref(dt, "Date-time property").Value().Date(); });
}

// The number of days in the value's month; `dt` is read once for the year and
// once for the month.
inline ReadOnlyPropertyPtr<int> DaysInMoth(ReadOnlyPropertyPtr<Engine::DateTime> dt) {
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>([dt = std::move(dt)] {
        const auto& source = Engine::Deref(dt, "Date-time property");
        const int year = source.Value().Year();
        const int month = source.Value().Month();
        return Engine::DateTime::DaysInMonth(year, month);
    });
}

} // namespace Client::Runtime::DateTimeExtension
