#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/BehaviorAction.h"
#include "packages/behaviortree/Core/State/Collection/IReadOnlyStateCollection.h"

namespace BehaviorTree {

// Builds a node for one element's value.
template <typename T>
using ElementFactory = std::function<NodePtr(T)>;

// What a loop's errors name, e.g. {"ForEach collection", "ForEach has no factory.", "ForEach sequence"}.
struct CollectionLoopTexts {
    const char* collection;
    const char* noFactory;
    const char* composite;
};

// Base of the loops over a state collection.
// - OnStart: a null collection raises NullReferenceError, so does a missing factory; reads
//   the count once (n), builds one child per position i < n by calling the factory with
//   ReadElement(i), puts the children into the composite Compose makes and starts it.
// - Execute: that composite's status.
// - OnEnd: ends the composite and drops it.
template <typename T>
class CollectionLoop : public BehaviorAction {
public:
    void OnStart() override {
        const IReadOnlyStateCollection<T>& collection = ::Engine::Deref(m_collection, m_texts.collection);
        if (!m_factory) throw ::Engine::NullReferenceError(m_texts.noFactory);
        const int count = collection.Count()->Value();
        NodeList children;
        children.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
        for (int i = 0; i < count; ++i) children.push_back(m_factory(ReadElement(collection, i)));
        m_node = Compose(std::move(children));
        m_node->OnStart();
    }

    NodeStatus Execute() override { return ::Engine::Deref(m_node, m_texts.composite).Execute(); }

    void OnEnd() override {
        if (!m_node) return;
        m_node->OnEnd();
        m_node.reset();
    }

protected:
    CollectionLoop(ReadOnlyStateCollectionPtr<T> collection, ElementFactory<T> factory, CollectionLoopTexts texts)
        : m_collection(std::move(collection)), m_factory(std::move(factory)), m_texts(texts) {}

    // The element at `index` that the factory is called with.
    virtual T ReadElement(const IReadOnlyStateCollection<T>& collection, int index) const = 0;
    virtual NodePtr Compose(NodeList children) const = 0;

    const ReadOnlyStateCollectionPtr<T>& Collection() const noexcept { return m_collection; }

private:
    ReadOnlyStateCollectionPtr<T> m_collection;
    ElementFactory<T> m_factory;
    CollectionLoopTexts m_texts;
    NodePtr m_node;
};

} // namespace BehaviorTree
