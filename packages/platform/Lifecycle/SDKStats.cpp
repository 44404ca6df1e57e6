/*
 * Keeps install date, start count and version history in the settings store, and takes session
 * lengths from the shared analytics session helper. Init runs once per process start, since each
 * call counts another start and replaces the stored version.
 */
#include "packages/platform/Lifecycle/SDKStats.h"

#include <limits>

#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Analytics/AnalyticsSessionHelper.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace SolVendar {

// The previous version copies the member, not the parameter, which has been moved from by then;
// this relies on m_appVersion being declared first.
SDKStats::SDKStats(Engine::ISettingsStore& store, std::string appVersion)
    : m_store(store), m_appVersion(std::move(appVersion)), m_prevAppVersion(m_appVersion) {}

void SDKStats::Init() {
    if (!m_store.HasKey(InstallDateKey)) SettingsStoreEx::SetDateTime(m_store, InstallDateKey, Engine::DateTime::UtcNow());
    m_installDate = SettingsStoreEx::GetDateTime(m_store, InstallDateKey, Engine::DateTime());
    // Seeding comes before counting: an existing session number of 7 gives 8, while an empty store
    // gives 1, the value FirstStartup tests for.
    if (!m_store.HasKey(AppStartCountKey)) m_store.SetInt(AppStartCountKey, SessionCount());
    const int count = AppStartCount();
    if (count < std::numeric_limits<int>::max()) SetAppStartCount(count + 1); // a damaged count never overflows
    // Renamed before the read below, so a version stored under the old key still counts as the
    // previous one.
    SettingsStoreEx::RenameStringKey(m_store, OldAppVersionKey, AppVersionKey);
    m_prevAppVersion = m_store.HasKey(AppVersionKey) ? m_store.GetString(AppVersionKey) : m_appVersion;
    m_store.SetString(AppVersionKey, m_appVersion);
}

int SDKStats::AppStartCount() const { return m_store.GetInt(AppStartCountKey, 0); }

void SDKStats::SetAppStartCount(int count) { m_store.SetInt(AppStartCountKey, count); }

int SDKStats::SessionCount() const { return m_store.GetInt(SessionNumberKey, 0); }

float SDKStats::SessionLength(bool includeBackgroundTime) const {
    const Analytics::AnalyticsSessionHelper* helper = Analytics::Analytics::Shared().SessionHelper();
    return helper ? helper->GetSessionLength(includeBackgroundTime) : 0.0f;
}

float SDKStats::LifetimeSessionLength(bool includeBackgroundTime) const {
    const Analytics::AnalyticsSessionHelper* helper = Analytics::Analytics::Shared().SessionHelper();
    return helper ? helper->GetLifetimeSessionLength(includeBackgroundTime) : 0.0f;
}

} // namespace SolVendar
