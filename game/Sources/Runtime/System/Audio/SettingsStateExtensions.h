#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Audio/SettingsState.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime::SettingsStateExtensions {

// Action node: stores both switches as the ints "EnableAudio" and "EnableMusic" (1 on, 0 off)
// in the current runtime's stored settings and saves them at once; Success.
::BehaviorTree::NodePtr SaveSettings(std::shared_ptr<SettingsState> settingsState);

} // namespace Client::Runtime::SettingsStateExtensions
