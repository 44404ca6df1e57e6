/*
 * Stores only local position, rotation and scale, and works out world values on demand by walking
 * up the parent chain; nothing is cached, so each world read costs a step per ancestor. The
 * hierarchy itself is held by GameObject, to which the parent, child and sibling calls are
 * forwarded. A transform not attached to an object counts as a root in the world calculations.
 * World setters first convert into the parent's space, then mark the subtree changed.
 */
#include "engine/Scenes/Transform.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

namespace {
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
} // namespace

Transform::Transform() = default;
Transform::Transform(const Transform& other)
    : Component(other),
      m_localPosition(other.m_localPosition),
      m_localRotation(other.m_localRotation),
      m_localScale(other.m_localScale) {}
Transform::~Transform() = default;

std::shared_ptr<Component> Transform::Clone() const { return std::make_shared<Transform>(CopyKey{}, *this); }

Transform* Transform::Parent() const noexcept {
    GameObject* parent = IsAttached() ? GetGameObject().Parent() : nullptr;
    return parent ? &parent->GetTransform() : nullptr;
}

// Scales, rotates, then translates, and hands the result to the parent. Without rotation or
// parent, scale 2 and position (1, 0, 0) take (3, 0, 0) to (7, 0, 0).
Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    Vector3 point = m_localRotation * Vector3::Scale(m_localScale, localPoint) + m_localPosition;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(point) : point;
}

// Undoes TransformPoint in the opposite order, outermost ancestor first. With the same values, (7,
// 0, 0) loses the offset to give (6, 0, 0), then is divided by 2 to give (3, 0, 0).
Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* parent = Parent();
    Vector3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    Vector3 unrotated = Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition);
    return {SafeDivide(unrotated.x, m_localScale.x), SafeDivide(unrotated.y, m_localScale.y),
            SafeDivide(unrotated.z, m_localScale.z)};
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    // Starts at the parent, since this transform's own rotation and scale do not move its origin.
    return parent ? parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    // On an axis where the parent's scale is zero the local value becomes 0, so Position() may
    // then differ from the value asked for.
    m_localPosition = parent ? parent->InverseTransformPoint(position) : position;
    MarkChanged();
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // The world rotation is parent * local, so the parent's inverse must stand on the left;
    // quaternion products do not commute.
    m_localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
    MarkChanged();
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), m_localScale) : m_localScale;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GetGameObject().SetParentObject(parent ? &parent->GetGameObject() : nullptr, worldPositionStays);
    MarkChanged();
}

void Transform::MarkChanged() noexcept {
    m_hasChanged = true;
    if (!IsAttached()) return;
    // Descendants are marked too because their world values depend on this transform, so a write
    // costs time in proportion to the subtree.
    for (const auto& child : GetGameObject().m_children) child->m_transform->MarkChanged();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) noexcept {
    m_localPosition = position;
    m_localRotation = rotation;
    MarkChanged();
}

int Transform::ChildCount() const noexcept { return IsAttached() ? GetGameObject().ChildCount() : 0; }

Transform& Transform::GetChild(int index) const { return GetGameObject().GetChild(index).GetTransform(); }

int Transform::GetSiblingIndex() const noexcept { return IsAttached() ? GetGameObject().SiblingIndex() : 0; }

void Transform::SetSiblingIndex(int index) { GetGameObject().SetSiblingIndex(index); }

void Transform::SetAsLastSibling() { GetGameObject().SetSiblingIndex(static_cast<int>(GetGameObject().Siblings().size()) - 1); }

Transform& Transform::Root() const {
    const Transform* t = this;
    while (const Transform* parent = t->Parent()) t = parent;
    return const_cast<Transform&>(*t);
}

bool Transform::IsChildOf(const Transform& parent) const noexcept {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &parent) return true;
    return false;
}

} // namespace Engine
