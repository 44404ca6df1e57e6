#pragma once

#include <string>

#include "engine/Storage/ISettingsStore.h"
#include "packages/platform/Analytics/AnalyticsTracker.h"

namespace SolVendar::Analytics {

// Tags every event from a "Game_Start" up to and including its "Game_End" with one round id
// (a version-4 GUID in lower case) under "game_round_id": in the text payload when the event
// has only that, else in the object payload (made when absent). An event that already carries
// a "game_round_id" (in either payload) keeps its own. The id is stored, so a round cut short
// by a kill goes on after the next start. The caller's payload map gains the entry.
class GameRoundIdEventProcessor final : public IAnalyticsEventProcessor {
public:
    static constexpr const char* GameRoundIdKey = "SVD_Analytics_GameRoundId";

    // The store must outlive this object.
    explicit GameRoundIdEventProcessor(Engine::ISettingsStore& settings) : m_settings(settings) {}

    std::string GameRoundId() const { return m_settings.GetString(GameRoundIdKey); }
    Event ProcessEvent(Event e) override;

private:
    Engine::ISettingsStore& m_settings;
};

} // namespace SolVendar::Analytics
