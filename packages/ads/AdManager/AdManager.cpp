#include "packages/ads/AdManager/AdManager.h"

#include <exception>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Scenes/GameObject.h"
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

} // namespace SolVendar::Ads
