/*
 * Supplies the ad break configuration, from the remote value if that is an object and from the
 * built-in resource otherwise. The first result is held and returned to later callers. The
 * extension functions wrap a configuration's fields as read-only state properties.
 */
#include "game/Sources/Runtime/Configuration/AdBreakConfigurationProvider.h"

#include <exception>

#include "game/Sources/Runtime/Configuration/GameServerConfigurationProvider.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

AdBreakConfigurationProvider::RemoteValue AdBreakConfigurationProvider::PlatformRemoteValue() {
    // The SDK is asked when the returned function is called, not when it is made.
    return [](std::string_view key) { return SolVendar::SDK::RemoteConfig().GetObject<Engine::Json>(key); };
}

std::shared_ptr<const AdBreakConfiguration> AdBreakConfigurationProvider::GetConfiguration() {
    // While a result is held, a changed remote value goes unnoticed.
    if (m_held) return m_held;
    if (m_remote) {
        Engine::Json value;
        try {
            // If this throws, `value` stays null, so the checks below log no second error and the
            // resource is used.
            value = m_remote(AdBreakConfiguration::RemoteConfigKey);
        } catch (const std::exception& e) {
            Engine::Log::Error("The remote value \"{}\" can't be read ({}); the built-in ad break is used",
                               AdBreakConfiguration::RemoteConfigKey, e.what());
        }
        // An object wins as a whole: keys it lacks take the class defaults, not the resource's
        // values.
        if (value.is_object()) return m_held = std::make_shared<const AdBreakConfiguration>(value.get<AdBreakConfiguration>());
        if (!value.is_null())
            Engine::Log::Error("The remote value \"{}\" is not an object; the built-in ad break is used",
                               AdBreakConfiguration::RemoteConfigKey);
    }
    return m_held = LoadConfigurationResource<AdBreakConfiguration>();
}

namespace AdBreakConfigurationExtensions {

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<int>> RewardCoinsAmountAsState(
    std::shared_ptr<const AdBreakConfiguration> configuration) {
    // The lambda shares ownership, so the configuration lives as long as the property. It must not
    // be null, as each read dereferences it.
    return std::make_shared<BehaviorTree::FuncStateProperty<int>>(
        [configuration] { return configuration->RewardCoinsAmount(); });
}

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<double>> TimeoutBeforeAdMsAsState(
    std::shared_ptr<const AdBreakConfiguration> configuration) {
    return std::make_shared<BehaviorTree::FuncStateProperty<double>>(
        [configuration] { return static_cast<double>(configuration->TimeoutBeforeAdMs()); });
}

std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<bool>> IsEnabledAsState(
    std::shared_ptr<const AdBreakConfiguration> configuration) {
    return std::make_shared<BehaviorTree::FuncStateProperty<bool>>([configuration] { return configuration->IsEnabled(); });
}

} // namespace AdBreakConfigurationExtensions

} // namespace Client::Runtime
