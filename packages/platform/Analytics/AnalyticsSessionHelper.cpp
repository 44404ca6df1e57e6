/*
 * Keeps the start, end, number and break totals of play sessions in the settings store and logs an
 * event as a session starts, resumes or ends. Update keeps moving the stored end time forward, so
 * after a pause or a kill CheckForSessionRestart can measure the gap from the last moment known to
 * be active. Init only connects the handlers; the check for a cold start is a separate call.
 */
#include "packages/platform/Analytics/AnalyticsSessionHelper.h"

#include <algorithm>

#include "engine/Core/Text.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"
#include "packages/platform/Settings/SettingsStoreEx.h"
#include "packages/platform/Storage/Storage.h"

namespace SolVendar::Analytics {

AnalyticsSessionHelper::AnalyticsSessionHelper(Analytics& analytics)
    : m_analytics(analytics), m_settings(analytics.Services.Settings()) {}

void AnalyticsSessionHelper::Init() {
    IAppLifecycleHelper* lifecycle = m_analytics.Services.lifecycle;
    if (!lifecycle) return;
    // Both handlers capture this, so the helper must stay at its address while connected. A second
    // Init would connect them twice and make Update count each frame double.
    m_connections.push_back(lifecycle->OnApplicationPauseEvent().Connect([this](bool pause, float duration) { OnApplicationPause(pause, duration); }));
    m_connections.push_back(lifecycle->OnUpdate().Connect([this](float deltaTime) { Update(deltaTime); }));
}

Engine::DateTime AnalyticsSessionHelper::SessionStartTime() const {
    return SettingsStoreEx::GetDateTime(m_settings, SessionStartTimeKey, Engine::DateTime::MinValue());
}

Engine::DateTime AnalyticsSessionHelper::SessionEndTime() const {
    return SettingsStoreEx::GetDateTime(m_settings, SessionEndTimeKey, Engine::DateTime::MinValue());
}

void AnalyticsSessionHelper::CheckForSessionRestart(bool freshStart) {
    if (SessionEndTimeExists()) {
        // Read once, before UpdateSessionTime overwrites it: the gap, the session length and the
        // Session_End timestamp all rest on this value.
        const Engine::DateTime endTime = SessionEndTime();
        const double gap = (Engine::DateTime::UtcNow() - endTime).TotalSeconds();
        if (gap <= static_cast<double>(SessionTimeout)) {
            LogEvent("Session_Resume", MakePayload({{"state", GetStateForPayload(freshStart)}, {"break_length", gap}}));
            // Listeners run before the gap is added, so a break total they read lacks this break.
            if (m_analytics.SessionResumed) m_analytics.SessionResumed();
            m_settings.SetFloat(SessionTotalBreakLengthKey, SessionTotalBreakLength() + static_cast<float>(gap));
            // Moves the end time to now; otherwise the next check would count the same gap again.
            UpdateSessionTime();
            return;
        }
        // Measured to the stored end time, so the gap that ended the session is left out. With
        // 1000 s from start to end and 200 s of breaks, "time" is 1000000, "session_length" is
        // 800, and the lifetime totals grow by 1000 and 200.
        const Engine::TimeSpan length = endTime - SessionStartTime();
        const float breaks = SessionTotalBreakLength();
        // Built before LogSessionStart raises the number, so "count" is that of the session that
        // ended.
        auto payload = MakePayload({{"count", SessionNumber(m_settings)},
                                    {"time", length.TotalMilliseconds()},
                                    {"session_length", length.TotalSeconds() - static_cast<double>(breaks)}});
        m_settings.SetFloat(LifetimeSessionLengthKey, LifetimeSessionLength() + static_cast<float>(length.TotalSeconds()));
        m_settings.SetFloat(LifetimeBreakLengthKey, LifetimeBreakLength() + breaks);
        LogEvent("Session_End", std::move(payload), endTime);
        if (m_analytics.SessionEnded) m_analytics.SessionEnded();
    }
    LogSessionStart(freshStart);
    UpdateSessionTime();
}

void AnalyticsSessionHelper::LogSessionStart(bool freshStart) {
    const std::int32_t number = SessionNumber(m_settings) + 1;
    // Stored before any logging, because LogEvent reads the number back from the store for its
    // argument.
    m_settings.SetInt(SessionNumberKey, number);
    SettingsStoreEx::SetDateTime(m_settings, SessionStartTimeKey, Engine::DateTime::UtcNow());
    m_settings.SetFloat(SessionTotalBreakLengthKey, 0.0f);
    auto payload = MakePayload({{"state", GetStateForPayload(freshStart)}, {"count", number}});
    SetMemoryInfoToPayload(*payload);
    LogEvent("Session_Start", std::move(payload));
    if (m_analytics.SessionStarted) m_analytics.SessionStarted();
    if (std::find(SessionStartReportIndexes.begin(), SessionStartReportIndexes.end(), number) != SessionStartReportIndexes.end()) {
        std::string name = "SessionStart_";
        name.append(Engine::Strings::ToString(number));
        m_analytics.LogEvent(name);
    }
    // Runs last, so SessionStarted listeners can still read the old session data, but whatever
    // they write there is deleted too.
    Storage::Session().DeleteAll();
}

void AnalyticsSessionHelper::UpdateSessionTime() {
    SettingsStoreEx::SetDateTime(m_settings, SessionEndTimeKey, Engine::DateTime::UtcNow());
}

// Counts down from 0, so the first frame stores at once. Adding 1 instead of resetting keeps the
// overshoot: -0.2 becomes 0.8. After a 5 s frame the counter stays below zero, and the next frames
// store each time until it catches up.
void AnalyticsSessionHelper::Update(float deltaTime) {
    m_sessionDelta -= deltaTime;
    if (m_sessionDelta <= 0.0f) {
        m_sessionDelta += 1.0f;
        UpdateSessionTime();
    }
}

void AnalyticsSessionHelper::OnApplicationPause(bool pause, float /*duration*/) {
    if (pause) {
        m_appWasPaused = true;
        return;
    }
    // A resume without an earlier pause is ignored, so it can't trigger a second check.
    if (m_appWasPaused) CheckForSessionRestart(false);
    m_appWasPaused = false;
}

// With 600 s since the start and 120 s of breaks, gives 600 or 480. A break counts only once the
// session has resumed from it.
float AnalyticsSessionHelper::GetSessionLength(bool includeBackgroundTime) const {
    float length = static_cast<float>((Engine::DateTime::UtcNow() - SessionStartTime()).TotalSeconds());
    if (!includeBackgroundTime) length -= SessionTotalBreakLength();
    return length;
}

float AnalyticsSessionHelper::GetLifetimeSessionLength(bool includeBackgroundTime) const {
    float length = LifetimeSessionLength() + GetSessionLength(includeBackgroundTime);
    // Takes off the breaks of ended sessions only; GetSessionLength has already taken off those of
    // the current one.
    if (!includeBackgroundTime) length -= LifetimeBreakLength();
    return length;
}

void AnalyticsSessionHelper::LogEvent(const char* eventName, std::shared_ptr<ObjectPayload> payload,
                                      std::optional<Engine::DateTime> customTimestamp) {
    m_analytics.LogEvent(eventName, std::string("count"), Engine::Strings::ToString(SessionNumber(m_settings)), std::nullopt,
                         m_analytics.LastShownScreenName, std::move(payload), customTimestamp);
}

void AnalyticsSessionHelper::SetMemoryInfoToPayload(ObjectPayload& payload) const {
    const AnalyticsServices::Memory memory = m_analytics.Services.MemoryInfo();
    payload.Set("memory_total", memory.totalMb);
    payload.Set("memory_available", memory.availableMb);
    payload.Set("memory_is_low", memory.low);
}

} // namespace SolVendar::Analytics
