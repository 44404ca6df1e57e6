#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/Plugins/NativePlugins.h"

namespace SolVendar {

struct MemoryInfo {
    std::int64_t TotalMemory = 0;     // bytes
    std::int64_t AvailableMemory = 0; // bytes
    bool IsLowMemory = false;
    std::int64_t TotalMemoryMb() const noexcept { return TotalMemory / 1048576; }
    std::int64_t AvailableMemoryMb() const noexcept { return AvailableMemory / 1048576; }
};

struct MemoryPlugin final {
    static constexpr const char* TotalMemoryAnalyticsKey = "memory_total";
    static constexpr const char* AvailableMemoryAnalyticsKey = "memory_available";
    static constexpr const char* IsLowMemoryAnalyticsKey = "memory_is_low";
    static MemoryInfo GetMemoryInfo();
};

struct NativeAndroidData final {
    static std::string GetCarrierData();
    static std::string GetDeviceData();
    static std::string GetDeviceInstallData();
    static std::string GetPlayStoreAvailableData();
    // Below API level 30: a warning and the empty text, without asking the plug-in.
    static std::string GetInstallSourceData();
    static int GetSdkVersion();
    // The referrer text; no time limit.
    static Engine::Task<std::string> RequestInstallReferrerData();
};

struct BuildNumber final {
    static std::string GetBuildNumber();
};

struct StartupTime final {
    static bool Initialized() noexcept { return true; }
    static std::int64_t GetTimeFromStartup();
    static std::int64_t GetTimeFromStartupSysctl() noexcept { return 0; }
};

// The app-set id: the plug-in's cached id at once, else its answer within 10 s; none for no
// answer or an empty one. A late answer is kept for the next request.
struct SetAppIdPlugin final {
    static constexpr std::int64_t TimeoutMs = 10000;
    static Engine::Task<std::optional<std::string>> RequestSetAppId();
    static void ResetForTests();
};

struct PushTokenUtils final {
    // Asks the plug-in, then checks `attemptsCount` times one second apart; none when no token.
    // A cancelled token ends the waits (the task is cancelled).
    static Engine::Task<std::optional<std::string>> GetAndroidPushToken(int attemptsCount,
                                                                        Engine::CancellationToken token = Engine::CancellationToken::None());
    // The last token the plug-in reported (kept for the process).
    static std::optional<std::string> PushToken();
    static void ResetForTests();
};

struct LanguageCode final {
    static constexpr const char* EnglishDefaultCode = "en-US";
    // "a-b-c..." gives "a-b"; a "zh" code follows the system language ("zh-Hans" for
    // Simplified, "zh-Hant" for Traditional Chinese, else unchanged). Any error gives "en-US"
    // and one engine log entry.
    static std::string Get();
    // The rule above for a code and the engine's system locale ("zh-Hans-CN", "zh-TW", ...).
    static std::string Normalize(const std::string& code, const std::string& systemLocale);
};

struct CrossPromoAppCheck final {
    static bool CheckIfInstalled(const std::string& bundleId, const std::string& url);
};

struct CrossPromoHelper final {
    struct App {
        std::string BundleId;
        std::string UrlScheme;
    };
    // The built-in resource "CrossPromoApps"; empty when absent.
    static std::vector<App> Apps();
    static std::vector<std::string> InstalledApps();
};

} // namespace SolVendar
