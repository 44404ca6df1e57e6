#pragma once

#include <limits>
#include <vector>

#include "engine/App/RuntimeRegistry.h"
#include "engine/Math/Vector2.h"
#include "engine/Render/LayerMask.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;

// One hit of a 2D ray cast. The collider is looked up anew at every read: a destroyed
// collider reads as none, and so does its rigid body.
struct RaycastHit2D {
    Ref<Engine::Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0.0f;
    float fraction = 0.0f;

    Ref<Engine::Rigidbody2D> rigidbody() const;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

// A 2D shape in the transform's x-y plane that 2D rays and points can hit.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool IsTrigger() const noexcept { return m_isTrigger; }
    void SetIsTrigger(bool trigger) noexcept { m_isTrigger = trigger; }
    Vector2 Offset() const noexcept { return m_offset; }
    void SetOffset(Vector2 offset) noexcept { m_offset = offset; }
    Ref<Rigidbody2D> AttachedRigidbody() const;

    bool OverlapPoint(Vector2 worldPoint) const;
    // Entry of the ray (unit direction) into the shape: distance and outward normal (world).
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const;

    static const std::vector<Collider2D*>& Active();

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

    // The outline in local coordinates (polygon shapes), or empty for a circle.
    virtual std::vector<Vector2> LocalOutline() const = 0;
    virtual float LocalRadius() const { return 0.0f; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isTrigger = false;
    RuntimeRegistry<Collider2D> m_registration;
    Vector2 m_offset;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 Size() const noexcept { return m_size; }
    void SetSize(Vector2 size) noexcept { m_size = size; }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<BoxCollider2D>(*this); }

protected:
    std::vector<Vector2> LocalOutline() const override;

private:
    Vector2 m_size{1, 1};
};

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const noexcept { return m_radius; }
    void SetRadius(float radius) noexcept { m_radius = radius; }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CircleCollider2D>(*this); }

protected:
    std::vector<Vector2> LocalOutline() const override { return {}; }
    float LocalRadius() const override { return m_radius; }

private:
    float m_radius = 0.5f;
};

class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vector2>& Points() const noexcept { return m_points; }
    void SetPoints(std::vector<Vector2> points) { m_points = std::move(points); }
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PolygonCollider2D>(*this); }

protected:
    std::vector<Vector2> LocalOutline() const override;

private:
    std::vector<Vector2> m_points{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
};

struct Physics2D {
    static inline bool queriesHitTriggers = true;

    // The nearest hit along the direction within distance (an empty hit when none).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = LayerMask::kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = LayerMask::kDefaultRaycastLayers);
    // A collider containing the point (the last enabled one), or none.
    static Ref<Collider2D> OverlapPoint(Vector2 point, int layerMask = LayerMask::kDefaultRaycastLayers);
};

} // namespace Engine
