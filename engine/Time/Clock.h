#pragma once

#include <memory>

#include "engine/Time/DateTime.h"
#include "engine/Time/IClock.h"
#include "engine/Time/SystemClock.h"

namespace Engine {

// The process-wide clock. Get() is the SystemClock until Set() installs another one.
// Reads are lock-free and safe from any thread. A clock replaced while another thread
// still reads it must stay alive until that thread is done: Set returns it for that reason.
class Clock final {
public:
    static const IClock& Get() noexcept;
    // Installs `clock` (null restores the SystemClock); returns the previous clock.
    static std::shared_ptr<IClock> Set(std::shared_ptr<IClock> clock);

    Clock() = delete;
};

// Installs a clock for its lifetime and restores the previous one afterwards.
class ScopedClock final {
public:
    explicit ScopedClock(std::shared_ptr<IClock> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::shared_ptr<IClock> m_clock;
    std::shared_ptr<IClock> m_previous;
};

} // namespace Engine
