#pragma once

#include <memory>
#include <optional>

#include "game/Sources/Runtime/Configuration/GameServerConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

// The plain provider of the haptics table ("haptics_configuration"): the copy held, else the
// downloaded table, else the built-in resource "HapticsConfiguration". Made without a
// registry it stands alone and serves the resource; a missing or unreadable one logs
// "Failed to load JSON file: HapticsConfiguration" and gives no table (tried again at the
// next read).
class HapticsConfigurationProvider : public GameServerConfigurationProvider<Haptic::HapticConfig> {
public:
    static constexpr const char* ResourceName = "HapticsConfiguration";

    using GameServerConfigurationProvider::GameServerConfigurationProvider;

    // Binds one provider over the context's DownloadedConfigurations (standing alone when
    // none is bound), unless this context or a parent already binds one.
    static void BindOnce(Engine::DiContainer& container);

    // The first row of that type in the table now; none without a table or such a row.
    std::optional<Haptic::HapticConfig::HapticEntry> FirstEntry(Haptic::HapticConfig::EntryType type);
    // The table, read at every access.
    ::BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const Haptic::HapticConfig>> ConfigurationAsProperty();
};

} // namespace Client::Runtime
