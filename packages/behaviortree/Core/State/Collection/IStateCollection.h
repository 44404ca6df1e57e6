#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

namespace BehaviorTree {

// A writable collection: SetValue replaces the contents with the elements of the
// given sequence (an absent sequence empties it).
template <typename TValue>
class IStateCollection : public virtual IReadOnlyStateCollection<TValue>, public virtual IStateProperty<Seq<TValue>> {
public:
    // Default equality of the element type.
    virtual bool Contains(const TValue& v) const = 0;
    virtual void Clear() = 0;
};

template <typename TValue>
using StateCollectionPtr = std::shared_ptr<IStateCollection<TValue>>;

} // namespace BehaviorTree
