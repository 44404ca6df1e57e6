#pragma once

#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// Opens the weekly quests popup over the lobby: the lobby's button and its feature order run it.
class IOpenWeeklyQuestsPopupBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

} // namespace Client::Runtime
