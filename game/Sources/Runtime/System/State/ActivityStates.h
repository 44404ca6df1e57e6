#pragma once

#include <string>

#include "game/Sources/Runtime/_FuturePackages/BehaviorTree/State/ValueState.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace Client::Runtime {

// The hand-shake flag: false from a load request until the new activity's first tree
// reports it ready. One for the run, no change event.
class NextActivityIsReadyState final : public ValueState<bool> {};

// Bound by the dispatcher scene, seen by the scenes it loads:
// an activity was loaded after another one (false after the first load and after a reload);
class SwitchedFromDifferentActivityState final : public ValueState<bool> {};
// the activities whose load has begun and whose unload has not finished, in load order.
class AllLoadedActivitiesList final : public BehaviorTree::StateList<std::string> {};

} // namespace Client::Runtime
