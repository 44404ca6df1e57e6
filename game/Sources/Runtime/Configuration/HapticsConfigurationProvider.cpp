/*
 * Registers the haptics provider in a container and gives access to its table, by row or as a
 * property, going through Configuration() at each read so that a changed table is picked up.
 */
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"

#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime {

void HapticsConfigurationProvider::BindOnce(Engine::DiContainer& container) {
    // Makes repeated calls harmless: the second one finds the binding and adds nothing.
    if (container.HasBinding<HapticsConfigurationProvider>()) return;
    container.Bind<HapticsConfigurationProvider>()
        .FromMethod([](Engine::DiContainer& c) {
            return std::make_shared<HapticsConfigurationProvider>(c.TryResolve<DownloadedConfigurations>());
        })
        .AsSingle();
}

std::optional<Haptic::HapticConfig::HapticEntry> HapticsConfigurationProvider::FirstEntry(Haptic::HapticConfig::EntryType type) {
    const std::shared_ptr<const Haptic::HapticConfig> config = Configuration();
    if (!config) return std::nullopt;
    return config->FirstEntry(type);
}

::BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const Haptic::HapticConfig>> HapticsConfigurationProvider::ConfigurationAsProperty() {
    return std::make_shared<::BehaviorTree::FuncStateProperty<std::shared_ptr<const Haptic::HapticConfig>>>(
        [this] { return Configuration(); });
}

} // namespace Client::Runtime
