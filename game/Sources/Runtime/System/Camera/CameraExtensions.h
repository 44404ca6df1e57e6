#pragma once

#include "engine/Math/Vector3.h"
#include "engine/Render/Camera.h"

namespace Client::Runtime::CameraExtensions {

// The world point under the pointer: its screen position at the camera's near clip plane,
// turned into world space by the camera.
Engine::Vector3 GetInputWorldPos(const Engine::Camera& camera);

} // namespace Client::Runtime::CameraExtensions
