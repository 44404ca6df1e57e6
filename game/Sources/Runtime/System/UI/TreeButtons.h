#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime::TreeButtons {

// Wires a button's clicks to run `tree` on a new run instruction of `instructionHost` (a
// tree that switches its own button off must not hold its instruction there). Returns the
// button.
Engine::Button& RunOnClick(Engine::Button& button, BehaviorTree::Engine::ComponentBehaviorTree<>& tree,
                           Engine::GameObject& instructionHost);

} // namespace Client::Runtime::TreeButtons
