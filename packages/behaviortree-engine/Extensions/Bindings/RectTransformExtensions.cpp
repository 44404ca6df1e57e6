/*
 * Exposes the layout settings of a rectangle transform as readable and writable properties, plus a
 * condition that tests a screen point. Each factory hands the target, a label and a getter and
 * setter pair to Detail::View, and those lambdas do no more than forward to the transform. The
 * local angles are the exception, converting to and from a quaternion. No setting is cached here,
 * so several views over one transform work on the same state.
 */
#include "packages/behaviortree-engine/Extensions/Bindings/RectTransformExtensions.h"

#include "engine/Math/Quaternion.h"
#include "packages/behaviortree-engine/Extensions/Bindings/BindingViews.h"

namespace BehaviorTree::Engine::RectTransformExtensions {

using ::Engine::RectTransform;
using ::Engine::Ref;

namespace {
// One label for the views and the condition, so that they name their target alike.
constexpr const char* kWhat = "rectangle transform";
}

// The lambdas take the transform by reference, so a write acts on the live object, while the
// vector itself travels by value: to change only x, read the vector, change it and write it all
// back.
StatePropertyPtr<::Engine::Vector2> PivotAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector2>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.Pivot(); },
        [](RectTransform& o, ::Engine::Vector2 value) { o.SetPivot(value); });
}

StatePropertyPtr<::Engine::Vector2> AnchoredPositionAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector2>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.AnchoredPosition(); },
        [](RectTransform& o, ::Engine::Vector2 value) { o.SetAnchoredPosition(value); });
}

// Uses its own getter and setter rather than widening the 2D view, so the third component is
// carried in both directions.
StatePropertyPtr<::Engine::Vector3> AnchoredPosition3DAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector3>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.AnchoredPosition3D(); },
        [](RectTransform& o, ::Engine::Vector3 value) { o.SetAnchoredPosition3D(value); });
}

// The two anchors are separate properties with separate setters; moving both takes two writes, and
// a reader between them sees one new and one old anchor.
StatePropertyPtr<::Engine::Vector2> AnchorMinAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector2>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.AnchorMin(); },
        [](RectTransform& o, ::Engine::Vector2 value) { o.SetAnchorMin(value); });
}

StatePropertyPtr<::Engine::Vector2> AnchorMaxAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector2>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.AnchorMax(); },
        [](RectTransform& o, ::Engine::Vector2 value) { o.SetAnchorMax(value); });
}

StatePropertyPtr<::Engine::Vector2> SizeDeltaAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector2>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.SizeDelta(); },
        [](RectTransform& o, ::Engine::Vector2 value) { o.SetSizeDelta(value); });
}

// As with the anchors, each offset is written on its own and passed on unchanged, with no check
// here against its counterpart.
StatePropertyPtr<::Engine::Vector2> OffsetMinAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector2>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.OffsetMin(); },
        [](RectTransform& o, ::Engine::Vector2 value) { o.SetOffsetMin(value); });
}

StatePropertyPtr<::Engine::Vector2> OffsetMaxAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector2>(
        std::move(transform), kWhat, [](RectTransform& o) { return o.OffsetMax(); },
        [](RectTransform& o, ::Engine::Vector2 value) { o.SetOffsetMax(value); });
}

// Angles are derived from the quaternion at each read, so writing -90 on one axis reads back as
// about 270. Code that adds to an angle and compares it must allow for the wrap.
StatePropertyPtr<::Engine::Vector3> LocalEulerAnglesAsProperty(Arg<Ref<RectTransform>> transform) {
    return Detail::View<::Engine::Vector3>(
        std::move(transform), kWhat, [](RectTransform& t) { return t.LocalRotation().eulerAngles(); },
        [](RectTransform& t, ::Engine::Vector3 angles) { t.SetLocalRotation(::Engine::Quaternion::Euler(angles)); });
}

// The point is captured by value when the node is built, while the rectangle is read again at each
// check. The node therefore follows a moving rectangle but not a moving pointer; a new point needs
// a new node.
std::shared_ptr<ConditionNode> ContainsScreenPointAsNode(Arg<Ref<RectTransform>> rect, ::Engine::Vector2 point) {
    return std::make_shared<ConditionNode>(
        [rect = std::move(rect), point] { return Detail::Target(rect, kWhat).ContainsScreenPoint(point, nullptr); });
}

} // namespace BehaviorTree::Engine::RectTransformExtensions
