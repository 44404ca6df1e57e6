#pragma once

#include <memory>
#include <optional>

#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/commands/Commands/INoResponseCommand.h"

namespace Client::Runtime::Haptic {

// Plays one row of the haptics table through HapticService::Instance().
// - No row: nothing.
// - Otherwise it stops a running vibration (also while haptics are off), then plays the clip
//   (with the row's preset as fallback) when there is one, else a constant vibration when the
//   preset is -1, else the preset.
// - Nothing escapes: a failure is logged as "Playing haptic failed: <message>" with the
//   exception entry.
class PlayOneShotHaptic final : public ::Commands::INoResponseCommand<std::optional<HapticConfig::HapticEntry>> {
public:
    void Execute(std::optional<HapticConfig::HapticEntry> data) override;

    // Action node: the first row of `type` in the provider's table, looked up when the node
    // runs, played; Success.
    static ::BehaviorTree::NodePtr PlayAsNode(std::shared_ptr<PlayOneShotHaptic> command,
                                              std::shared_ptr<HapticsConfigurationProvider> provider,
                                              HapticConfig::EntryType type);
};

} // namespace Client::Runtime::Haptic
