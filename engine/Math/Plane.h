#pragma once

#include "engine/Math/Mathf.h"
#include "engine/Math/Ray.h"

namespace Engine {

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }
    Plane flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }

    // True when the ray meets the plane in front of its origin; `enter` is the distance along
    // the ray (also when behind: then negative), or 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const {
        float d = Vector3::Dot(ray.direction, normal);
        if (Mathf::Approximately(d, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = (-Vector3::Dot(ray.origin, normal) - distance) / d;
        return enter > 0.0f;
    }
};

} // namespace Engine
