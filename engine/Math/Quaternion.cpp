/*
 * Creates rotations from angles, axes and directions, blends between them and converts them back
 * to Euler angles. Degrees are used at the interface and radians inside. Degenerate input, such as
 * a zero axis or a zero-length quaternion, mostly yields the identity rather than NaN. Normalize
 * closes most of the constructions and blends, and RotateTowards is built on Angle and Slerp,
 * which itself falls back to Lerp for close rotations.
 */
#include "engine/Math/Quaternion.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr double kRadToDeg = 57.295779513082320876798;

// Wraps an angle into [0, 360): -90 becomes 270. fmod keeps the sign of its input, hence the added
// turn.
float NormaliseDegrees(double a) {
    a = std::fmod(a, 360.0);
    if (a < 0.0) a += 360.0;
    auto f = static_cast<float>(a);
    // A tiny negative angle such as -1e-10 becomes just under 360 as a double but rounds to 360 as
    // a float, so it is folded to 0.
    return f >= 360.0f ? 0.0f : f;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    float hx = xDegrees * kDegToRad * 0.5f, hy = yDegrees * kDegToRad * 0.5f, hz = zDegrees * kDegToRad * 0.5f;
    Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, giving z, then x, then y. eulerAngles reads back this same
    // order, so the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n == Vector3::zero) return Identity();
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Builds an orthogonal basis from the two directions and converts that matrix to a quaternion.
// upwards need not be perpendicular to the forward direction, since u is recomputed from f and r.
Quaternion Quaternion::LookRotation(Vector3 forwardDirection, Vector3 upwards) {
    Vector3 f = forwardDirection.normalized();
    if (f == Vector3::zero) return Identity();
    Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r == Vector3::zero) {
        // Up parallel to forward: any perpendicular axis will do.
        return FromToRotation(Vector3::forward, f);
    }
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The branches choose a component that is well away from zero, because s is four times that
    // component and divides the others. With no rotation the trace is 3, s is 4 and w is 1. A half
    // turn about y has trace -1 and takes the m11 branch, where s is again 4 and y is 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return Identity();
    float d = Vector3::Dot(a, b);
    // For nearly opposite directions the cross product and 1 + d both vanish, so a half turn about
    // a perpendicular axis is used. If a lies along right, that cross product vanishes too, and up
    // supplies the axis.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos of the angle, which is in proportion to
    // the sine and cosine of half the angle. At 90 degrees both are 1 and normalise to about
    // 0.7071.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

// Dividing the conjugate by the squared length makes this a true inverse for non-unit quaternions
// too.
Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n <= 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The clamp below
    // keeps rounding from pushing acos out of its domain.
    float d = std::fabs(Dot(a, b));
    if (d > 1.0f) d = 1.0f;
    return d > 0.999999f ? 0.0f : static_cast<float>(std::acos(d) * 2.0 * kRadToDeg);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float u = 1.0f - t;
    return Normalize({a.x * u + b.x * t * sign, a.y * u + b.y * t * sign, a.z * u + b.z * t * sign,
                      a.w * u + b.w * t * sign});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    float d = Dot(a, b);
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(theta) nears zero for close rotations and would be a divisor below; over so small an arc
    // Lerp is nearly the same.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Angle reports 0 below roughly 0.16 degrees, so the last small step lands exactly on the
    // target and the division below never sees 0.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix of R = Ry * Rx * Rz, read back in double precision.
    double qx = x, qy = y, qz = z, qw = w;
    double n = qx * qx + qy * qy + qz * qz + qw * qw;
    if (n <= 0.0) return {};
    // Scaling by the squared length lets a quaternion that is not quite unit still yield a proper
    // rotation matrix.
    double s = 2.0 / n;
    double m01 = s * (qx * qy - qz * qw), m02 = s * (qx * qz + qy * qw);
    double m00 = 1.0 - s * (qy * qy + qz * qz);
    double m10 = s * (qx * qy + qz * qw), m11 = 1.0 - s * (qx * qx + qz * qz);
    double m12 = s * (qy * qz - qx * qw);
    double m22 = 1.0 - s * (qx * qx + qy * qy);
    double sx = -m12;
    double ex, ey, ez;
    // With x at 90 degrees, y and z turn about the same axis and only their difference can be
    // recovered. It goes to y and z becomes 0: Euler(90, 50, 20) reads back as about (90, 30, 0).
    // At -90 the sum is recovered instead.
    if (sx >= 0.9999995) {
        ex = 90.0;
        ey = std::atan2(m01, m00) * kRadToDeg;
        ez = 0.0;
    } else if (sx <= -0.9999995) {
        ex = -90.0;
        ey = std::atan2(-m01, m00) * kRadToDeg;
        ez = 0.0;
    } else {
        ex = std::asin(sx) * kRadToDeg;
        ey = std::atan2(m02, m22) * kRadToDeg;
        ez = std::atan2(m10, m11) * kRadToDeg;
    }
    return {NormaliseDegrees(ex), NormaliseDegrees(ey), NormaliseDegrees(ez)};
}

} // namespace Engine
