#pragma once

#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Component.h"

namespace Engine {

// Position, rotation and scale of a scene object relative to its parent, and the object's
// place in the hierarchy. Every GameObject has exactly one, first among its components; a
// subclass (the UI's rectangle transform) may take its place. World values are computed
// through the parents; a zero parent scale maps back to zero.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Vector3 LocalPosition() const noexcept { return m_localPosition; }
    void SetLocalPosition(const Vector3& position) noexcept {
        m_localPosition = position;
        MarkChanged();
    }
    Quaternion LocalRotation() const noexcept { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation) noexcept {
        m_localRotation = rotation;
        MarkChanged();
    }
    Vector3 LocalScale() const noexcept { return m_localScale; }
    void SetLocalScale(const Vector3& scale) noexcept {
        m_localScale = scale;
        MarkChanged();
    }
    // Both local values with one change mark of the subtree.
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) noexcept;
    Vector3 LocalEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the local scales (rotation ignored).
    Vector3 LossyScale() const;

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const {
        return Quaternion::Inverse(Rotation()) * worldDirection;
    }

    // Set by every write of this transform's or a parent's position, rotation or scale (and
    // by a move to another parent), whatever the value; only code clears it. New and copied
    // transforms start cleared.
    bool HasChanged() const noexcept { return m_hasChanged; }
    void SetHasChanged(bool changed) noexcept { m_hasChanged = changed; }

    // Hierarchy. SetParent moves the object under `parent` (null: to the root of its scene),
    // last among the siblings, into the parent's scene. With worldPositionStays the world
    // pose is kept, otherwise the local values. A parent inside the object's own subtree is
    // refused with a logged error.
    Transform* Parent() const noexcept;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const noexcept;
    Transform& GetChild(int index) const; // ArgumentOutOfRangeError outside 0..ChildCount()-1
    int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index); // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& Root() const;
    bool IsChildOf(const Transform& parent) const noexcept; // true for the transform itself

    std::shared_ptr<Component> Clone() const override;

private:
    // Lets Clone make the copy with make_shared while the copy constructor stays protected.
    class CopyKey {
        friend class Transform;
        explicit CopyKey() = default;
    };

public:
    Transform(CopyKey, const Transform& other) : Transform(other) {}

protected:
    Transform(const Transform& other); // pose copied, no hierarchy

    // After this object (or an ancestor) moved to another parent.
    virtual void OnParentChanged() {}
    // After a child was added, removed or reordered.
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;
    friend struct Lifecycle;

    void MarkChanged() noexcept;

    Vector3 m_localPosition{};
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale{1.0f, 1.0f, 1.0f};
    bool m_hasChanged = false;
};

} // namespace Engine
