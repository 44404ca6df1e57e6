#pragma once

#include <string>
#include <utility>

#include "packages/platform/ConfigProviders/IConfigProvider.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar::Configs {

// The remote configuration's value at `key` (a key or "/" path) read as T, read again and
// announced after every update of the configuration. A missing key or a conversion error
// (logged by the configuration) gives T's default. Dispose (or destruction) drops the
// subscription.
template <typename T>
class RemoteConfigConfigProvider final : public IConfigProvider<T> {
public:
    RemoteConfigConfigProvider(RemoteConfig::RemoteConfig& remoteConfig, std::string key) : m_key(std::move(key)) {
        // The handler runs only while the configuration raises, so the reference is alive then.
        m_connection = remoteConfig.Updated.Connect([this, &remoteConfig] {
            m_config = remoteConfig.template Get<T>(m_key);
            this->ConfigUpdated.Invoke();
        });
        m_config = remoteConfig.template Get<T>(m_key);
    }

    const T& Config() override { return m_config; }
    const std::string& Key() const noexcept { return m_key; }
    void Dispose() { m_connection.Disconnect(); }

private:
    std::string m_key;
    T m_config{};
    Engine::Connection m_connection;
};

} // namespace SolVendar::Configs
