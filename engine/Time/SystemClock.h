#pragma once

#include <chrono>

#include "engine/Time/DateTime.h"
#include "engine/Time/IClock.h"

namespace Engine {

// The real clocks: wall time from std::chrono::system_clock, local time in the system's
// zone, Monotonic from std::chrono::steady_clock.
class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
    DateTime Now() const override;
    std::chrono::nanoseconds Monotonic() const override;
};

} // namespace Engine
