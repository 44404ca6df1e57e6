#include "packages/behaviortree/Core/Nodes/Tasks/Timers/BaseWait.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"

namespace BehaviorTree {

namespace {

constexpr std::int64_t kNanosPerMilli = 1'000'000;
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
// Past the longest span the clock's nanoseconds hold, in milliseconds (about 9.22e12).
constexpr double kBeyondMillis = 1e13;

// now + milliseconds, held at the ends of the clock's range instead of wrapping.
std::int64_t SaturatingDeadline(std::int64_t now, double milliseconds) {
    const auto whole = static_cast<std::int64_t>(std::clamp(milliseconds, -kBeyondMillis, kBeyondMillis));
    std::int64_t span = 0;
    if (__builtin_mul_overflow(whole, kNanosPerMilli, &span)) span = whole < 0 ? kLowest : kHighest;
    std::int64_t deadline = 0;
    if (__builtin_add_overflow(now, span, &deadline)) deadline = span < 0 ? kLowest : kHighest;
    return deadline;
}

} // namespace

void BaseWait::OnStart() {
    const double rounded = std::round(Milliseconds()); // halves away from zero
    if (std::isnan(rounded)) throw ::Engine::ArgumentOutOfRangeError("The wait's length in milliseconds is not a number.");
    m_wait = std::chrono::nanoseconds(SaturatingDeadline(::Engine::Clock::Get().Monotonic().count(), rounded));
}

NodeStatus BaseWait::Execute() {
    return ::Engine::Clock::Get().Monotonic().count() > m_wait.count() ? NodeStatus::Success : NodeStatus::Running;
}

} // namespace BehaviorTree
