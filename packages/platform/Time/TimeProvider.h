#pragma once

#include <memory>
#include <string>

#include "engine/Time/DateTime.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/TimeSpan.h"

namespace Solvendar::Time {

// A time zone: the process clock's local zone (localtime_r for the system clock, the fixed
// offset of a FakeClock), or a fixed offset.
class TimeZoneInfo final {
public:
    static std::shared_ptr<const TimeZoneInfo> Utc();
    static std::shared_ptr<const TimeZoneInfo> Local();
    static std::shared_ptr<const TimeZoneInfo> FixedOffset(Engine::TimeSpan offset);

    // Offset from UTC at the UTC instant `utc`.
    Engine::TimeSpan GetUtcOffset(const Engine::DateTime& utc) const;

private:
    TimeZoneInfo(bool local, Engine::TimeSpan offset) : m_local(local), m_offset(offset) {}
    bool m_local;
    Engine::TimeSpan m_offset;
};

// An injectable source of now. The base reads the process clock in UTC and the local zone.
class TimeProvider {
public:
    virtual ~TimeProvider() = default;

    virtual Engine::DateTimeOffset GetUtcNow();
    virtual std::shared_ptr<const TimeZoneInfo> LocalTimeZone() const;

    // GetUtcNow at the local zone's offset, clamped to the date-time range. InvalidOperationError
    // without a zone.
    Engine::DateTimeOffset GetLocalNow();

    static TimeProvider& System();

    static constexpr std::int64_t MinDateTicks = Engine::DateTime::MinTicks;
    static constexpr std::int64_t MaxDateTicks = Engine::DateTime::MaxTicks;
};

class SystemTimeProvider final : public TimeProvider {};

// Moves only when told to (or by its auto-advance after each GetUtcNow).
class FakeTimeProvider final : public TimeProvider {
public:
    FakeTimeProvider(); // 2000-01-01T00:00:00+00:00
    explicit FakeTimeProvider(const Engine::DateTimeOffset& startDateTime);

    const Engine::DateTimeOffset& Start() const noexcept { return m_start; }
    // Returns now, then moves now by the auto-advance amount.
    Engine::DateTimeOffset GetUtcNow() override;
    // ArgumentOutOfRangeError "Cannot go back in time. Current time is {now}." for an earlier value.
    void SetUtcNow(const Engine::DateTimeOffset& value);
    void Advance(Engine::TimeSpan delta);
    Engine::TimeSpan AutoAdvanceAmount() const noexcept { return m_autoAdvanceAmount; }
    void SetAutoAdvanceAmount(Engine::TimeSpan amount) noexcept { m_autoAdvanceAmount = amount; }
    std::shared_ptr<const TimeZoneInfo> LocalTimeZone() const override { return m_localTimeZone; }
    void SetLocalTimeZone(std::shared_ptr<const TimeZoneInfo> localTimeZone) { m_localTimeZone = std::move(localTimeZone); }

    // "MM/dd/yyyy HH:mm:ss zzz", the invariant form the message uses.
    static std::string Describe(const Engine::DateTimeOffset& value);

private:
    Engine::DateTimeOffset m_now;
    Engine::DateTimeOffset m_start;
    std::shared_ptr<const TimeZoneInfo> m_localTimeZone = TimeZoneInfo::Utc();
    Engine::TimeSpan m_autoAdvanceAmount = Engine::TimeSpan::Zero();
};

} // namespace Solvendar::Time
