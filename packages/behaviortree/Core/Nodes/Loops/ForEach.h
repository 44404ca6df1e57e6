#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"

namespace BehaviorTree {

// Builds a node for one element's value.
template <typename T>
using ElementFactory = std::function<NodePtr(T)>;

// A loop over a state collection, one element after another.
// - OnStart: reads the count once (n), then for each position i < n reads Value
//   afresh and calls the factory with the element at i; the children go into a new
//   Sequence, which is started. Every start reads the collection again, so a change
//   is seen at the next start, never during a run.
// - Execute: the Sequence's status: the first Failure ends the loop (later children,
//   already built, never start); Running while a child runs; Success after the last
//   (at the first tick for an empty collection, without calling the factory).
// - OnEnd: ends the Sequence and drops it.
// A factory that changes the collection while the children are built can make a
// position vanish: ArgumentOutOfRangeError from the element lookup. Nothing is caught.
template <typename T>
class ForEach final : public BehaviorAction {
public:
    ForEach(ReadOnlyStateCollectionPtr<T> collection, ElementFactory<T> factory)
        : m_collection(std::move(collection)), m_factory(std::move(factory)) {}

    void OnStart() override {
        const IReadOnlyStateCollection<T>& collection = ::Engine::Deref(m_collection, "ForEach collection");
        if (!m_factory) throw ::Engine::NullReferenceError("ForEach has no factory.");
        const int count = collection.Count()->Value();
        NodeList children;
        children.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
        for (int i = 0; i < count; ++i) children.push_back(m_factory(collection.Value().ElementAt(i)));
        m_node = std::make_shared<Sequence>(std::move(children));
        m_node->OnStart();
    }

    NodeStatus Execute() override { return ::Engine::Deref(m_node, "ForEach sequence").Execute(); }

    void OnEnd() override {
        if (!m_node) return;
        m_node->OnEnd();
        m_node.reset();
    }

private:
    ReadOnlyStateCollectionPtr<T> m_collection;
    ElementFactory<T> m_factory;
    NodePtr m_node;
};

} // namespace BehaviorTree
