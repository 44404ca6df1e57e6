#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

// The small nodes the countdown and the event-end overlays share.
namespace Client::Runtime::StreakEventEndNodes {

// Running until the function answers true; then Success.
using TreeNodes::WaitUntil;
// One frame waited: Running on the first tick, Success on the next.
BehaviorTree::NodePtr WaitFrame();
// The label's text written (none: nothing).
BehaviorTree::NodePtr SetText(Engine::Ref<Engine::TextLabel> label, std::function<std::string()> text);
// The object switched on or off (none: nothing).
BehaviorTree::NodePtr SetActive(Engine::Ref<Engine::GameObject> object, bool active);
// The milestone targets of the configuration, in its order (none: empty).
std::vector<int> Targets(const StreakConfiguration* configuration);

} // namespace Client::Runtime::StreakEventEndNodes
