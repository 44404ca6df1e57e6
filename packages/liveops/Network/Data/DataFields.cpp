/*
 * Rejects Unix seconds outside the dates Engine::DateTime can hold by throwing a FormatError that
 * names the record and key.
 */
#include "packages/liveops/Network/Data/DataFields.h"

namespace SolVendar::LiveOpsSdk::DataFields {

void CheckUnixSeconds(std::int64_t seconds, std::string_view record, std::string_view key) {
    constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Division truncates toward zero, so neither bound passes the tick range: 25,000,000 ticks
    // give 2 seconds, not 3.
    constexpr std::int64_t min = (Engine::DateTime::MinTicks - Engine::DateTime::UnixEpochTicks) / TicksPerSecond;
    constexpr std::int64_t max = (Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / TicksPerSecond;
    if (seconds < min || seconds > max)
        throw Engine::FormatError("Json: " + std::string(record) + "." + std::string(key) + ": " + std::to_string(seconds) +
                                  " is no Unix time of a date");
}

} // namespace SolVendar::LiveOpsSdk::DataFields
