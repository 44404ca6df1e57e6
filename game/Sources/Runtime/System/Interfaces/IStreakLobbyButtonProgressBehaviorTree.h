#pragma once

#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// The win-streak lobby button's progress, which the lobby's entry runs on its own instruction
// (not awaited).
class IStreakLobbyButtonProgressBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

} // namespace Client::Runtime
