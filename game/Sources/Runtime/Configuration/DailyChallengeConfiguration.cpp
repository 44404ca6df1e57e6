/*
 * Reads and writes one month of daily-challenge levels and picks the level for a date. Parse lets
 * a month through only when its level list has at least one entry, so a month read from text gives
 * a list to choose from. GetLevelConfiguration consults the tutorial levels before the month and
 * writes a newly chosen one into the player's data, which later calls for the same day look at
 * first.
 */
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"

namespace Client::Runtime {

std::string DailyChallengeConfiguration::MonthResourceName(int month) {
    std::string name = "DailyChallengeMonth";
    name.append(std::to_string(month)).append("Configuration");
    return name;
}

void to_json(nlohmann::ordered_json& json, const DailyChallengeConfiguration& c) {
    json = nlohmann::ordered_json::object();
    // A missing Id is written as null, not left out; Parse reads null back as no Id.
    json["Id"] = c.Id() ? nlohmann::ordered_json(*c.Id()) : nlohmann::ordered_json();
    json["LevelsConfiguration"] = c.Levels();
    json["GameServerVariantId"] = c.GameServerVariantId;
}

std::optional<DailyChallengeConfiguration> DailyChallengeConfiguration::Parse(std::string_view text) {
    const Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value || !parsed.Value->is_object()) {
        Engine::Log::Error("{}: the text is not a JSON object {}", TypeName, parsed.Error);
        return std::nullopt;
    }
    const Engine::Json& json = *parsed.Value;
    std::optional<std::string> id;
    ConfigurationJson::ReadString(json, "Id", id, TypeName);
    LevelsConfiguration levels;
    // A missing or null entry is not an error here: levels stays empty and the check below rejects
    // the month.
    if (const Engine::Json* found = ConfigurationJson::Find(json, "LevelsConfiguration"); found && !found->is_null()) {
        try {
            levels = found->get<LevelsConfiguration>();
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: the levels cannot be read: {}", TypeName, e.what());
            return std::nullopt;
        }
    }
    if (!levels.Levels || levels.Levels->empty()) {
        Engine::Log::Error("{}: the month has no levels", TypeName);
        return std::nullopt;
    }
    DailyChallengeConfiguration c(std::move(id), std::move(levels));
    ConfigurationJson::ReadInt(json, "GameServerVariantId", c.GameServerVariantId, TypeName);
    return c;
}

std::shared_ptr<LevelConfiguration> DailyChallengeConfiguration::GetLevelConfiguration(
    const DailyChallengeConfiguration& month, const DailyChallengeGeneralConfiguration& general, DailyChallengeData& data,
    const Engine::DateTime& date) {
    // A shared empty list, so that the conditionals below can bind a reference that stays valid
    // and copy nothing.
    static const std::vector<std::shared_ptr<LevelConfiguration>> none;
    const auto& tutorial = general.TutorialLevelsConfiguration.Levels ? *general.TutorialLevelsConfiguration.Levels : none;
    // Records are keyed by the day without its time, so calls at different hours share one record.
    const Engine::DateTime day = date.Date();
    if (const std::string* recorded = data.TutorialLevels.Find(day)) {
        for (const auto& level : tutorial)
            if (level && level->Id() == *recorded) return level;
        Engine::Log::Error("Daily challenge: the tutorial level \"{}\" of {} is not among the tutorial levels; the month's level is used",
                           *recorded, date.ToString("yyyy-MM-dd"));
    } else if (data.TutorialLevels.size() < tutorial.size()) {
        // The number of recorded days is the index of the next tutorial level: with 3 tutorial
        // levels and 1 day recorded this takes index 1, the second level. Once 3 days are
        // recorded, new days go to the month.
        const std::shared_ptr<LevelConfiguration>& level = tutorial[data.TutorialLevels.size()];
        if (level) {
            data.TutorialLevels.Set(day, level->Id().value_or(std::string()));
            return level;
        }
    }
    const auto& levels = month.Levels().Levels ? *month.Levels().Levels : none;
    if (levels.empty()) {
        Engine::Log::Error("Daily challenge: the month configuration has no levels");
        return nullptr;
    }
    const std::size_t number = static_cast<std::size_t>(date.Day());
    // Days count from 1 and the list from 0. With 28 levels, day 28 takes index 27, while day 29
    // is past the end and gets the last level.
    if (number > levels.size()) {
        Engine::Log::Error("Daily challenge: the month has {} levels, none for day {}; its last level is used",
                           levels.size(), number);
        return levels.back();
    }
    return levels[number - 1];
}

} // namespace Client::Runtime
