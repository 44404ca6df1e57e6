#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"

namespace Client::Runtime {

class DailyChallengeData;
struct DailyChallengeGeneralConfiguration;

// The levels of one daily-challenge month: the level of day d is Levels[d - 1]. Id and the
// levels are fixed once read; the server variant id is stamped after the download.
class DailyChallengeConfiguration final {
public:
    static constexpr std::string_view ConfigName = "dc_events";
    static constexpr std::string_view TypeName = "DailyChallengeConfiguration";
    static constexpr std::string_view DefaultResourceName = "DailyChallengeMonthDefaultConfiguration";

    DailyChallengeConfiguration() = default;
    DailyChallengeConfiguration(std::optional<std::string> id, LevelsConfiguration levels)
        : m_id(std::move(id)), m_levels(std::move(levels)) {}

    const std::optional<std::string>& Id() const noexcept { return m_id; }
    const LevelsConfiguration& Levels() const noexcept { return m_levels; }
    int GameServerVariantId = 0;

    // The built-in resource of a month 1-12: "DailyChallengeMonth<month>Configuration".
    static std::string MonthResourceName(int month);

    // None, logged, when the text is no JSON object, a level cannot be read, or the month
    // has no level at all.
    static std::optional<DailyChallengeConfiguration> Parse(std::string_view text);

    // The level of a calendar day: the tutorial level recorded for the day; else, while
    // the player has had fewer tutorial days than there are tutorial levels, the next
    // tutorial level (recorded for the day); else the month's level of the day's number.
    // A recorded tutorial id that names no tutorial level falls back to the month's level,
    // a day beyond the month's list to its last level, both logged. Null when the month has
    // no level.
    static std::shared_ptr<LevelConfiguration> GetLevelConfiguration(const DailyChallengeConfiguration& month,
                                                                     const DailyChallengeGeneralConfiguration& general,
                                                                     DailyChallengeData& data,
                                                                     const Engine::DateTime& date);

private:
    std::optional<std::string> m_id;
    LevelsConfiguration m_levels;
};

void to_json(nlohmann::ordered_json& json, const DailyChallengeConfiguration& configuration);

} // namespace Client::Runtime
