/*
 * Keeps the process-wide clock in one slot, as an owning pointer that Set changes under a mutex
 * and a raw atomic pointer that Get reads without locking. ScopedClock goes through Set both ways,
 * so nested scopes must end in reverse order.
 */
#include "engine/Time/Clock.h"

#include <atomic>
#include <mutex>

namespace Engine {

namespace {

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<IClock> owner;       // keeps the installed clock alive
    std::atomic<const IClock*> current{nullptr};
};

ClockSlot& Slot() {
    static ClockSlot slot;
    return slot;
}

std::shared_ptr<IClock> DefaultClock() {
    static const std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace

const IClock& Clock::Get() noexcept {
    const IClock* clock = Slot().current.load(std::memory_order_acquire);
    // Null only until the first Set, which replaces a null argument with the default clock.
    if (clock) return *clock;
    static const std::shared_ptr<IClock> fallback = DefaultClock();
    return *fallback;
}

std::shared_ptr<IClock> Clock::Set(std::shared_ptr<IClock> clock) {
    if (!clock) clock = DefaultClock();
    ClockSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    std::shared_ptr<IClock> previous = slot.owner ? slot.owner : DefaultClock();
    slot.owner = std::move(clock);
    // The release store pairs with the acquire load in Get.
    slot.current.store(slot.owner.get(), std::memory_order_release);
    return previous;
}

ScopedClock::ScopedClock(std::shared_ptr<IClock> clock) : m_clock(std::move(clock)) {
    m_previous = Clock::Set(m_clock);
}

ScopedClock::~ScopedClock() { Clock::Set(std::move(m_previous)); }

} // namespace Engine
