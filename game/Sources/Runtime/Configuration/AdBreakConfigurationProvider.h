#pragma once

#include <functional>
#include <memory>

#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/AdBreakConfiguration.h"
#include "game/Sources/Runtime/Configuration/BaseGameServerConfigurationProvider.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// The ad-break configuration: the copy held, else the remote-configuration value "adBreak"
// of the init call, else the built-in resource "AdBreakConfiguration"; the first found is
// held for the run. The record the start-up download registers is never read.
class AdBreakConfigurationProvider final : public BaseGameServerConfigurationProvider<AdBreakConfiguration> {
public:
    // The remote-configuration value under a key; null JSON when there is none.
    using RemoteValue = std::function<Engine::Json(std::string_view key)>;

    explicit AdBreakConfigurationProvider(std::shared_ptr<DownloadedConfigurations> registry = nullptr,
                                          RemoteValue remote = {})
        : BaseGameServerConfigurationProvider(std::move(registry)), m_remote(std::move(remote)) {}

    // The platform facade's remote configuration (the init call's values over the built-in
    // defaults), read when the provider first serves.
    static RemoteValue PlatformRemoteValue();

protected:
    std::shared_ptr<const AdBreakConfiguration> GetConfiguration() override;
    void ForgetHeld() override { m_held.reset(); }

private:
    RemoteValue m_remote;
    std::shared_ptr<const AdBreakConfiguration> m_held;
};

// Read-only state properties over a configuration, read on every read.
namespace AdBreakConfigurationExtensions {
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> RewardCoinsAmountAsState(
    std::shared_ptr<const AdBreakConfiguration> configuration);
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<double>> TimeoutBeforeAdMsAsState(
    std::shared_ptr<const AdBreakConfiguration> configuration);
std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<bool>> IsEnabledAsState(
    std::shared_ptr<const AdBreakConfiguration> configuration);
} // namespace AdBreakConfigurationExtensions

} // namespace Client::Runtime
