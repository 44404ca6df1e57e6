#pragma once

#include <memory>
#include <optional>

#include "game/Sources/Runtime/_FuturePackages/Haptic/HapticConfig.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// The provider of the haptics table ("haptics_configuration"). Until the remote feature
// configurations are downloaded by the game it serves the built-in resource
// "HapticsConfiguration", read on first use and kept; a missing or unreadable resource logs
// "Failed to load JSON file: HapticsConfiguration" once and gives no table.
class HapticsConfigurationProvider {
public:
    static constexpr const char* ResourceName = "HapticsConfiguration";

    virtual ~HapticsConfigurationProvider() = default;

    // The table, or null.
    virtual std::shared_ptr<const Haptic::HapticConfig> Configuration();

    // The first row of that type in the table now; none without a table or such a row.
    std::optional<Haptic::HapticConfig::HapticEntry> FirstEntry(Haptic::HapticConfig::EntryType type);
    // The table, read at every access.
    ::BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const Haptic::HapticConfig>> ConfigurationAsProperty();

private:
    bool m_loaded = false;
    std::shared_ptr<const Haptic::HapticConfig> m_builtIn;
};

} // namespace Client::Runtime
