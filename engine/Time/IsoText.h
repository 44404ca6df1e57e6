#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Shared text helpers of DateTime and DateTimeOffset.
namespace Engine::IsoText {

enum class Zone { None, Utc, Offset };

struct Parsed {
    std::int64_t wallTicks = 0; // the clock reading as written
    Zone zone = Zone::None;
    int offsetMinutes = 0; // when zone is Offset, within ±14:00
};

// roundTrip: exactly "yyyy-MM-ddTHH:mm:ss.fffffff[Z|±hh:mm]"; otherwise the looser ISO form.
std::optional<Parsed> Parse(std::string_view text, bool roundTrip) noexcept;

// "yyyy-MM-ddTHH:mm:ss" + ".fffffff" (trimFraction: trailing zeros dropped, no point for zero).
std::string FormatWall(std::int64_t ticks, bool trimFraction);
// "+hh:mm" / "-hh:mm"
std::string FormatOffset(std::int64_t offsetTicks);

} // namespace Engine::IsoText
