#pragma once

#include "engine/Scenes/Component.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime::SceneDetachedRun {

// As EndWithOtherRunner: at every tick starts `node` on a new runner ticking every
// `updateInterval` ms and succeeds at once; but the run belongs to `owner`'s scene: its unload
// (or the owner gone by the tick) stops the run, so a detached tree never touches the scene's
// objects after it is gone. A run of the same graph still going is left be, with a warning.
BehaviorTree::NodePtr Start(BehaviorTree::NodePtr node, int updateInterval, Engine::Ref<Engine::Component> owner);

} // namespace Client::Runtime::SceneDetachedRun
