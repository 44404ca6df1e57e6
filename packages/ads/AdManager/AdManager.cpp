#include "packages/ads/AdManager/AdManager.h"

#include <exception>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/platform/Lifecycle/IAppLifecycleHelper.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Ads {

AdManager::~AdManager() = default;

void AdManager::Init(IAppLifecycleHelper& lifecycle, RemoteConfig::RemoteConfig& config) {
    Engine::GameObject& object = Engine::GameObject::Create("SVDAdManager");
    Engine::GameObject::DontDestroyOnLoad(object);
    m_runner = object.AddComponent<AdsRoutineRunner>();
    m_object = object;
    m_connections.push_back(lifecycle.OnApplicationPauseEvent().Connect([this](bool paused, float) { OnApplicationPause(paused); }));
    m_connections.push_back(config.Updated.Connect([this] { LoadSettings(); }));
    m_statsInitialized = true;
    m_providerInit = StartProvider();
}

Engine::Task<> AdManager::StartProvider() {
    try {
        co_await InitializeProvider();
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "[SVDSDK][Ads] Ad provider initialization failed");
    }
}

Engine::Task<> AdManager::InitializeProvider() { co_return; }

void AdManager::OnApplicationPause(bool) { ++m_pauseEvents; }

void AdManager::LoadSettings() { ++m_settingsLoads; }

bool AdManager::DebugLogsEnabled() const { return Engine::Runtime::Current().Settings().GetInt(DebugLogsPrefsKey, 0) == 1; }

void AdManager::SetDebugLogsEnabled(bool enabled) { Engine::Runtime::Current().Settings().SetInt(DebugLogsPrefsKey, enabled ? 1 : 0); }

namespace {

Engine::Task<bool> CompleteAfter(std::chrono::milliseconds after, bool completed) {
    co_await Engine::Delay(after);
    co_return completed;
}

} // namespace

AdShowResult AdManager::Show(std::string kind, const std::string& placement, const CustomAnalyticParams& custom) {
    Calls.push_back(Call{std::move(kind), placement, custom});
    const auto scripted = Scripts.find(placement);
    const Script& script = scripted != Scripts.end() ? scripted->second : DefaultScript;
    AdShowResult result;
    if (script.refuse) {
        Engine::TaskCompletionSource<bool> refused;
        refused.SetResult(false);
        result.Task = refused.Task();
        return result;
    }
    result.WasShown = true;
    result.Info = AdInfo{"stand-in-unit", "stand-in", placement, 0.0};
    result.Task = CompleteAfter(script.after, script.completed);
    return result;
}

AdShowResult AdManager::ShowInterstitial(const std::string& placement, const CustomAnalyticParams& custom) {
    return Show("interstitial", placement, custom);
}

AdShowResult AdManager::ShowRewardedVideo(const std::string& placement, const CustomAnalyticParams& custom) {
    return Show("rewarded", placement, custom);
}

void AdManager::ShowBanner() {
    Calls.push_back(Call{"show_banner", {}, std::nullopt});
    m_bannerShown = true;
}

void AdManager::HideBanner() {
    Calls.push_back(Call{"hide_banner", {}, std::nullopt});
    m_bannerShown = false;
}

} // namespace SolVendar::Ads
