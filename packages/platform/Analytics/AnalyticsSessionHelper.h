#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Core/Event.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Time/DateTime.h"
#include "packages/platform/Analytics/Event.h"

namespace SolVendar::Analytics {

class Analytics;

// Counts play sessions. The end time ("SVD_SessionEndTime") is stored on the first frame
// and then about once a second; at a cold start or a return from pause, a gap since it of up
// to 300 s resumes the session ("Session_Resume", the gap added to the break total, also when
// negative after a clock set back), a longer one ends it ("Session_End" dated at the stored
// end time, lifetime totals updated) and starts the next ("Session_Start", "SessionStart_<n>"
// for sessions 1 to 4, the session store emptied). Session events carry the argument "count"
// = the session number and the facade's last shown screen; they use no game type.
class AnalyticsSessionHelper {
public:
    static constexpr std::int64_t SessionTimeout = 300;
    static constexpr const char* SessionStartTimeKey = "SVD_SessionStartTime";
    static constexpr const char* SessionEndTimeKey = "SVD_SessionEndTime";
    static constexpr const char* SessionNumberKey = "SVD_SessionNumber";
    static constexpr const char* SessionTotalBreakLengthKey = "SVD_Session_TotalBreakLength";
    static constexpr const char* LifetimeSessionLengthKey = "SVD_Session_LifetimeSessionLength";
    static constexpr const char* LifetimeBreakLengthKey = "SVD_Session_LifetimeBreakLength";
    static constexpr std::array<std::int32_t, 4> SessionStartReportIndexes{1, 2, 3, 4};

    explicit AnalyticsSessionHelper(Analytics& analytics);
    virtual ~AnalyticsSessionHelper() = default;

    // Subscribes to the lifecycle helper's pause and frame events (none: nothing).
    void Init();
    void CheckForSessionRestart(bool freshStart = true);
    void LogSessionStart(bool freshStart);
    void UpdateSessionTime();
    void Update(float deltaTime);
    virtual void OnApplicationPause(bool pause, float duration);

    float GetSessionLength(bool includeBackgroundTime = true) const;
    float GetLifetimeSessionLength(bool includeBackgroundTime = true) const;

    static std::int32_t SessionNumber(const Engine::ISettingsStore& settings) { return settings.GetInt(SessionNumberKey, 0); }
    Engine::DateTime SessionStartTime() const;
    Engine::DateTime SessionEndTime() const;
    bool SessionEndTimeExists() const { return m_settings.HasKey(SessionEndTimeKey); }
    float SessionTotalBreakLength() const { return m_settings.GetFloat(SessionTotalBreakLengthKey, 0.0f); }
    float LifetimeSessionLength() const { return m_settings.GetFloat(LifetimeSessionLengthKey, 0.0f); }
    float LifetimeBreakLength() const { return m_settings.GetFloat(LifetimeBreakLengthKey, 0.0f); }

private:
    void LogEvent(const char* eventName, std::shared_ptr<ObjectPayload> payload, std::optional<Engine::DateTime> customTimestamp = std::nullopt);
    void SetMemoryInfoToPayload(ObjectPayload& payload) const;
    static const char* GetStateForPayload(bool freshStart) { return freshStart ? "fresh" : "background"; }

    Analytics& m_analytics;
    Engine::ISettingsStore& m_settings;
    bool m_appWasPaused = false;
    float m_sessionDelta = 0.0f;
    std::vector<Engine::Connection> m_connections;
};

} // namespace SolVendar::Analytics
