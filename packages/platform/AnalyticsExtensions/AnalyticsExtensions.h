#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Tasks/Task.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Lifecycle/SDKStats.h"

namespace SolVendar::Analytics {

// The start-up events the platform logs once per start, after every service has started.
// "First start" is stats.FirstStartup(); "updated" is AppVersion differing from
// PrevAppVersion. Each uses the facade's game type and no screen unless said otherwise. The
// facade and the stats must outlive the background parts (the advertising id and the
// install referrer), whose failures go to the engine's log only.
namespace AnalyticsExtensions {

inline constexpr const char* InstallReferrerDataWasLoggedKey = "SVD_InstallData_InstallReferrerDataWasLogged";

// The seven below in their order.
void LogStartupEvents(Analytics& analytics, const SDKStats& stats);

// "App_Start_Time_First" or "App_Start_Time" with "time", "engine", "sysctl" (64-bit ms).
void LogStartupTime(Analytics& analytics, const SDKStats& stats);
void LogAppStartTime(Analytics& analytics, std::int64_t inhouseMilliseconds, std::int64_t engineMilliseconds,
                     std::int64_t sysctlMilliseconds, bool firstStartup);
// "App_First_Open" on a first start.
void LogIfAppFirstStartup(Analytics& analytics, const SDKStats& stats);
// On a first start only: "LAT" for no, an empty or the zero advertising id, else "NOT_LAT",
// both with an empty payload, once the id is known.
Engine::Task<> LogAdTrackingStatus(Analytics& analytics, const SDKStats& stats);
// "App_Update" with argument "to", screen "App_Start", payload "from" and "to".
void LogIfAppUpdated(Analytics& analytics, const SDKStats& stats);
// On a first start or an update: "InstallSourceInfo", "GP_Init" (each when not empty) and
// "PackageInfo_Android" with their trigger; then, until it was logged once, "GP_Install_Referrer"
// with the referrer's JSON, the stored flag set only after the event.
Engine::Task<> LogAndroidInstallData(Analytics& analytics, const SDKStats& stats);
void LogAndroidCarrierData(Analytics& analytics, const SDKStats& stats);
void LogAndroidDeviceData(Analytics& analytics, const SDKStats& stats);
// Nothing for an empty text; else the JSON object with "trigger" = "firstopen" on a first
// start, "update" otherwise. Text that is not a JSON object is logged and skipped.
void LogEventWithTrigger(Analytics& analytics, const SDKStats& stats, std::string_view eventName, const std::string& payloadJson);

bool InstallReferrerDataWasLogged(const Engine::ISettingsStore& settings);

} // namespace AnalyticsExtensions

} // namespace SolVendar::Analytics
