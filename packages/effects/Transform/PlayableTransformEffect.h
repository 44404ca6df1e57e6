/*
 * Effects that write one value of a transform in a single step. PlayAsync resolves the target and
 * calls the virtual Apply, which VectorTransformEffect implements by passing the concrete class's
 * Vector() to a setter fixed as a template argument. A concrete effect therefore supplies just its
 * field, the default value and Vector(). The task of a play is already completed when it is
 * returned.
 */
#pragma once

#include <memory>

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

// Sets one value of m_target at once; without a target a play does nothing.
class PlayableTransformEffect : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::Transform> m_target;

    const ::Engine::Ref<::Engine::Transform>& Target() const noexcept { return m_target; }

    ::Engine::Task<> PlayAsync() override {
        if (::Engine::Transform* target = m_target.Get()) Apply(*target);
        return ::Engine::Task<>::CompletedTask();
    }
    // A cloned effect still refers to the original's target until the map has been applied to this
    // field.
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_target); }

protected:
    PlayableTransformEffect() = default;
    PlayableTransformEffect(const PlayableTransformEffect&) = default;
    // Called by PlayAsync with a target that has just been resolved, so an implementation needs no
    // check for a missing one.
    virtual void Apply(::Engine::Transform& target) = 0;
};

namespace Detail {

// Self must be the very class that derives from this instantiation, as the casts down to Self are
// unchecked. Set is part of the type, so an effect object stores no function pointer.
template <typename Self, void (*Set)(::Engine::Transform&, const ::Engine::Vector3&)>
class VectorTransformEffect : public PlayableTransformEffect {
public:
    std::shared_ptr<::Engine::Component> Clone() const override {
        // Copies the whole concrete object, including its vector field, which this base cannot
        // see.
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }

protected:
    // Vector() is found through Self at compile time, so it need not be virtual, but it must be
    // accessible from here.
    void Apply(::Engine::Transform& target) override { Set(target, static_cast<const Self&>(*this).Vector()); }
};

// These free functions give the setters the one signature that Set accepts; member functions of
// Transform would not match it.
inline void SetLocalPosition(::Engine::Transform& t, const ::Engine::Vector3& v) { t.SetLocalPosition(v); }
inline void SetPosition(::Engine::Transform& t, const ::Engine::Vector3& v) { t.SetPosition(v); }
// The vector holds angles, which have to become a quaternion before the transform takes them: (0,
// 90, 0) is a quarter turn about the y axis.
inline void SetLocalRotation(::Engine::Transform& t, const ::Engine::Vector3& euler) { t.SetLocalRotation(::Engine::Quaternion::Euler(euler)); }
inline void SetRotation(::Engine::Transform& t, const ::Engine::Vector3& euler) { t.SetRotation(::Engine::Quaternion::Euler(euler)); }
inline void SetLocalScale(::Engine::Transform& t, const ::Engine::Vector3& v) { t.SetLocalScale(v); }

} // namespace Detail

// local position := m_value
class SetLocalPositionEffect final : public Detail::VectorTransformEffect<SetLocalPositionEffect, Detail::SetLocalPosition> {
public:
    ::Engine::Vector3 m_value{0.0f, 0.0f, 0.0f};
    const ::Engine::Vector3& Vector() const noexcept { return m_value; }
};

// world position := m_value
class SetPositionEffect final : public Detail::VectorTransformEffect<SetPositionEffect, Detail::SetPosition> {
public:
    ::Engine::Vector3 m_value{0.0f, 0.0f, 0.0f};
    const ::Engine::Vector3& Vector() const noexcept { return m_value; }
};

// local rotation := the rotation of the Euler angles m_euler (degrees)
class SetLocalRotationEffect final : public Detail::VectorTransformEffect<SetLocalRotationEffect, Detail::SetLocalRotation> {
public:
    ::Engine::Vector3 m_euler{0.0f, 0.0f, 0.0f};
    const ::Engine::Vector3& Vector() const noexcept { return m_euler; }
};

// world rotation := the rotation of the Euler angles m_euler (degrees)
class SetRotationEffect final : public Detail::VectorTransformEffect<SetRotationEffect, Detail::SetRotation> {
public:
    ::Engine::Vector3 m_euler{0.0f, 0.0f, 0.0f};
    const ::Engine::Vector3& Vector() const noexcept { return m_euler; }
};

// local scale := m_value (1, 1, 1 unless set)
class SetLocalScaleEffect final : public Detail::VectorTransformEffect<SetLocalScaleEffect, Detail::SetLocalScale> {
public:
    ::Engine::Vector3 m_value{1.0f, 1.0f, 1.0f};
    const ::Engine::Vector3& Vector() const noexcept { return m_value; }
};

} // namespace Effects
