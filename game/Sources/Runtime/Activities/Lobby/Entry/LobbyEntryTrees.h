#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Interfaces/IRaceLobbyLevelUpBehaviorTree.h"
#include "game/Sources/Runtime/System/Interfaces/IStreakLobbyButtonProgressBehaviorTree.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// The trees the lobby's entry hands on to, each entered through its own small interface.
// The race's level-up on the lobby: IRaceLobbyLevelUpBehaviorTree (System/Interfaces).
// The win-streak lobby button's progress: IStreakLobbyButtonProgressBehaviorTree (System/Interfaces).
// The lobby's features shown one at a time, the entry's last step.
class ILobbyFeaturesAppearanceBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

} // namespace Client::Runtime
