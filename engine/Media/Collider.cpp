/*
 * Answers ray casts against collider shapes. The Physics queries walk the active list, filter it
 * with Candidate and call Collider::Raycast, which takes the ray into local space, asks the
 * shape's LocalRaycast for a parameter and normal, and converts the result back to world space.
 * Colliders are on that list between OnEnable and OnDisable. Box and prism narrow an enter..exit
 * interval along the ray, while the sphere solves a quadratic.
 */
#include "engine/Media/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/Math/Polygon.h"
#include "engine/Media/Rigidbody.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

Ref<Engine::Transform> RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? Ref<Engine::Transform>(&c->GetTransform()) : Ref<Engine::Transform>();
}

Ref<Engine::Rigidbody> RaycastHit::rigidbody() const {
    Collider* c = collider.Get();
    return c ? c->AttachedRigidbody() : Ref<Engine::Rigidbody>();
}

// The registry holds raw pointers, so a collider must be off the list before its memory goes.
Collider::~Collider() { m_registration.Leave(this); }

const std::vector<Collider*>& Collider::Active() { return RuntimeRegistry<Collider>::Current(); }

void Collider::OnEnable() { m_registration.Join(this, GetGameObject()); }
void Collider::OnDisable() { m_registration.Leave(this); }

Ref<Rigidbody> Collider::AttachedRigidbody() const { return GetComponentInParent<Rigidbody>(true); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Transform& t = GetTransform();
    Vector3 origin = t.InverseTransformPoint(ray.origin);
    // Subtracting two transformed points keeps the scale in the direction. Under a uniform scale
    // of 2 the local direction has length 0.5, so parameter 3 covers 1.5 local units but 3 world
    // units. Shapes must therefore not normalise it before computing t.
    Vector3 direction = t.InverseTransformPoint(ray.origin + ray.direction) - origin;
    float param = 0.0f;
    Vector3 normal;
    if (!LocalRaycast(origin, direction, param, normal) || param < 0.0f) return false;
    // The local parameter is the world one: the local ray is the image of the unit world ray.
    if (param > maxDistance) return false;
    // hit is written only from here on, so a miss leaves the caller's value untouched;
    // RaycastNonAlloc relies on this.
    hit.collider = Ref<Engine::Collider>(const_cast<Collider*>(this));
    hit.point = ray.GetPoint(param);
    hit.normal = (t.Rotation() * normal).normalized();
    hit.distance = param;
    return true;
}

Bounds BoxCollider::GetBounds() const {
    const Transform& t = GetTransform();
    Vector3 h = m_size * 0.5f;
    // Seeded with a real corner, so the box does not grow to take in an unrelated point.
    Bounds b(t.TransformPoint(m_center - h), Vector3::zero);
    // The bits of i choose the signs: i = 5 (binary 101) is the corner +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        b.Encapsulate(t.TransformPoint(m_center + Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z}));
    return b;
}

bool BoxCollider::LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const {
    Vector3 lo = m_center - m_size * 0.5f, hi = m_center + m_size * 0.5f;
    float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
    float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
    float enter = -INFINITY, exit = INFINITY;
    int axis = -1;
    float sign = 0.0f;
    // Each axis cuts the ray to the stretch between two faces, and the box is hit where all three
    // stretches overlap. From x = -2 along +x, a unit box at the origin gives 1.5..2.5.
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by nearly zero; it either misses outright or
        // is not limited by this axis.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < l[i] || o[i] > h[i]) return false;
            continue;
        }
        float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        // Entry through the low face has an outward normal of -1; swapping the times means entry
        // through the high face, so +1.
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            sign = s;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return false;
    }
    // The whole box lies behind the origin.
    if (exit < 0.0f) return false;
    if (enter < 0.0f) { // starts inside: hit at the origin
        t = 0.0f;
        normal = -direction.normalized();
        return true;
    }
    t = enter;
    normal = {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
    return true;
}

Bounds SphereCollider::GetBounds() const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    // The largest absolute scale keeps the bounds around the shape even when the axes are scaled
    // differently or mirrored.
    float r = m_radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return Bounds(t.TransformPoint(m_center), Vector3{2 * r, 2 * r, 2 * r});
}

bool SphereCollider::LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const {
    Vector3 oc = origin - m_center;
    float a = Vector3::Dot(direction, direction);
    // A zero direction would divide by zero below.
    if (a <= 0.0f) return false;
    float b = 2.0f * Vector3::Dot(oc, direction);
    float c = Vector3::Dot(oc, oc) - m_radius * m_radius;
    float disc = b * b - 4 * a * c;
    if (disc < 0.0f) return false;
    float root = std::sqrt(disc);
    // From z = -2 along +z with radius 0.5 at the origin: a = 1, b = -4, c = 3.75, disc = 1, so
    // the roots are 1.5 and 2.5.
    float t0 = (-b - root) / (2 * a), t1 = (-b + root) / (2 * a);
    if (t1 < 0.0f) return false;
    // A negative t0 with t1 not negative means the ray starts inside, so the hit is at its origin.
    t = t0 >= 0.0f ? t0 : 0.0f;
    normal = (origin + direction * t - m_center).normalized();
    return true;
}

void PrismCollider::SetRegularPolygon(int sides, float radius, float startDegrees) {
    m_outline = RegularPolygon(sides, radius, startDegrees);
}

Bounds PrismCollider::GetBounds() const {
    const Transform& t = GetTransform();
    // An empty outline leaves a box of zero size at the centre.
    Bounds b(t.TransformPoint(m_center), Vector3::zero);
    for (const Vector2& p : m_outline)
        for (float z : {m_center.z - m_depth * 0.5f, m_center.z + m_depth * 0.5f})
            b.Encapsulate(t.TransformPoint({m_center.x + p.x, m_center.y + p.y, z}));
    return b;
}

bool PrismCollider::LocalRaycast(Vector3 origin, Vector3 direction, float& t, Vector3& normal) const {
    if (m_outline.size() < 3) return false;
    // Clip the ray against the two caps and each side's half-space (convex outline).
    float enter = -INFINITY, exit = INFINITY;
    Vector3 enterNormal;
    auto clip = [&](Vector3 n, float offset) { // keep points with Dot(n, p) <= offset
        float denom = Vector3::Dot(n, direction), dist = offset - Vector3::Dot(n, origin);
        if (std::fabs(denom) < 1e-12f) return dist >= 0.0f;
        float tt = dist / denom;
        // Moving against the normal enters the half-space and can only raise enter; moving along
        // it leaves and can only lower exit.
        if (denom < 0.0f) {
            if (tt > enter) {
                enter = tt;
                enterNormal = n;
            }
        } else {
            exit = std::min(exit, tt);
        }
        return enter <= exit;
    };
    float zTop = m_center.z + m_depth * 0.5f, zBottom = m_center.z - m_depth * 0.5f;
    // The bottom cap keeps z >= zBottom, written as -z <= -zBottom to suit clip, hence the negated
    // offset.
    if (!clip({0, 0, 1}, zTop) || !clip({0, 0, -1}, -zBottom)) return false;
    // Winding: outward normals point away from the outline's centroid.
    Vector2 centroid;
    for (const Vector2& p : m_outline) centroid += p;
    centroid = centroid / static_cast<float>(m_outline.size());
    for (std::size_t i = 0; i < m_outline.size(); ++i) {
        Vector2 a = m_outline[i], b = m_outline[(i + 1) % m_outline.size()];
        Vector2 edge = b - a;
        // Left unnormalised: its length scales dist and denom alike and cancels in their quotient.
        // The winning normal is normalised at the end.
        Vector2 n2{edge.y, -edge.x};
        // Flipping normals that face the centroid lets the outline run clockwise or anticlockwise.
        if (Vector2::Dot(n2, centroid - a) > 0.0f) n2 = -n2;
        Vector3 n{n2.x, n2.y, 0.0f};
        float offset = Vector3::Dot(n, Vector3{m_center.x + a.x, m_center.y + a.y, 0.0f});
        if (!clip(n, offset)) return false;
    }
    if (exit < 0.0f || enter > exit) return false;
    if (enter < 0.0f) {
        t = 0.0f;
        normal = -direction.normalized();
        return true;
    }
    t = enter;
    normal = enterNormal.normalized();
    return true;
}

namespace {

bool Candidate(const Collider& c, int layerMask, QueryTriggerInteraction triggers) {
    if (c.IsDestroyed() || !c.IsActiveAndEnabled()) return false;
    if (!LayerMask{layerMask}.Contains(c.GetGameObject().Layer())) return false;
    // Ignore rejects triggers whatever the global flag says, and Collide accepts them; only
    // UseGlobal reads the flag.
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
    return !c.IsTrigger() || hitTriggers;
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    bool found = false;
    RaycastHit best;
    best.distance = maxDistance;
    for (Collider* c : Collider::Active()) {
        if (!Candidate(*c, layerMask, triggers)) continue;
        RaycastHit h;
        // best.distance starts at maxDistance and shrinks with each closer hit. On a tie the
        // earlier collider stays, while !found admits a first hit exactly at maxDistance.
        if (c->Raycast(ray, h, best.distance) && (!found || h.distance < best.distance)) {
            best = h;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    std::size_t count = 0;
    for (Collider* c : Collider::Active()) {
        // Checked before the cast, so results[count] stays in range; an empty span returns 0.
        if (count == results.size()) break;
        if (!Candidate(*c, layerMask, triggers)) continue;
        if (c->Raycast(ray, results[count], maxDistance)) ++count;
    }
    return static_cast<int>(count);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    for (Collider* c : Collider::Active()) {
        if (!Candidate(*c, layerMask, triggers)) continue;
        RaycastHit h;
        if (c->Raycast(ray, h, maxDistance)) hits.push_back(h);
    }
    // Stable, so hits at equal distance keep the order of the active list.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace Engine
