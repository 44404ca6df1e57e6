/*
 * Wraps the replaceable native plug-ins in small static helpers for device data, identifiers,
 * language and installed apps. Simple queries go straight to INativePlugins::Get(), so they throw
 * when no plug-ins are set. Callback-based answers become tasks: the referrer waits on a
 * completion source, the app-set id on a cancellable delay, and the push token on repeated checks.
 * The last two keep their answers in function-local statics that outlive a single request.
 */
#include "packages/platform/Plugins/Plugins.h"

#include <chrono>
#include <memory>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Json/Json.h"
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/Plugins/NonEmptyText.h"

namespace SolVendar {

// Lives in the namespace of CrossPromoHelper so that argument-dependent lookup finds it. A missing
// or non-string entry leaves the field as it was instead of failing the whole list.
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, CrossPromoHelper::App& app) {
    if (const auto it = j.find("BundleId"); it != j.end() && it->is_string()) app.BundleId = it->template get<std::string>();
    if (const auto it = j.find("UrlScheme"); it != j.end() && it->is_string()) app.UrlScheme = it->template get<std::string>();
}

namespace {

// Shared by all app-set id requests: the last id delivered, and the cancellation source of the
// newest request still waiting.
struct SetAppIdState {
    std::optional<std::string> appId;
    std::shared_ptr<Engine::CancellationTokenSource> pending; // cancelled by the answer
};
SetAppIdState& AppIdState() {
    static SetAppIdState state;
    return state;
}

// Static storage lets a token that arrives after its request has ended still serve later calls.
std::optional<std::string>& LastPushToken() {
    static std::optional<std::string> token;
    return token;
}

} // namespace

MemoryInfo MemoryPlugin::GetMemoryInfo() {
    const INativePlugins::Memory memory = INativePlugins::Get().GetMemoryInfo();
    return {memory.totalMem, memory.availMem, memory.lowMemory};
}

std::string NativeAndroidData::GetCarrierData() { return INativePlugins::Get().GetCarrierData(); }
std::string NativeAndroidData::GetDeviceData() { return INativePlugins::Get().GetDeviceData(); }
std::string NativeAndroidData::GetDeviceInstallData() { return INativePlugins::Get().GetDeviceInstallData(); }
std::string NativeAndroidData::GetPlayStoreAvailableData() { return INativePlugins::Get().GetPlayStoreAvailableData(); }
int NativeAndroidData::GetSdkVersion() { return INativePlugins::Get().GetSdkVersion(); }

std::string NativeAndroidData::GetInstallSourceData() {
    // Below level 30 the plug-in is not asked: 29 returns an empty text, 30 goes on to the call.
    if (GetSdkVersion() < 30) {
        if (auto* logger = Solvendar::Logging::Logs().Warning())
            logger->Log("[SVDSDK][InstallData] Failed to get InstallSourceInfo. Build.VERSION < 30");
        return {};
    }
    return INativePlugins::Get().GetInstallSourceData();
}

Engine::Task<std::string> NativeAndroidData::RequestInstallReferrerData() {
    Engine::TaskCompletionSource<std::string> answer;
    // The callback holds its own copy of the completion source, so it may answer at once or after
    // this coroutine has suspended. The task finishes only when the plug-in calls back.
    INativePlugins::Get().RequestReferrerInstallData([answer](std::string result) { answer.TrySetResult(std::move(result)); });
    co_return co_await answer.Task();
}

std::string BuildNumber::GetBuildNumber() { return INativePlugins::Get().GetBuildNumber(); }

std::int64_t StartupTime::GetTimeFromStartup() { return INativePlugins::Get().TimeSinceOnCreate(); }

// A non-empty cached id is returned without a request. Otherwise the callback races a delay of
// TimeoutMs, and cancelling that delay is how the answer wakes the waiting coroutine.
Engine::Task<std::optional<std::string>> SetAppIdPlugin::RequestSetAppId() {
    INativePlugins& plugins = INativePlugins::Get();
    if (std::optional<std::string> cached = plugins.GetCachedSetAppId(); NonEmpty(cached)) co_return cached;
    SetAppIdState& state = AppIdState();
    auto pending = std::make_shared<Engine::CancellationTokenSource>();
    // Registered before the request because the callback may run inside GetSetAppId and compares
    // this pointer with its own source.
    state.pending = pending;
    state.appId.reset();
    plugins.GetSetAppId([pending](std::string appId) {
        SetAppIdState& s = AppIdState();
        s.appId = std::move(appId);
        // An older request's callback finds a different source here and leaves the newer request's
        // wait running.
        if (s.pending == pending) pending->Cancel();
    });
    // The Linux plug-ins answer inside the call, so the source is already cancelled and the delay
    // is skipped.
    if (!pending->IsCancellationRequested()) {
        try {
            co_await Engine::Delay(std::chrono::milliseconds(TimeoutMs), pending->Token());
        } catch (const Engine::OperationCanceledError&) {
            // The answer came first.
        }
    }
    // Cleared only if it is still this request's own; a newer request may have replaced it during
    // the wait. An answer after the timeout then just stores its id.
    if (state.pending == pending) state.pending.reset();
    if (NonEmpty(state.appId)) co_return state.appId;
    co_return std::nullopt;
}

// Drops the pending source without cancelling it, so a request still waiting runs to its timeout.
void SetAppIdPlugin::ResetForTests() { AppIdState() = {}; }

// Asks once, then checks the stored token about once a second: with 3 attempts, at roughly 0, 1
// and 2 seconds. A token left by an earlier call is returned immediately. Cancelling the delay is
// not caught here, so it reaches the caller.
Engine::Task<std::optional<std::string>> PushTokenUtils::GetAndroidPushToken(int attemptsCount, Engine::CancellationToken token) {
    INativePlugins::Get().GetPushToken([](std::string token) { LastPushToken() = std::move(token); });
    for (int attempt = 0; attempt < attemptsCount; ++attempt) {
        if (NonEmpty(LastPushToken())) co_return LastPushToken();
        co_await Engine::Delay(std::chrono::milliseconds(1000), token);
    }
    co_return std::nullopt;
}

std::optional<std::string> PushTokenUtils::PushToken() { return LastPushToken(); }
void PushTokenUtils::ResetForTests() { LastPushToken().reset(); }

// Reduces a locale to the form used for language choice. "zh-Hans-CN" has three parts and becomes
// "zh-Hans"; "en-US" stays as it is; "zh-CN" is decided by the system locale, so "zh-TW" there
// gives "zh-Hant".
std::string LanguageCode::Normalize(const std::string& code, const std::string& systemLocale) {
    std::vector<std::string> parts;
    // Splits at each dash; a code without one, even an empty code, still yields one part, so
    // parts[0] exists.
    for (std::size_t start = 0;;) {
        const std::size_t dash = code.find('-', start);
        parts.push_back(code.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    if (parts.size() >= 3) return parts[0] + "-" + parts[1];
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (code.rfind("zh", 0) != 0) return code;
    if (systemLocale.rfind("zh", 0) != 0) return code;
    const bool traditional = systemLocale.find("Hant") != std::string::npos || systemLocale.find("TW") != std::string::npos ||
                             systemLocale.find("HK") != std::string::npos || systemLocale.find("MO") != std::string::npos;
    return traditional ? "zh-Hant" : "zh-Hans";
}

std::string LanguageCode::Get() {
    std::string code;
    try {
        code = INativePlugins::Get().GetDefaultLocale();
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
        return EnglishDefaultCode;
    }
    return Normalize(code, Engine::Device::Locale());
}

bool CrossPromoAppCheck::CheckIfInstalled(const std::string& bundleId, const std::string&) {
    return INativePlugins::Get().CheckIfInstalled(bundleId);
}

std::vector<CrossPromoHelper::App> CrossPromoHelper::Apps() {
    return JSON::DeserializeFromResources<std::vector<App>>("CrossPromoApps", {}, true);
}

std::vector<std::string> CrossPromoHelper::InstalledApps() {
    std::vector<std::string> installed;
    for (const App& app : Apps()) {
        const bool answer = CrossPromoAppCheck::CheckIfInstalled(app.BundleId, app.UrlScheme + "://");
        if (auto* logger = Solvendar::Logging::Logs().Info()) {
            std::string line = "[SVDSDK][CrossPromo] Checking if app installed (\"";
            line.append(app.BundleId).append("\", \"").append(app.UrlScheme).append("\") -> ");
            line.append(answer ? "True" : "False");
            logger->Log(line);
        }
        if (answer) installed.push_back(app.BundleId);
    }
    return installed;
}

} // namespace SolVendar
