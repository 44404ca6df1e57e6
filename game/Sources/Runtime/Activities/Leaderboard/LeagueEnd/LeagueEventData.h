#pragma once

#include <string>

#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"

namespace Client::Runtime::LeagueEventData {

// A league's lifecycle event: type "Leagues", screen "League", Journey, its id as "event_id".
inline Analytics::EventStartAnalyticsEventData Of(std::string leagueId) {
    Analytics::EventStartAnalyticsEventData data;
    data.EventType = "Leagues";
    data.EventId = std::move(leagueId);
    data.ScreenName = "League";
    data.GameMode = GameMode::Journey;
    data.ArgumentType = "event_id";
    return data;
}

} // namespace Client::Runtime::LeagueEventData
