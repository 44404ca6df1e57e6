#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/App/RuntimeRegistry.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Ray.h"
#include "engine/Render/LayerMask.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    Ref<Engine::Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    Ref<Engine::Transform> transform() const;
    Ref<Engine::Rigidbody> rigidbody() const;
};

enum class QueryTriggerInteraction : int { UseGlobal = 0, Ignore = 1, Collide = 2 };

// A 3D shape that rays can hit. Shapes are in the transform's local space (position,
// rotation and scale apply). No simulation: colliders only answer ray casts.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const noexcept { return m_isTrigger; }
    void SetIsTrigger(bool trigger) noexcept { m_isTrigger = trigger; }
    // The first rigid body on the object or above it.
    Ref<Rigidbody> AttachedRigidbody() const;
    virtual Bounds GetBounds() const = 0;
    // The nearest hit of the ray within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // Every enabled collider on an active object of the current runtime.
    static const std::vector<Collider*>& Active();

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    // Hit in local space: `origin` and `direction` (not normalised) of the local ray; the
    // parameter t along it and the local normal.
    virtual bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isTrigger = false;
    RuntimeRegistry<Collider> m_registration;
};

class BoxCollider final : public Collider {
public:
    Vector3 Center() const noexcept { return m_center; }
    void SetCenter(Vector3 c) noexcept { m_center = c; }
    Vector3 Size() const noexcept { return m_size; }
    void SetSize(Vector3 s) noexcept { m_size = s; }
    Bounds GetBounds() const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<BoxCollider>(*this); }

protected:
    bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const override;

private:
    Vector3 m_center;
    Vector3 m_size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    Vector3 Center() const noexcept { return m_center; }
    void SetCenter(Vector3 c) noexcept { m_center = c; }
    float Radius() const noexcept { return m_radius; }
    void SetRadius(float r) noexcept { m_radius = r; }
    Bounds GetBounds() const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<SphereCollider>(*this); }

protected:
    bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

// A convex polygon in the local x-y plane extruded along z by Depth around Center.z: a board
// cell is a hexagonal prism.
class PrismCollider final : public Collider {
public:
    const std::vector<Vector2>& Outline() const noexcept { return m_outline; }
    void SetOutline(std::vector<Vector2> outline) { m_outline = std::move(outline); }
    // A regular polygon of `sides` corners `radius` from the centre, the first at `startDegrees`.
    void SetRegularPolygon(int sides, float radius, float startDegrees = 0.0f);
    Vector3 Center() const noexcept { return m_center; }
    void SetCenter(Vector3 c) noexcept { m_center = c; }
    float Depth() const noexcept { return m_depth; }
    void SetDepth(float depth) noexcept { m_depth = depth; }
    Bounds GetBounds() const override;
    std::shared_ptr<Component> Clone() const override { return std::make_shared<PrismCollider>(*this); }

protected:
    bool LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const override;

private:
    std::vector<Vector2> m_outline;
    Vector3 m_center;
    float m_depth = 1.0f;
};

// Ray casts against the active colliders.
struct Physics {
    // Whether ray casts hit trigger colliders when asked with UseGlobal.
    static inline bool queriesHitTriggers = true;

    // The nearest hit on the masked layers within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = LayerMask::kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Up to results.size() hits written into `results`, in the order the colliders were
    // enabled (not by distance); the count written. Allocates nothing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = std::numeric_limits<float>::infinity(),
                               int layerMask = LayerMask::kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace Engine
