#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree/Core/State/Collection/IStateList.h"

namespace Client::Runtime::BackgroundLayers {

// Deactivates every live object of `list` and activates the one at `index`; an index outside
// the list shows none. Empty slots and destroyed objects are skipped.
void ShowOnly(const BehaviorTree::IStateList<Engine::Ref<Engine::GameObject>>& list, int index);

} // namespace Client::Runtime::BackgroundLayers
