/*
 * Builds the ad provider whose name the configuration selects. Create fills the registry, then
 * settles the name in rising priority: built-in default, remote value, locally stored override. An
 * unregistered name falls back to the default, and only the chosen entry's constructor runs.
 */
#include "packages/ads/Providers/DefaultAdProviderFactory.h"

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "packages/ads/Config/AdsRemoteKeys.h"
#include "packages/ads/Providers/AdProvider.h"
#include "packages/ads/Providers/Dummy/DummyAdProvider.h"
#include "packages/ads/Providers/Max/MAXAdProvider.h"
#include "packages/ads/Providers/Max/MediationSdkStandIn.h"
#include "packages/ads/Providers/Max/PreBidSdkStandIn.h"
#include "packages/platform/GameServer/GameServer.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Ads {

// Replacing in place keeps names unique and the order of first registration, which the logged list
// follows.
void DefaultAdProviderFactory::RegisterAdProvider(const std::string& name, Constructor constructor) {
    for (auto& entry : m_registry) {
        if (entry.first == name) {
            entry.second = std::move(constructor);
            return;
        }
    }
    m_registry.emplace_back(name, std::move(constructor));
}

std::vector<std::string> DefaultAdProviderFactory::RegisteredNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_registry) names.push_back(entry.first);
    return names;
}

void DefaultAdProviderFactory::RegisterAdProviders() {
    RegisterAdProvider("dummy", [] { return std::make_shared<DummyAdProvider>(); });
    // On this platform the SDKs are the in-process stand-ins.
    RegisterAdProvider("max", [] {
        // The id function reads the settings when the provider calls it, not at registration.
        return std::make_shared<MAXAdProvider>(std::make_shared<MediationSdkStandIn>(), std::make_shared<PreBidSdkStandIn>(),
                                               [] { return GameServer::GameServer(Engine::Runtime::Current().Settings()).ExternalId(); });
    });
}

std::shared_ptr<AdProvider> DefaultAdProviderFactory::Create() {
    // Runs on every Create, so a constructor registered earlier under a name that
    // RegisterAdProviders also uses is replaced.
    RegisterAdProviders();
    Logger::Log("[SVDSDK][Ads] Available ad providers: [{}]", fmt::join(RegisteredNames(), ", "));
    RemoteConfig::RemoteConfig* remote = m_remoteConfig ? m_remoteConfig() : nullptr;
    std::string name = defaultAdProviderName;
    if (remote) name = remote->GetStringWithExplicitDefaultValue(AdsRemoteKeys::Mediation, defaultAdProviderName).value_or(defaultAdProviderName);
    const Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    // Checked last so that it wins: remote "max" with a stored "dummy" gives "dummy". Presence of
    // the key is enough; an empty stored text also replaces the name.
    if (settings.HasKey(AdProviderNameOverridePrefsKey)) name = settings.GetString(AdProviderNameOverridePrefsKey);

    // The result points into m_registry, so nothing may be registered until the entry has been
    // used.
    const auto find = [this](const std::string& wanted) {
        for (const auto& entry : m_registry)
            if (entry.first == wanted) return &entry;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<const std::pair<std::string, Constructor>*>(nullptr);
    };
    const auto* entry = find(name);
    if (!entry) {
        Logger::LogError("[SVDSDK][Ads] Unknown AdProvider name \"{}\". Falling back to \"{}\"", name, defaultAdProviderName);
        name = defaultAdProviderName;
        entry = find(name);
    }
    Logger::Log("[SVDSDK][Ads] Using AdProvider \"{}\"", name);
    // Null when the default is not registered either, or when the entry holds an empty function.
    return entry && entry->second ? entry->second() : nullptr;
}

} // namespace SolVendar::Ads
