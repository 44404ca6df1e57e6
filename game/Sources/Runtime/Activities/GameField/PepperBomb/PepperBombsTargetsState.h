#pragma once

#include "game/Sources/Runtime/Configuration/Board/FieldCoordinates.h"
#include "packages/behaviortree/Core/State/Collection/StateList.h"

namespace Client::Runtime {

// The cells targeted by rockets in flight, one entry per rocket: an entry is added when the
// target is chosen and one equal entry leaves when that rocket's launch has completed.
class PepperBombsTargetsState final : public BehaviorTree::StateList<FieldCoordinates> {};

} // namespace Client::Runtime
