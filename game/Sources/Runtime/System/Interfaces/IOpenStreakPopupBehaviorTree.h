#pragma once

#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// The win-streak popup's opener, run by the lobby's feature order; the streak feature binds it.
class IOpenStreakPopupBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

} // namespace Client::Runtime
