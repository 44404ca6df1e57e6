#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Net/Http/LogText.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "packages/liveops/Network/Data/EventModels.h"

namespace Client::Runtime {

// Turns the live-operations events answer into the streak and race configurations.
// - An absent answer or event list changes nothing.
// - Events in list order by "type_key": streak events add their activities to one list (the
//   break interval is the last streak event's), a version-4 race event replaces the race
//   configuration; other types are ignored.
// - Each event is read whole or not at all: an event that fails (a payload that does not
//   read, a missing or malformed race setting, a streak activity without objective, a race
//   activity without ranked rewards, a repeated reward key, a time outside the date range) is
//   logged and adds nothing; the others are still handed over.
// - Then the race provider gets the race configuration (an empty one without a race event)
//   and the streak provider the streak list with its break interval.
class LiveOpsEventsService final {
public:
    LiveOpsEventsService(std::shared_ptr<StreaksConfigurationProvider> streaks, std::shared_ptr<RaceConfigurationProvider> race);

    void ProcessLiveOpsEvents(const std::shared_ptr<const SolVendar::LiveOpsSdk::EventsCurrentResponse>& events);

    // The payload read as T; none (logged, the payload cut as a logged body) when it is no
    // JSON object.
    template <typename T>
    static std::optional<T> GetCustomData(std::string_view payload) {
        try {
            const Engine::Json json = Engine::Json::parse(payload.begin(), payload.end());
            if (!json.is_object()) throw Engine::FormatError("the payload is no JSON object");
            return json.get<T>();
        } catch (const std::exception& error) {
            std::string message = "Exception when parsing liveOps objective payload: ";
            message.append(Engine::LogText::Excerpt(payload)).append(" (").append(Engine::LogText::Excerpt(error.what())).append(")");
            Engine::Log::Error("{}", message);
            return std::nullopt;
        }
    }

private:
    std::shared_ptr<StreaksConfigurationProvider> m_streaks;
    std::shared_ptr<RaceConfigurationProvider> m_race;
};

} // namespace Client::Runtime
