#pragma once

#include "engine/Math/Quaternion.h"
#include "engine/Math/Vector3.h"

namespace Engine {

// A 4x4 float matrix, m[row][column], acting on column vectors (M * v).
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Zero();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Projections into clip space with x, y, z in -1..1 (camera looks along -z of view space).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

    float operator()(int row, int column) const { return m[row][column]; }
    float& operator()(int row, int column) { return m[row][column]; }

    // The general inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // Full projective transform with the divide by w.
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (no projective divide).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction transform (no translation).
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

} // namespace Engine
