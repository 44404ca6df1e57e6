#pragma once

#include <chrono>

namespace Engine {

class DateTime;

// The injectable source of time. Calendar features read UtcNow or Now; waits,
// time-outs and the frame loop read Monotonic, which never jumps.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime Now() const = 0; // local time
    virtual std::chrono::nanoseconds Monotonic() const = 0;
};

} // namespace Engine
