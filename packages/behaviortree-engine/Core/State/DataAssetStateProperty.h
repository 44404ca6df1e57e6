#pragma once

#include "packages/behaviortree-engine/Core/EngineNamespace.h"

#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree::Engine {

// A piece of state kept outside the scenes: one shared instance that every scene linking
// it sees, so a value set while one scene runs is seen by the next.
template <typename TValue>
class DataAssetStateProperty : public virtual IStateProperty<TValue> {
public:
    TValue Value() const override = 0;
    void SetValue(TValue value) override = 0;

protected:
    DataAssetStateProperty() = default;
};

// The read-only form.
template <typename TValue>
class ReadOnlyDataAssetStateProperty : public virtual IReadOnlyStateProperty<TValue> {
public:
    TValue Value() const override = 0;

protected:
    ReadOnlyDataAssetStateProperty() = default;
};

} // namespace BehaviorTree::Engine
