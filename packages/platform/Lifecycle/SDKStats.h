#pragma once

#include <string>

#include "engine/Storage/ISettingsStore.h"
#include "engine/Time/DateTime.h"

namespace SolVendar {

// Installation statistics kept in the settings store. The running version is handed in.
// AppStartCount and SessionCount read (and AppStartCount writes) the store every time; the
// other values are taken by Init.
class SDKStats final {
public:
    static constexpr const char* InstallDateKey = "SVD_Application_InstallDate";
    static constexpr const char* AppStartCountKey = "SVD_Application_AppStartCount";
    static constexpr const char* SessionNumberKey = "SVD_SessionNumber";
    static constexpr const char* AppVersionKey = "SVD_AppVersion";
    static constexpr const char* OldAppVersionKey = "AppVersion";

    // The store must outlive this object.
    SDKStats(Engine::ISettingsStore& store, std::string appVersion);

    // 1. install date stored once; 2. read back; 3. the start count seeded with the session
    // number when absent; 4. counted up; 5. "AppVersion" renamed to "SVD_AppVersion";
    // 6. the previous version read (the running one when absent); 7. the running one stored.
    void Init();

    const Engine::DateTime& InstallDate() const noexcept { return m_installDate; }
    int AppStartCount() const;
    void SetAppStartCount(int count);
    bool FirstStartup() const { return AppStartCount() == 1; }
    int SessionCount() const;
    const std::string& AppVersion() const noexcept { return m_appVersion; }
    const std::string& PrevAppVersion() const noexcept { return m_prevAppVersion; }
    // Seconds of the current analytics session and of all sessions of the installation, as
    // the shared analytics facade's session helper counts them (0 before it started).
    float SessionLength(bool includeBackgroundTime = true) const;
    float LifetimeSessionLength(bool includeBackgroundTime = true) const;

private:
    Engine::ISettingsStore& m_store;
    std::string m_appVersion;
    std::string m_prevAppVersion;
    Engine::DateTime m_installDate;
};

} // namespace SolVendar
