#pragma once

#include <memory>
#include <optional>
#include <string>

#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace Client::Runtime {

// The current activity's name as the chip animations read it (the application's current
// activity state is one); chip animations play only in "GameField".
using ActivityNameProperty = BehaviorTree::IReadOnlyStateProperty<std::optional<std::string>>;

inline bool IsGameFieldActivity(const std::shared_ptr<ActivityNameProperty>& activity) {
    if (!activity) return false;
    const std::optional<std::string> name = activity->Value();
    return name && *name == "GameField";
}

} // namespace Client::Runtime
