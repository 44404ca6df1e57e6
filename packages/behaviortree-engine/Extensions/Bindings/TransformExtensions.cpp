#include "packages/behaviortree-engine/Extensions/Bindings/TransformExtensions.h"

#include <memory>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingArgs.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace BehaviorTree::Engine::TransformExtensions {

using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;

namespace {

Ref<Transform> Target(const TransformArg& transform) { return Detail::ReadBound(transform, "transform"); }

template <typename V, typename Get, typename Set>
StatePropertyPtr<V> View(TransformArg transform, Get get, Set set) {
    return std::make_shared<AnonymousStateProperty<V>>([transform, get] { return get(*Target(transform)); },
                                                       [transform, set](V value) { set(*Target(transform), value); });
}

// A transform read from its property while the tree is built; a missing property gives an
// empty handle, which fails when used.
Ref<Transform> ReadNow(const ReadOnlyPropertyPtr<Ref<Transform>>& transform) {
    return transform ? transform->Value() : Ref<Transform>();
}

Transform* ParentPointer(const Ref<Transform>& parent) { return parent.IsEmpty() ? nullptr : &*parent; }

StatePropertyPtr<int> SiblingIndexOf(Ref<Transform> getterTarget, Ref<Transform> setterTarget) {
    return std::make_shared<AnonymousStateProperty<int>>(
        [getterTarget = std::move(getterTarget)] { return getterTarget->GetSiblingIndex(); },
        [setterTarget = std::move(setterTarget)](int index) { setterTarget->SetSiblingIndex(index); });
}

} // namespace

StatePropertyPtr<Vector3> LocalPositionAsProperty(TransformArg transform) {
    return View<Vector3>(
        std::move(transform), [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

StatePropertyPtr<Vector3> PositionAsProperty(TransformArg transform) {
    return View<Vector3>(
        std::move(transform), [](const Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

StatePropertyPtr<Quaternion> LocalRotationAsProperty(TransformArg transform) {
    return View<Quaternion>(
        std::move(transform), [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); });
}

StatePropertyPtr<Quaternion> RotationAsProperty(TransformArg transform) {
    return View<Quaternion>(
        std::move(transform), [](const Transform& t) { return t.Rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); });
}

StatePropertyPtr<Vector3> LocalScaleAsProperty(TransformArg transform) {
    return View<Vector3>(
        std::move(transform), [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

StatePropertyPtr<Ref<Transform>> ParentAsProperty(TransformArg transform) {
    return View<Ref<Transform>>(
        std::move(transform), [](const Transform& t) { return Ref<Transform>(t.Parent()); },
        [](Transform& t, const Ref<Transform>& parent) { t.SetParent(ParentPointer(parent), true); });
}

NodePtr SetParentAsNode(TransformArg transform, TransformArg parent, bool worldPositionStays) {
    return std::make_shared<ActionNode>([transform = std::move(transform), parent = std::move(parent), worldPositionStays] {
        const Ref<Transform> target = Target(transform);
        const Ref<Transform> newParent = Detail::ReadBound(parent, "parent");
        target->SetParent(ParentPointer(newParent), worldPositionStays);
    });
}

NodePtr RotateAroundAsNode(TransformArg transform, ReadOnlyPropertyPtr<Vector3> point, ReadOnlyPropertyPtr<Vector3> axis,
                           ReadOnlyPropertyPtr<float> angle) {
    return std::make_shared<ActionNode>(
        [transform = std::move(transform), point = std::move(point), axis = std::move(axis), angle = std::move(angle)] {
            const Ref<Transform> target = Target(transform);
            const Vector3 center = ::Engine::Deref(point, "Point property").Value();
            const Vector3 direction = ::Engine::Deref(axis, "Axis property").Value();
            const float degrees = ::Engine::Deref(angle, "Angle property").Value();
            const Quaternion turn = Quaternion::AngleAxis(degrees, direction);
            const Vector3 position = target->Position();
            target->SetPosition(center + turn * (position - center));
            target->SetRotation(turn * target->Rotation());
        });
}

NodePtr SetAsLastSiblingAsNode(TransformArg transform) {
    Ref<Transform> target = transform.IsProperty() ? ReadNow(transform.GetProperty()) : transform.Get();
    return std::make_shared<ActionNode>([target = std::move(target)] { target->SetAsLastSibling(); });
}

StatePropertyPtr<int> SiblingIndex(Ref<Transform> transform) { return SiblingIndexOf(transform, transform); }

StatePropertyPtr<int> SiblingIndex(const ReadOnlyPropertyPtr<Ref<Transform>>& transform) {
    Ref<Transform> getterTarget = ReadNow(transform);
    Ref<Transform> setterTarget = ReadNow(transform);
    return SiblingIndexOf(std::move(getterTarget), std::move(setterTarget));
}

ReadOnlyPropertyPtr<Vector3> TransformDirectionAsProperty(TransformArg transform, Arg<Vector3> direction) {
    return std::make_shared<FuncStateProperty<Vector3>>([transform = std::move(transform), direction = std::move(direction)] {
        const Ref<Transform> target = Target(transform);
        return target->TransformDirection(direction.Get());
    });
}

ReadOnlyPropertyPtr<Vector3> InverseTransformPoint(TransformArg transform, Arg<Vector3> point) {
    return std::make_shared<FuncStateProperty<Vector3>>([transform = std::move(transform), point = std::move(point)] {
        const Ref<Transform> target = Target(transform);
        return target->InverseTransformPoint(point.Get());
    });
}

ReadOnlyPropertyPtr<Ref<::Engine::RectTransform>> RectTransform(Arg<Ref<::Engine::Component>> component) {
    return std::make_shared<FuncStateProperty<Ref<::Engine::RectTransform>>>([component = std::move(component)] {
        Transform& transform = Detail::ReadBound(component, "component")->GetTransform();
        auto* rect = dynamic_cast<::Engine::RectTransform*>(&transform);
        if (!rect)
            throw ::Engine::InvalidCastError("The transform of " + transform.GetGameObject().Name() +
                                             " is not a RectTransform.");
        return Ref<::Engine::RectTransform>(rect);
    });
}

StatePropertyPtr<Vector3> AnchoredPosition(Arg<Ref<::Engine::RectTransform>> rectTransform) {
    return std::make_shared<AnonymousStateProperty<Vector3>>(
        [rectTransform] {
            const ::Engine::Vector2 anchored = Detail::ReadBound(rectTransform, "rect transform")->AnchoredPosition();
            return Vector3{anchored.x, anchored.y, 0.0f};
        },
        [rectTransform](Vector3 value) {
            Detail::ReadBound(rectTransform, "rect transform")->SetAnchoredPosition(::Engine::Vector2{value.x, value.y});
        });
}

} // namespace BehaviorTree::Engine::TransformExtensions
