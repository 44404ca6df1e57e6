#include "packages/platform/SDK/SDK.h"

#include <chrono>
#include <cmath>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Device/Device.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Time/Clock.h"
#include "packages/platform/Logging/Logs.h"
#include "packages/platform/Storage/Storage.h"

namespace SolVendar {

namespace {

struct Holder {
    std::shared_ptr<RemoteConfig::RemoteConfig> remoteConfig;
    std::shared_ptr<SDKStats> stats;
    std::shared_ptr<DataRegulationsManager> dataRegulations;
    std::shared_ptr<SDKSettings> settings;
    std::shared_ptr<Rewards::RewardsManager> rewards;
    Engine::GameObject* sceneObject = nullptr;
    AppLifecycleHelper* lifecycleHelper = nullptr;
};
Holder& Core() {
    static Holder holder;
    return holder;
}

void Info(std::string_view line) {
    if (auto* logger = Solvendar::Logging::Logs().Info()) logger->Log(line);
}

Engine::Task<> CrashMetadataRoutine() {
    SDKCore::SetCrashMetadata("idfv", Engine::Device::Identifier(Engine::Runtime::Current().Settings()));
    CrashReports::HandlerPairs().push_back({"total_disk_space", FileSystem::GetTotalDiskSpacePretty()});
    CrashReports::HandlerPairs().push_back({"free_disk_space", FileSystem::GetFreeDiskSpacePretty()});
    const std::string idfa = co_await IDFAHelper::GetAsync();
    SDKCore::SetCrashMetadata("idfa", idfa);
}

Engine::TaskCompletionSource<bool>& AltTesterReadySignal() {
    static Engine::TaskCompletionSource<bool> ready;
    return ready;
}

} // namespace

bool SDKSettings::DebugLogsEnabled() const noexcept {
    return static_cast<int>(Logger::GetLogLevel()) > static_cast<int>(LogLevel::Error);
}
void SDKSettings::SetDebugLogsEnabled(bool enabled) noexcept { Logger::SetLogLevel(enabled ? LogLevel::Info : LogLevel::Error); }

std::vector<CrashReports::Pair>& CrashReports::HandlerPairs() {
    static std::vector<Pair> pairs;
    return pairs;
}
std::vector<CrashReports::Pair>& CrashReports::ServicePairs() {
    static std::vector<Pair> pairs;
    return pairs;
}

RemoteConfig::RemoteConfig& SDKCore::RemoteConfig() {
    if (!Core().remoteConfig) Core().remoteConfig = std::make_shared<RemoteConfig::RemoteConfig>();
    return *Core().remoteConfig;
}
void SDKCore::SetRemoteConfig(std::shared_ptr<RemoteConfig::RemoteConfig> config) { Core().remoteConfig = std::move(config); }

SDKStats& SDKCore::Stats() {
    if (!Core().stats) Core().stats = std::make_shared<SDKStats>(Engine::Runtime::Current().Settings(), ApplicationVersion);
    return *Core().stats;
}
void SDKCore::SetStats(std::shared_ptr<SDKStats> stats) { Core().stats = std::move(stats); }

DataRegulationsManager& SDKCore::DataRegulations() {
    if (!Core().dataRegulations)
        Core().dataRegulations = std::make_shared<DataRegulationsManager>();
    return *Core().dataRegulations;
}
void SDKCore::SetDataRegulations(std::shared_ptr<DataRegulationsManager> manager) {
    Core().dataRegulations = std::move(manager);
}

Rewards::RewardsManager* SDKCore::Rewards() noexcept { return Core().rewards.get(); }
void SDKCore::SetRewards(std::shared_ptr<Rewards::RewardsManager> rewards) { Core().rewards = std::move(rewards); }

SDKSettings& SDKCore::Settings() {
    if (!Core().settings) Core().settings = std::make_shared<SDKSettings>();
    return *Core().settings;
}

Engine::GameObject* SDKCore::SceneObject() noexcept { return Core().sceneObject; }
AppLifecycleHelper* SDKCore::LifecycleHelper() noexcept { return Core().lifecycleHelper; }
bool SDKCore::Initialized() noexcept { return s_initialized; }

void SDKCore::InitSceneObject() {
    Engine::GameObject& object = Engine::GameObject::Create("SolvendarSDK");
    Engine::GameObject::DontDestroyOnLoad(object);
    Core().lifecycleHelper = &object.AddComponent<AppLifecycleHelper>();
    Core().sceneObject = &object;
}

Engine::Task<> SDKCore::RetryCooldown(float seconds, float maxCooldown, Engine::CancellationTokenSource* cts) {
    const double delay = static_cast<double>(std::min(seconds, maxCooldown)) * cooldownScale;
    // Not a number or negative waits 0; the fraction is dropped.
    const std::int64_t ms = delay > 0 ? static_cast<std::int64_t>(std::min(delay, 2147483647.0)) : 0;
    Engine::CancellationToken token = Engine::CancellationToken::None();
    if (cts != nullptr) token = cts->Token();
    try {
        co_await Engine::Delay(std::chrono::milliseconds(ms), token);
    } catch (...) {
        // A cancelled or failed wait still ends the cooldown normally.
    }
}

void SDKCore::SetCrashMetadata(const std::string& key, const std::string& value) noexcept {
    try {
        CrashReports::HandlerPairs().push_back({key, value});
        CrashReports::ServicePairs().push_back({key, value});
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "SetCrashMetadata");
    }
}

void SDKCore::UnitTestCleanup() {
    Core().settings.reset();
    Core().stats.reset();
    Core().remoteConfig.reset();
    Core().rewards.reset();
    if (Core().sceneObject) Engine::Object::DestroyImmediate(Core().sceneObject);
    Core().sceneObject = nullptr;
    Core().lifecycleHelper = nullptr;
    cooldownScale = 100.0f;
    s_initialized = false;
}

void SDK::SetLogLevelFromRemoteConfig() {
    const std::optional<std::string> level = RemoteConfig().GetString("debug/log_level");
    if (!level || level->empty()) return;
    Logger::ApplyRemoteLogLevel(*level);
    std::string line = "[SVDSDK] Custom log level \"";
    line.append(*level).append("\"");
    Info(line);
}

void SDK::SetDefaultCrashMetadata() { CrashMetadataRoutine().Forget(); }

void SDK::Init() {
    if (SDKCore::s_initialized) {
        if (auto* logger = Solvendar::Logging::Logs().Error()) logger->Log("[SVDSDK] Already initialized");
        return;
    }
    const auto run = [](std::string_view name, const std::function<void()>& step) {
        try {
            if (StepStarted) StepStarted(name);
            step();
        } catch (...) {
            if (auto* logger = Solvendar::Logging::Logs().Error()) {
                std::string line = "[SVDSDK] Init step ";
                line.append(name).append(" failed");
                logger->Log(line);
            }
            Engine::Log::Exception(std::current_exception());
        }
    };
    run("RemoteLogLevel", [] { SetLogLevelFromRemoteConfig(); });
    Info("[SVDSDK] Init");
    SDKCore::s_initialized = true;
    run("SceneObject", [] { SDKCore::InitSceneObject(); });
    run("Storage", [] {
        if (AppLifecycleHelper* lifecycle = SDKCore::LifecycleHelper()) Storage::Init(*lifecycle);
    });
    run("Stats", [] { Stats().Init(); });
    run("Rewards", [] {
        if (Rewards::RewardsManager* rewards = SDKCore::Rewards()) rewards->Init();
    });
    run("CrashMetadata", [] { SetDefaultCrashMetadata(); });
}

void AltTesterHelper::AltTesterReady() { AltTesterReadySignal().TrySetResult(true); }

Engine::Task<> AltTesterHelper::WaitForAltTester() {
    const auto start = Engine::Clock::Get().Monotonic();
    co_await AltTesterReadySignal().Task();
    const double ms = std::chrono::duration<double, std::milli>(Engine::Clock::Get().Monotonic() - start).count();
    std::string line = "[SVDSDK] WaitForAltTester waited ";
    line.append(Engine::Text::ToString(ms)).append(" ms");
    Engine::Log::Info("{}", line);
}

void AltTesterHelper::EnableDebugLogs() { Logger::SetLogLevel(LogLevel::Info); }

} // namespace SolVendar
