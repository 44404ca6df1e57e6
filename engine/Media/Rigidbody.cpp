/*
 * Passes position and rotation of both body types straight to the transform, so body and transform
 * cannot disagree.
 */
#include "engine/Media/Rigidbody.h"

#include "engine/Scenes/GameObject.h"

namespace Engine {

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }
void Rigidbody::SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }
void Rigidbody::SetRotation(Quaternion rotation) { GetTransform().SetRotation(rotation); }

Vector2 Rigidbody2D::Position() const {
    Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Vector3 p = GetTransform().Position();
    // A 2D move keeps the object's depth: z is read first and written back unchanged.
    GetTransform().SetPosition({position.x, position.y, p.z});
}

float Rigidbody2D::Rotation() const { return GetTransform().EulerAngles().z; }
// Sets the x and y Euler angles to zero, dropping any tilt out of the plane.
void Rigidbody2D::SetRotation(float degrees) { GetTransform().SetEulerAngles({0.0f, 0.0f, degrees}); }

} // namespace Engine
