#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::Haptic::HapticConfigExtensions {

// The rows of the table the property holds, read afresh at every access; empty while the
// property or its table is absent.
inline ::BehaviorTree::ReadOnlyPropertyPtr<std::vector<HapticConfig::HapticEntry>> Entries(
    ::BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<const HapticConfig>> config) {
    return std::make_shared<::BehaviorTree::FuncStateProperty<std::vector<HapticConfig::HapticEntry>>>(
        [config = std::move(config)]() -> std::vector<HapticConfig::HapticEntry> {
            if (!config) return {};
            const std::shared_ptr<const HapticConfig> table = config->Value();
            if (!table) return {};
            return table->Entries;
        });
}

} // namespace Client::Runtime::Haptic::HapticConfigExtensions
