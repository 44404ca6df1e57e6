#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/PropertyTraits.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

// Builders that embed a tree as a node: each returns a FuncBehaviorTree whose factory
// runs at every start of the node. Nothing is read or built when the builder is
// called; a null tree, factory property or target property raises
// NullReferenceError at the node's start.
namespace BehaviorTree::FuncBehaviorTreeExtensions {

// The function, called at every start.
inline NodePtr ExecuteAsNode(std::function<NodePtr()> factory) {
    return std::make_shared<FuncBehaviorTree<>>(std::move(factory));
}

// tree->Execute() at every start; the tree given as an object, or as a property read
// at every start.
inline NodePtr ExecuteAsNode(Arg<TreeFactoryPtr<>> tree) {
    return std::make_shared<FuncBehaviorTree<>>([tree = std::move(tree)] { return ::Engine::Deref(tree.Get(), "Tree").Execute(); });
}

// The function with one read of `target` at every start.
template <ReadOnlyProperty P, typename T = PropertyValue<P>>
NodePtr ExecuteAsNode(std::type_identity_t<std::function<NodePtr(T)>> factory, std::shared_ptr<P> target) {
    return std::make_shared<FuncBehaviorTree<T>>(ReadOnlyPropertyPtr<T>(std::move(target)), std::move(factory));
}

// tree->Execute(target) at every start; `target` a value captured now, or a property
// read at every start.
template <TreeWithArgument Tree, typename T = typename Tree::ArgumentType>
NodePtr ExecuteAsNode(std::shared_ptr<Tree> tree, std::type_identity_t<Arg<T>> target) {
    TreeFactoryPtr<T> factory = std::move(tree);
    auto targetProperty = std::make_shared<FuncStateProperty<T>>([target = std::move(target)] { return target.Get(); });
    return std::make_shared<FuncBehaviorTree<T>>(std::move(targetProperty), [factory = std::move(factory)](T value) {
        return ::Engine::Deref(factory, "Tree").Execute(std::move(value));
    });
}

// Reads the tree property, then the target (a property read at every start, or a
// value captured now), then builds: tree->Execute(target).
template <ReadOnlyProperty P, typename Factory = PropertyValue<P>, typename T = typename Factory::element_type::ArgumentType>
NodePtr ExecuteAsNode(std::shared_ptr<P> tree, std::type_identity_t<Arg<T>> target) {
    ReadOnlyPropertyPtr<Factory> treeProperty = std::move(tree);
    return std::make_shared<FuncBehaviorTree<>>([treeProperty = std::move(treeProperty), target = std::move(target)] {
        Factory factory = ::Engine::Deref(treeProperty, "Tree property").Value();
        T value = target.Get();
        return ::Engine::Deref(factory, "Tree").Execute(std::move(value));
    });
}

} // namespace BehaviorTree::FuncBehaviorTreeExtensions
