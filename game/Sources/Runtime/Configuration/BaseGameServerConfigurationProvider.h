#pragma once

#include <memory>
#include <string>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/IConfigurationProvider.h"

namespace Client::Runtime {

// The base of the providers of downloaded configurations.
// - Configuration (and Get): InvalidOperationError until the start-up download has
//   registered T, also while a copy is held; then GetConfiguration().
// - A provider made without a registry stands alone (tests, tools): it owns an empty
//   registry and serves as if T were registered absent until SetDownloaded.
template <typename T>
class BaseGameServerConfigurationProvider : public IConfigurationProvider<T> {
public:
    explicit BaseGameServerConfigurationProvider(std::shared_ptr<DownloadedConfigurations> registry = nullptr)
        : m_standalone(!registry),
          m_registry(registry ? std::move(registry) : std::make_shared<DownloadedConfigurations>()) {}

    std::shared_ptr<const T> Configuration() {
        if (!m_standalone && !m_registry->template IsRegistered<T>()) {
            std::string message = "Configuration ";
            message.append(T::TypeName)
                .append(" wasn't downloaded yet. Configuration provider should not be used before ")
                .append("DownloadGameServerConfigurationsCommand finish it's execution");
            throw Engine::InvalidOperationError(message);
        }
        return GetConfiguration();
    }
    std::shared_ptr<const T> Get() override { return Configuration(); }

    // Registers `record` (none: registered absent) in the provider's registry and drops the
    // held copy, so the next read serves it.
    void SetDownloaded(std::shared_ptr<const T> record) {
        m_registry->template Register<T>(std::move(record));
        ForgetHeld();
    }

protected:
    virtual std::shared_ptr<const T> GetConfiguration() = 0;
    virtual void ForgetHeld() {}
    // The registered record; null when absent.
    std::shared_ptr<const T> Downloaded() const { return m_registry->template Get<T>(); }

private:
    bool m_standalone;
    std::shared_ptr<DownloadedConfigurations> m_registry;
};

} // namespace Client::Runtime
