#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

// Clock and date-time properties. Each accessor returns a new property at every
// call; every read computes its value anew from the process clock
// (::Engine::Clock::Get(), a fake clock in tests). One function per accessor is made
// at first use and shared by all its properties.
namespace BehaviorTree::BT::DateTimeBT {

namespace Detail {
inline ReadOnlyPropertyPtr<::Engine::DateTime> Over(const std::function<::Engine::DateTime()>& shared) {
    return std::make_shared<FuncStateProperty<::Engine::DateTime>>(shared);
}
} // namespace Detail

// The current time in UTC.
inline ReadOnlyPropertyPtr<::Engine::DateTime> UtcNow() {
    static const std::function<::Engine::DateTime()> read = [] { return ::Engine::DateTime::UtcNow(); };
    return Detail::Over(read);
}

// The current local time.
inline ReadOnlyPropertyPtr<::Engine::DateTime> Now() {
    static const std::function<::Engine::DateTime()> read = [] { return ::Engine::DateTime::Now(); };
    return Detail::Over(read);
}

// The current local date at midnight.
inline ReadOnlyPropertyPtr<::Engine::DateTime> Today() {
    static const std::function<::Engine::DateTime()> read = [] { return ::Engine::DateTime::Today(); };
    return Detail::Over(read);
}

// Midnight of 1 January of year 1.
inline ReadOnlyPropertyPtr<::Engine::DateTime> MinValue() {
    static const std::function<::Engine::DateTime()> read = [] { return ::Engine::DateTime::MinValue(); };
    return Detail::Over(read);
}

// The last tick of 31 December 9999.
inline ReadOnlyPropertyPtr<::Engine::DateTime> MaxValue() {
    static const std::function<::Engine::DateTime()> read = [] { return ::Engine::DateTime::MaxValue(); };
    return Detail::Over(read);
}

// left - right at every read; each a date-time fixed when built or a property read
// at every read (left first). A null property raises NullReferenceError at the read.
inline ReadOnlyPropertyPtr<::Engine::TimeSpan> Subtract(Arg<::Engine::DateTime> left, Arg<::Engine::DateTime> right) {
    return std::make_shared<FuncStateProperty<::Engine::TimeSpan>>([left = std::move(left), right = std::move(right)] {
        const ::Engine::DateTime l = left.Get();
        return l - right.Get();
    });
}

} // namespace BehaviorTree::BT::DateTimeBT
