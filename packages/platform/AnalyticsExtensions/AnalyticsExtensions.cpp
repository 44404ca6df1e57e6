/*
 * Turns facts about the current start (timings, version change, advertising id, Android install
 * and device data) into analytics events. One entry point runs the steps in order, and most of
 * them check the stats first, so an ordinary start logs far less than a first start or an update.
 * Native data arrives as JSON text and passes through one shared parser, which yields a payload or
 * nothing, so bad text costs only its own event. Two steps are coroutines that wait for an id or a
 * referrer and use the facade again after the wait.
 */
#include "packages/platform/AnalyticsExtensions/AnalyticsExtensions.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/Plugins/Plugins.h"
#include "packages/platform/Settings/SettingsStoreEx.h"

namespace SolVendar::Analytics::AnalyticsExtensions {

namespace {

// Compares for difference, not order, so going back from 2.1 to 2.0 counts as an update too.
bool Updated(const SDKStats& stats) { return stats.AppVersion() != stats.PrevAppVersion(); }

// Null means that no event should be logged. Valid JSON of another kind is refused as well:
// "[1,2]" parses, but has no keys for a payload.
std::shared_ptr<ObjectPayload> ParseObject(std::string_view eventName, const std::string& text) {
    std::string context = "[SVDSDK][Analytics] ";
    context.append(eventName).append(" data");
    const std::optional<Engine::Json> json = Engine::ParseJson(text, context);
    if (!json) return nullptr;
    if (!json->is_object()) {
        Engine::Log::Error("{} is not a JSON object", context);
        return nullptr;
    }
    return PayloadFromJson(*json);
}

} // namespace

void LogStartupEvents(Analytics& analytics, const SDKStats& stats) {
    LogStartupTime(analytics, stats);
    LogIfAppFirstStartup(analytics, stats);
    // Forget lets the remaining steps go on without waiting for the advertising id, so LAT or
    // NOT_LAT can be logged after the events of later steps.
    LogAdTrackingStatus(analytics, stats).Forget();
    LogIfAppUpdated(analytics, stats);
    LogAndroidInstallData(analytics, stats).Forget();
    LogAndroidCarrierData(analytics, stats);
    LogAndroidDeviceData(analytics, stats);
}

void LogStartupTime(Analytics& analytics, const SDKStats& stats) {
    if (!StartupTime::Initialized()) return;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a current runtime the event is still logged, with 0 as its engine time. The seconds
    // become whole milliseconds below: 1.25 gives 1250.
    const float engineSeconds = runtime ? runtime->Time().RealtimeSinceStartup() : 0.0f;
    LogAppStartTime(analytics, StartupTime::GetTimeFromStartup(), static_cast<std::int64_t>(engineSeconds * 1000.0f),
                    StartupTime::GetTimeFromStartupSysctl(), stats.FirstStartup());
}

void LogAppStartTime(Analytics& analytics, std::int64_t inhouseMilliseconds, std::int64_t engineMilliseconds,
                     std::int64_t sysctlMilliseconds, bool firstStartup) {
    analytics.LogEvent(firstStartup ? "App_Start_Time_First" : "App_Start_Time",
                       MakePayload({{"time", inhouseMilliseconds}, {"engine", engineMilliseconds}, {"sysctl", sysctlMilliseconds}}));
}

void LogIfAppFirstStartup(Analytics& analytics, const SDKStats& stats) {
    if (stats.FirstStartup()) analytics.LogEvent("App_First_Open");
}

Engine::Task<> LogAdTrackingStatus(Analytics& analytics, const SDKStats& stats) {
    // The stats are read only before the wait; after it just the facade is needed.
    if (!stats.FirstStartup()) co_return;
    const std::string id = co_await IDFAHelper::GetAsync();
    const bool limited = id.empty() || id == IDFAHelper::ZeroIDFA;
    analytics.LogEvent(limited ? "LAT" : "NOT_LAT", MakePayload());
}

void LogIfAppUpdated(Analytics& analytics, const SDKStats& stats) {
    if (!Updated(stats)) return;
    analytics.LogEvent("App_Update", std::string("to"), stats.AppVersion(), analytics.GameType, std::string("App_Start"),
                       MakePayload({{"from", stats.PrevAppVersion()}, {"to", stats.AppVersion()}}));
}

Engine::Task<> LogAndroidInstallData(Analytics& analytics, const SDKStats& stats) {
    if (stats.FirstStartup() || Updated(stats)) {
        // The native source is queried only on a first start or an update, the flag-guarded
        // referrer below on any start.
        if (const std::string source = NativeAndroidData::GetInstallSourceData(); !source.empty())
            LogEventWithTrigger(analytics, stats, "InstallSourceInfo", source);
        if (const std::string store = NativeAndroidData::GetPlayStoreAvailableData(); !store.empty())
            LogEventWithTrigger(analytics, stats, "GP_Init", store);
        LogEventWithTrigger(analytics, stats, "PackageInfo_Android", NativeAndroidData::GetDeviceInstallData());
    }
    Engine::ISettingsStore& settings = analytics.Services.Settings();
    // This check stands outside the block above, so a referrer that was empty or unreadable on the
    // first start is asked for again on later ones.
    if (InstallReferrerDataWasLogged(settings)) co_return;
    const std::string referrer = co_await NativeAndroidData::RequestInstallReferrerData();
    if (referrer.empty()) co_return;
    std::shared_ptr<ObjectPayload> payload = ParseObject("GP_Install_Referrer", referrer);
    if (!payload) co_return; // tried again at the next start
    analytics.LogEvent("GP_Install_Referrer", std::move(payload));
    // Set last, because the flag ends all further attempts: setting it before the event could lose
    // the referrer for good if the coroutine stopped in between.
    SettingsStoreEx::SetBool(settings, InstallReferrerDataWasLoggedKey, true);
}

void LogAndroidCarrierData(Analytics& analytics, const SDKStats& stats) {
    // An empty native answer needs no check here, since LogEventWithTrigger returns on it before
    // parsing.
    if (stats.FirstStartup() || Updated(stats)) LogEventWithTrigger(analytics, stats, "CarrierInfo", NativeAndroidData::GetCarrierData());
}

void LogAndroidDeviceData(Analytics& analytics, const SDKStats& stats) {
    if (stats.FirstStartup() || Updated(stats)) LogEventWithTrigger(analytics, stats, "DeviceInfo", NativeAndroidData::GetDeviceData());
}

void LogEventWithTrigger(Analytics& analytics, const SDKStats& stats, std::string_view eventName, const std::string& payloadJson) {
    if (payloadJson.empty()) return;
    std::shared_ptr<ObjectPayload> payload = ParseObject(eventName, payloadJson);
    if (!payload) return;
    // First start is tested before update, so a start that counts as both is marked "firstopen".
    payload->Set("trigger", stats.FirstStartup() ? "firstopen" : "update");
    analytics.LogEvent(eventName, std::move(payload));
}

bool InstallReferrerDataWasLogged(const Engine::ISettingsStore& settings) {
    return SettingsStoreEx::GetBool(settings, InstallReferrerDataWasLoggedKey, false);
}

} // namespace SolVendar::Analytics::AnalyticsExtensions
