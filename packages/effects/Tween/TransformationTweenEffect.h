#pragma once

#include <memory>
#include <optional>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "packages/effects/Tween/BaseTweenEffect.h"

namespace Effects::Tween {

// A tween of a transform value from From to To. Awake logs "Invalid target on Tween Effect"
// without a target (a play then ends at once with the base warning). SetCurrentAsFrom / To
// copy the target's current local value ("Invalid target value." without a target).
class TransformationTweenEffect : public BaseTweenEffect {
public:
    ::Engine::Ref<::Engine::Transform> m_target;
    ::Engine::Vector3 From{0.0f, 0.0f, 0.0f};
    ::Engine::Vector3 To{0.0f, 0.0f, 0.0f};

    const ::Engine::Ref<::Engine::Transform>& Target() const noexcept { return m_target; }
    TransformationTweenEffect& SetFrom(::Engine::Vector3 from) {
        From = from;
        return *this;
    }
    TransformationTweenEffect& SetTo(::Engine::Vector3 to) {
        To = to;
        return *this;
    }
    void SetCurrentAsFrom();
    void SetCurrentAsTo();

    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_target); }

protected:
    TransformationTweenEffect() = default;
    TransformationTweenEffect(const TransformationTweenEffect&) = default;
    void Awake() override;
    // The value SetCurrentAsFrom / To copy.
    virtual ::Engine::Vector3 CurrentValue(const ::Engine::Transform& target) const = 0;
};

// Moves the local (m_isLocal, the default) or world position from From to To.
class MoveToPositionEffect final : public TransformationTweenEffect {
public:
    bool m_isLocal = true;
    MoveToPositionEffect& SetIsLocal(bool isLocal) {
        m_isLocal = isLocal;
        return *this;
    }
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<MoveToPositionEffect>(*this); }

protected:
    std::optional<::Engine::Tween> Create() override;
    ::Engine::Vector3 CurrentValue(const ::Engine::Transform& target) const override { return target.LocalPosition(); }
};

// Turns the local (default) or world rotation from the Euler angles From to To.
class RotationEffect final : public TransformationTweenEffect {
public:
    ::Engine::RotateMode m_rotateMode = ::Engine::RotateMode::Shortest;
    bool m_isLocal = true;
    RotationEffect& SetIsLocal(bool isLocal) {
        m_isLocal = isLocal;
        return *this;
    }
    RotationEffect& SetRotateMode(::Engine::RotateMode mode) {
        m_rotateMode = mode;
        return *this;
    }
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<RotationEffect>(*this); }

protected:
    std::optional<::Engine::Tween> Create() override;
    ::Engine::Vector3 CurrentValue(const ::Engine::Transform& target) const override;
};

// Scales the local scale from From to To.
class ScaleEffect final : public TransformationTweenEffect {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ScaleEffect>(*this); }

protected:
    std::optional<::Engine::Tween> Create() override;
    ::Engine::Vector3 CurrentValue(const ::Engine::Transform& target) const override { return target.LocalScale(); }
};

// Moves the world position from From to To along a spiral of m_turns turns of radius m_radius
// through m_pointCount points (at least 2; fewer make no tween).
class SpiralMoveToPositionEffect final : public TransformationTweenEffect {
public:
    int m_turns = 1;
    int m_pointCount = 50;
    float m_radius = 0.25f;

    // The spiral's points from `from` to `to`.
    static std::vector<::Engine::Vector3> Points(::Engine::Vector3 from, ::Engine::Vector3 to, int turns, int pointCount,
                                                 float radius);
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<SpiralMoveToPositionEffect>(*this); }

protected:
    std::optional<::Engine::Tween> Create() override;
    ::Engine::Vector3 CurrentValue(const ::Engine::Transform& target) const override { return target.LocalPosition(); }
};

// Moves m_object's local or world (m_isLocal, false by default) position to m_target's,
// taken when the play starts. Without both transforms a play makes no tween.
class MoveToTargetEffect final : public BaseTweenEffect {
public:
    bool m_isLocal = false;
    ::Engine::Ref<::Engine::Transform> m_object;
    ::Engine::Ref<::Engine::Transform> m_target;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<MoveToTargetEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override {
        map.Remap(m_object);
        map.Remap(m_target);
    }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Effects::Tween
