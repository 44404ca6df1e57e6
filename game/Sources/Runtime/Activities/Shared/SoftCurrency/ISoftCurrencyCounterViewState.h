#pragma once

#include "engine/Math/Vector3.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace Client::Runtime {

// What trees see of an on-screen coins counter: the shown amount as a read-write property
// (a write makes the counter count to it) and where the counter stands in the world, the
// landing point of flying coins.
class ISoftCurrencyCounterViewState : public virtual BehaviorTree::IStateProperty<int> {
public:
    virtual Engine::Vector3 WorldPosition() const = 0;
};

} // namespace Client::Runtime
