#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "packages/ads/Providers/IAdProviderFactory.h"

namespace SolVendar::RemoteConfig {
class RemoteConfig;
}

namespace SolVendar::Ads {

// The mediation provider by name: "ads_mediation" (default defaultAdProviderName), replaced by
// the stored developer override "SVD_AdManager_AdProviderNameOverride" when that key exists;
// an unregistered name is an error line and the default. Each Create makes a new provider
// (none when not even the default is registered).
class DefaultAdProviderFactory : public IAdProviderFactory {
public:
    static constexpr const char* AdProviderNameOverridePrefsKey = "SVD_AdManager_AdProviderNameOverride";
    using Constructor = std::function<std::shared_ptr<AdProvider>()>;

    // The remote configuration is read at each Create; none reads as absent keys.
    explicit DefaultAdProviderFactory(std::function<RemoteConfig::RemoteConfig*()> remoteConfig)
        : m_remoteConfig(std::move(remoteConfig)) {}

    std::shared_ptr<AdProvider> Create() override;
    // Registers the system's providers (the providers add theirs here).
    virtual void RegisterAdProviders();
    // A name registered again keeps its place and takes the new constructor.
    void RegisterAdProvider(const std::string& name, Constructor constructor);
    std::vector<std::string> RegisteredNames() const;

    std::string defaultAdProviderName = "max";

private:
    std::function<RemoteConfig::RemoteConfig*()> m_remoteConfig;
    std::vector<std::pair<std::string, Constructor>> m_registry;
};

} // namespace SolVendar::Ads
