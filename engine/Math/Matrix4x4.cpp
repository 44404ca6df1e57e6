/*
 * Builds, combines, inverts and applies 4x4 float transforms for column vectors, with translation
 * in the last column. A default-constructed matrix is the identity, so most builders write only
 * the entries that differ from it, and a projection that needs zeros starts from Zero instead.
 * Determinant and inverse share one double-precision helper and narrow back to float at the end.
 * The product applies its right operand first, so chains read from right to left. The functions
 * keep no shared state and return new values.
 */
#include "engine/Math/Matrix4x4.h"

#include <cmath>

namespace Engine {

// Every entry is overwritten because the member initialiser would otherwise leave ones on the
// diagonal.
Matrix4x4 Matrix4x4::Zero() {
    Matrix4x4 r;
    for (auto& row : r.m)
        for (float& v : row) v = 0.0f;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Expects a unit quaternion: nothing is normalised here, so another length would add scale or
// skew. The doubled components save repeated multiplications. For 90 degrees about z, z and w are
// about 0.7071, so zz and wz are both 1; the first row becomes 0, -1, 0 and the second 1, 0, 0,
// which turns +x into +y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m[0][0] = 1.0f - (yy + zz);
    r.m[0][1] = xy - wz;
    r.m[0][2] = xz + wy;
    r.m[1][0] = xy + wz;
    r.m[1][1] = 1.0f - (xx + zz);
    r.m[1][2] = yz - wx;
    r.m[2][0] = xz - wy;
    r.m[2][1] = yz + wx;
    r.m[2][2] = 1.0f - (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Gives the same result as Translate(t) * Rotate(q) * Scale(s) without two full products.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    // Scale multiplies whole columns, not rows, so it acts along the object's own axes before the
    // rotation. Multiplying rows would scale after rotating.
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    // Translation is written after the scaling and stays unscaled, so t is the final position of
    // the local origin.
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Each axis is scaled to a length of 2 and then shifted to centre on 0. With left 0 and right 10,
// the factor is 0.2 and the offset -1, so x = 0 maps to -1 and x = 10 to 1. Each pair of bounds
// must differ, since their difference is a divisor. The negative z factor sends view z = -zNear to
// -1 and -zFar to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r.m[0][0] = 2.0f / (right - left);
    r.m[1][1] = 2.0f / (top - bottom);
    r.m[2][2] = -2.0f / (zFar - zNear);
    r.m[0][3] = -(right + left) / (right - left);
    r.m[1][3] = -(top + bottom) / (top - bottom);
    r.m[2][3] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

// The field of view is vertical; aspect, width over height, narrows x only. With zNear 1 and zFar
// 3 the depth entries are -2 and -3: view z = -1 gives clip z -1 over w 1, which is -1, and z = -3
// gives 3 over 3, which is 1. aspect must not be 0, and the two depths must differ.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDegrees * 0.017453292f * 0.5f);
    // Starting from the identity would leave a 1 in m[3][3], and w would then be 1 - z instead of
    // -z.
    Matrix4x4 r = Zero();
    r.m[0][0] = f / aspect;
    r.m[1][1] = f;
    r.m[2][2] = -(zFar + zNear) / (zFar - zNear);
    r.m[2][3] = -2.0f * zFar * zNear / (zFar - zNear);
    // Copies -z of view space into w, so the later divide shrinks things with distance.
    r.m[3][2] = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
}

namespace {

// Cofactor expansion in double precision.
struct Inverse4 {
    double inv[16];
    double det;
};

// Fills inv with the adjugate, the transposed cofactors, in row-major order and leaves the
// division by det to the caller. That way a singular matrix causes no division here.
Inverse4 Invert(const float (&a)[4][4]) {
    double s[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) s[i * 4 + j] = a[i][j];
    Inverse4 r{};
    double* inv = r.inv;
    inv[0] = s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] + s[9] * s[7] * s[14] +
             s[13] * s[6] * s[11] - s[13] * s[7] * s[10];
    inv[4] = -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] - s[8] * s[7] * s[14] -
             s[12] * s[6] * s[11] + s[12] * s[7] * s[10];
    inv[8] = s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] + s[8] * s[7] * s[13] +
             s[12] * s[5] * s[11] - s[12] * s[7] * s[9];
    inv[12] = -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] - s[8] * s[6] * s[13] -
              s[12] * s[5] * s[10] + s[12] * s[6] * s[9];
    inv[1] = -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] - s[9] * s[3] * s[14] -
             s[13] * s[2] * s[11] + s[13] * s[3] * s[10];
    inv[5] = s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] + s[8] * s[3] * s[14] +
             s[12] * s[2] * s[11] - s[12] * s[3] * s[10];
    inv[9] = -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] - s[8] * s[3] * s[13] -
             s[12] * s[1] * s[11] + s[12] * s[3] * s[9];
    inv[13] = s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] + s[8] * s[2] * s[13] +
              s[12] * s[1] * s[10] - s[12] * s[2] * s[9];
    inv[2] = s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] +
             s[13] * s[2] * s[7] - s[13] * s[3] * s[6];
    inv[6] = -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] - s[4] * s[3] * s[14] -
             s[12] * s[2] * s[7] + s[12] * s[3] * s[6];
    inv[10] = s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] + s[4] * s[3] * s[13] +
              s[12] * s[1] * s[7] - s[12] * s[3] * s[5];
    inv[14] = -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] - s[4] * s[2] * s[13] -
              s[12] * s[1] * s[6] + s[12] * s[2] * s[5];
    inv[3] = -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] - s[5] * s[3] * s[10] -
             s[9] * s[2] * s[7] + s[9] * s[3] * s[6];
    inv[7] = s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] +
             s[8] * s[2] * s[7] - s[8] * s[3] * s[6];
    inv[11] = -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] -
              s[8] * s[1] * s[7] + s[8] * s[3] * s[5];
    inv[15] = s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] +
              s[8] * s[1] * s[6] - s[8] * s[2] * s[5];
    // Expands along the first row: inv[0], inv[4], inv[8] and inv[12] are the cofactors of s[0] to
    // s[3], so they must be filled in before this.
    r.det = s[0] * inv[0] + s[1] * inv[4] + s[2] * inv[8] + s[3] * inv[12];
    return r;
}

} // namespace

float Matrix4x4::determinant() const { return static_cast<float>(Invert(m).det); }

Matrix4x4 Matrix4x4::inverse() const {
    Inverse4 r = Invert(m);
    // Compares with exactly zero rather than a tolerance, because small scales have tiny
    // determinants: a uniform scale of 0.0001 gives about 1e-12 and must still invert. The finite
    // check also turns NaN or infinite input into the zero matrix.
    if (r.det == 0.0 || !std::isfinite(r.det)) return Zero();
    Matrix4x4 out;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) out.m[i][j] = static_cast<float>(r.inv[i * 4 + j] / r.det);
    return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3];
    float y = m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3];
    float z = m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3];
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // A w of 0 has no finite projected point, as for a point at view z = 0 under Perspective. The
    // undivided coordinates are returned to avoid infinities.
    if (w == 0.0f) return {x, y, z};
    return {x / w, y / w, z / w};
}

// Matches MultiplyPoint only when the bottom row is 0, 0, 0, 1, as for TRS; with a Perspective
// matrix the missing divide changes the result.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Rotation and scale still apply, so a unit vector may come back with another length.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The order matters: (a * b) applied to v equals a applied to (b * v). The sum goes into a
// separate result, so both operands stay intact while they are read.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r = Matrix4x4::Zero();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
            r.m[i][j] = sum;
        }
    return r;
}

// Exact comparison without tolerance: matrices reached by different calculations may differ in the
// last bits, and one holding NaN is not equal even to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (a.m[i][j] != b.m[i][j]) return false;
    return true;
}

} // namespace Engine
