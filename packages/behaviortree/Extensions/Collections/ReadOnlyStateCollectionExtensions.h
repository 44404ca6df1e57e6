#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Repeater.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/Nodes/Loops/ForEach.h"
#include "packages/behaviortree/Core/Nodes/Loops/ForEachParallel.h"
#include "packages/behaviortree/Core/State/Collection/CollectionTraits.h"
#include "packages/behaviortree/Core/State/Collection/FuncStateCollection.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"
#include "packages/behaviortree/Extensions/Math/ArithmeticOperators.h"

// Read-only collections from sequences, and loops over read-only collections.
namespace BehaviorTree::ReadOnlyStateCollectionExtensions {

// A live view: a FuncStateCollection that returns this same sequence at every read,
// so Count counts it anew each time.
template <typename T>
ReadOnlyStateCollectionPtr<T> ToReadOnlyStateCollection(Seq<T> enumerable) {
    return std::make_shared<FuncStateCollection<T>>([enumerable = std::move(enumerable)] { return enumerable; });
}

// A live view of whatever sequence the property holds, read at every access.
template <SequenceProperty P, typename T = SequenceElement<P>>
ReadOnlyStateCollectionPtr<T> ToReadOnlyStateCollection(std::shared_ptr<P> enumerable) {
    ReadOnlyPropertyPtr<Seq<T>> source = std::move(enumerable);
    return std::make_shared<FuncStateCollection<T>>([source = std::move(source)] { return ::Engine::Deref(source, "Sequence property").Value(); });
}

// A ForEach node: every start builds the subtrees of all elements, run one after another.
template <ReadOnlyCollectionType C, typename T = typename C::ElementType>
NodePtr ForEach(std::shared_ptr<C> collection, std::type_identity_t<ElementFactory<T>> factory) {
    return std::make_shared<BehaviorTree::ForEach<T>>(ReadOnlyStateCollectionPtr<T>(std::move(collection)), std::move(factory));
}

// A ForEachParallel node: every start builds and starts the subtrees of all elements.
template <ReadOnlyCollectionType C, typename T = typename C::ElementType>
NodePtr ForEachParallel(std::shared_ptr<C> collection, std::type_identity_t<ElementFactory<T>> factory) {
    return std::make_shared<BehaviorTree::ForEachParallel<T>>(ReadOnlyStateCollectionPtr<T>(std::move(collection)), std::move(factory));
}

// A loop that visits one element at a time and refuses to go on when the count changed.
// - At each start the position goes back to 0 and the count is remembered.
// - Before each element: a count different from the remembered one raises
//   InvalidOperationError "ForEachReset: Failed due to collection was modified!".
// - Each element's subtree is built from its value when it is reached, and run to its
//   end (Running passes up); on Success the position advances. Elements that finish at
//   once are all visited within one tick.
// - The loop goes on while the number visited is below the current count: when the
//   count drops to that number or below, the loop ends with Success without the guard.
// - Failure of a subtree ends the loop with Failure; an exception leaves the tick.
// Only a change of the count is noticed, not an element replaced in place. After an
// error (the guard's or an element's), an end and a new start count afresh and visit
// from the first element. One built node holds one position: using it in two places
// at once shares it.
template <ReadOnlyCollectionType C, typename T = typename C::ElementType>
NodePtr ForEachReset(std::shared_ptr<C> collection, std::type_identity_t<ElementFactory<T>> factory) {
    using StatePropertyOperators::Assign;
    using StatePropertyOperators::Increment;

    ReadOnlyStateCollectionPtr<T> source = std::move(collection);
    auto index = std::make_shared<StateProperty<int>>(0);
    auto rememberedCount = std::make_shared<StateProperty<int>>(0);
    // The collection's own count property; a missing collection fails when the loop runs.
    ReadOnlyPropertyPtr<int> count = source ? source->Count() : std::make_shared<FuncStateProperty<int>>([]() -> int {
        throw ::Engine::NullReferenceError("ForEachReset collection is null.");
    });
    auto element = std::make_shared<FuncStateProperty<T>>([source, index] {
        const Seq<T> sequence = ::Engine::Deref(source, "ForEachReset collection").Value();
        return sequence.ElementAt(index->Value());
    });

    // One node, not a Sequence of a test and a throwing action: a Sequence left at
    // the throwing action by the error would throw again at every later start.
    auto guard = std::make_shared<FuncNode>([rememberedCount, count] {
        if (rememberedCount->Value() != count->Value()) {
            throw ::Engine::InvalidOperationError("ForEachReset: Failed due to collection was modified!");
        }
        return NodeStatus::Failure;
    });
    auto body = std::make_shared<Sequence>(NodeList{
        FuncBehaviorTreeExtensions::ExecuteAsNode(std::move(factory), element),
        Increment(index),
    });
    return std::make_shared<Sequence>(NodeList{
        Assign(index, Arg<int>::Fixed(0)),
        Assign(rememberedCount, count),
        std::make_shared<Repeater>(count, std::make_shared<Selector>(NodeList{guard, body})),
        Assign(rememberedCount, Arg<int>::Fixed(0)),
    });
}

} // namespace BehaviorTree::ReadOnlyStateCollectionExtensions
