#include "packages/behaviortree/Core/Nodes/Tasks/Timers/BaseWait.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Core/Errors.h"
#include "engine/Time/Clock.h"

namespace BehaviorTree {

namespace {
constexpr std::int64_t kNanosPerMilli = 1'000'000;
constexpr std::int64_t kMaxMillis = std::numeric_limits<std::int64_t>::max() / kNanosPerMilli;
} // namespace

void BaseWait::OnStart() {
    const double rounded = std::round(Milliseconds()); // halves away from zero
    const std::int64_t now = ::Engine::Clock::Get().Monotonic().count();
    // NaN fails both comparisons and so is rejected too.
    if (!(rounded > -static_cast<double>(kMaxMillis) && rounded < static_cast<double>(kMaxMillis))) {
        throw ::Engine::ArgumentOutOfRangeError("The wait's deadline is outside the range of the clock.");
    }
    const std::int64_t milliseconds = static_cast<std::int64_t>(rounded);
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    if ((milliseconds > 0 && milliseconds > (highest - now) / kNanosPerMilli) ||
        (milliseconds < 0 && milliseconds < (lowest - now) / kNanosPerMilli)) {
        throw ::Engine::ArgumentOutOfRangeError("The wait's deadline is outside the range of the clock.");
    }
    m_wait = std::chrono::nanoseconds(now + milliseconds * kNanosPerMilli);
}

NodeStatus BaseWait::Execute() {
    return ::Engine::Clock::Get().Monotonic().count() > m_wait.count() ? NodeStatus::Success : NodeStatus::Running;
}

} // namespace BehaviorTree
