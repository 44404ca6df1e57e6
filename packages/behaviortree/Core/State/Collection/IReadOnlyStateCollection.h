#pragma once

#include <memory>

#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

namespace BehaviorTree {

// A state property whose Value is the live sequence of its elements, with a live
// count. Collections raise no change events: readers pull the contents of the
// moment they read. The sequence must not change while a caller enumerates it.
template <typename TValue>
class IReadOnlyStateCollection : public virtual IReadOnlyStateProperty<Seq<TValue>> {
public:
    using ElementType = TValue;

    // A new property at every call; each of its reads gives the number of elements then.
    virtual std::shared_ptr<IReadOnlyStateProperty<int>> Count() const = 0;
};

template <typename TValue>
using ReadOnlyStateCollectionPtr = std::shared_ptr<IReadOnlyStateCollection<TValue>>;

} // namespace BehaviorTree
