#pragma once

#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// The race button's level-up on the lobby, which the lobby's entry runs on its own instruction
// (not awaited).
class IRaceLobbyLevelUpBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

} // namespace Client::Runtime
