/*
 * Answers point and ray queries against 2D shapes living in a transform's x-y plane. Colliders
 * join a shared registry while enabled, and the Physics2D queries walk that list, filter each
 * entry with Candidate2D, then ask the collider itself. The shape test depends on LocalOutline:
 * corner points are moved to world space and treated as a closed polygon, while an empty outline
 * selects the circle formula built on LocalRadius. Nothing is cached, so a moved transform or
 * changed size shows in the next query.
 */
#include "engine/Media/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Media/Rigidbody.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Even-odd test: counts the edges crossed by a ray going from p toward +x, and an odd count means
// inside. For the unit box around the origin and p = (0, 0), only the edge at x = 0.5 lies to the
// right, so inside flips once.
bool InsidePolygon(const std::vector<Vector2>& poly, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[j];
        // The y comparison comes first because it rejects horizontal edges, which would otherwise
        // divide by zero. Being strict on one side only, it also counts a corner shared by two
        // edges once when the outline passes through p's height there.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

} // namespace

Ref<Engine::Rigidbody2D> RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.Get();
    return c ? c->AttachedRigidbody() : Ref<Engine::Rigidbody2D>();
}

// The registry holds raw pointers, so a collider has to be out of it before its memory goes.
Collider2D::~Collider2D() { m_registration.Leave(this); }
const std::vector<Collider2D*>& Collider2D::Active() { return RuntimeRegistry<Collider2D>::Current(); }
void Collider2D::OnEnable() { m_registration.Join(this, GetGameObject()); }
void Collider2D::OnDisable() { m_registration.Leave(this); }

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

std::vector<Vector2> BoxCollider2D::LocalOutline() const {
    // The offset is added in local space, so the transform later scales and rotates it with the
    // corners. Size (1, 1) with offset (2, 0) spans x 1.5 to 2.5.
    Vector2 h = m_size * 0.5f, o = Offset();
    return {o + Vector2{-h.x, -h.y}, o + Vector2{-h.x, h.y}, o + Vector2{h.x, h.y}, o + Vector2{h.x, -h.y}};
}

std::vector<Vector2> PolygonCollider2D::LocalOutline() const {
    std::vector<Vector2> points = m_points;
    for (Vector2& p : points) p += Offset();
    return points;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform& t = GetTransform();
    std::vector<Vector2> outline = LocalOutline();
    if (outline.empty()) {
        Vector3 center = t.TransformPoint(Vector3(Offset()));
        Vector3 s = t.LossyScale();
        // A circle stays a circle under uneven scale: the larger axis wins, and fabs lets mirrored
        // scales work. Radius 0.5 with scale (2, -3) gives 1.5.
        float r = LocalRadius() * std::max(std::fabs(s.x), std::fabs(s.y));
        return (worldPoint - Vector2{center.x, center.y}).sqrMagnitude() <= r * r;
    }
    std::vector<Vector2> world;
    for (const Vector2& p : outline) {
        Vector3 w = t.TransformPoint(Vector3(p));
        world.push_back({w.x, w.y});
    }
    return InsidePolygon(world, worldPoint);
}

bool Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance, float& distance, Vector2& normal) const {
    const Transform& t = GetTransform();
    // A ray that starts inside hits at once, with a normal facing back along it. The code below
    // can therefore take the origin to be outside.
    if (OverlapPoint(origin)) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    std::vector<Vector2> outline = LocalOutline();
    if (outline.empty()) {
        Vector3 c3 = t.TransformPoint(Vector3(Offset()));
        Vector2 c{c3.x, c3.y};
        Vector3 s = t.LossyScale();
        float r = LocalRadius() * std::max(std::fabs(s.x), std::fabs(s.y));
        Vector2 oc = origin - c;
        // Solves |oc + d * direction| = r for d. The squared term has no factor because direction
        // is a unit vector. From (-3, 0) toward +x at a radius 1 circle on the origin, b = -3, cc
        // = 8 and disc = 1, so d = 2.
        float b = Vector2::Dot(oc, direction), cc = Vector2::Dot(oc, oc) - r * r;
        float disc = b * b - cc;
        if (disc < 0.0f) return false;
        float d = -b - std::sqrt(disc);
        if (d < 0.0f || d > maxDistance) return false;
        distance = d;
        normal = (origin + direction * d - c).normalized();
        return true;
    }
    bool found = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last corner back to the first, closing the outline.
        Vector3 a3 = t.TransformPoint(Vector3(outline[i])), b3 = t.TransformPoint(Vector3(outline[(i + 1) % outline.size()]));
        Vector2 a{a3.x, a3.y}, b{b3.x, b3.y}, edge = b - a;
        float denom = Cross(direction, edge);
        // An edge parallel to the ray has no single crossing point, and dividing by its denom
        // would blow up.
        if (std::fabs(denom) < 1e-12f) continue;
        // d is the distance along the ray and u the position along the edge, 0 at a and 1 at b.
        // From (-2, 0) toward +x, the unit box's left edge gives d = 1.5 and u = 0.5.
        float d = Cross(a - origin, edge) / denom;
        float u = Cross(a - origin, direction) / denom;
        if (d < 0.0f || u < 0.0f || u > 1.0f || d > maxDistance) continue;
        if (!found || d < distance) {
            distance = d;
            // This perpendicular points in or out depending on the winding, so it is flipped to
            // face against the ray. Outlines may thus be listed in either direction.
            Vector2 n{edge.y, -edge.x};
            normal = (Vector2::Dot(n, direction) > 0.0f ? -n : n).normalized();
            found = true;
        }
    }
    return found;
}

namespace {

bool Candidate2D(const Collider2D& c, int layerMask) {
    if (c.IsDestroyed() || !c.IsActiveAndEnabled()) return false;
    if (!LayerMask{layerMask}.Contains(c.GetGameObject().Layer())) return false;
    return !c.IsTrigger() || Physics2D::queriesHitTriggers;
}

} // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.normalized();
    // Without a direction there is no ray; past this point dir has unit length, as
    // Collider2D::Raycast requires, so d is a world distance.
    if (dir == Vector2::zero) return hits;
    for (Collider2D* c : Collider2D::Active()) {
        if (!Candidate2D(*c, layerMask)) continue;
        float d = 0.0f;
        Vector2 n;
        if (!c->Raycast(origin, dir, distance, d, n)) continue;
        RaycastHit2D hit;
        hit.collider = Ref<Collider2D>(c);
        hit.distance = d;
        hit.point = origin + dir * d;
        hit.centroid = hit.point;
        hit.normal = n;
        // An unlimited ray has no meaningful fraction and reports 0; a hit at 2 on a ray of length
        // 8 reports 0.25.
        hit.fraction = std::isfinite(distance) && distance > 0.0f ? d / distance : 0.0f;
        hits.push_back(hit);
    }
    // A stable sort keeps registry order among equal distances, such as several colliders that all
    // contain the origin and report 0.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    const auto& all = Collider2D::Active();
    // Walks backwards so that the latest entry in the list wins where shapes overlap.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (Candidate2D(**it, layerMask) && (*it)->OverlapPoint(point)) return Ref<Collider2D>(*it);
    return {};
}

} // namespace Engine
