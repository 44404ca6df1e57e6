/*
 * Stores a box as centre and half size and works out its corners on demand for the tests, the
 * growing and the ray hit. Faces belong to the box: a point on one is contained, and boxes that
 * only touch intersect.
 */
#pragma once

#include <cmath>
#include <utility>

#include "engine/Math/Ray.h"

namespace Engine {

// An axis-aligned box by its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }

    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    // The present box always counts, so to enclose a set of points start from one of them rather
    // than from a default box.
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    // The amount is added to the full size, so 2 moves each face out by 1.
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    // Slab test; `distance` is where the ray enters the box (0 when it starts inside).
    bool IntersectRay(const Ray& ray, float& distance) const {
        // Starting at 0 ignores what lies behind the origin; distances count in lengths of
        // ray.direction.
        float tMin = 0.0f, tMax = INFINITY;
        const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
        const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
        const Vector3 lo = min(), hi = max();
        const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to these two planes never crosses them, so its origin alone decides,
            // and the division by almost zero is avoided.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < l[i] || o[i] > h[i]) return false;
                continue;
            }
            float t1 = (l[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            tMin = t1 > tMin ? t1 : tMin;
            tMax = t2 < tMax ? t2 : tMax;
            // Crossing x during 2..4 and y during 5..6 leaves tMin 5 above tMax 4: the ray has
            // left one slab before it reaches the other.
            if (tMin > tMax) return false;
        }
        distance = tMin;
        return true;
    }
    bool IntersectRay(const Ray& ray) const {
        float d;
        return IntersectRay(ray, d);
    }

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
};

} // namespace Engine
