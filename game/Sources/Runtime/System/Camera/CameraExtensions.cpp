/*
 * Converts the pointer's x and y to world space, replacing its z with the near plane's distance as
 * depth.
 */
#include "game/Sources/Runtime/System/Camera/CameraExtensions.h"

#include "engine/Input/Input.h"

namespace Client::Runtime {

Engine::Vector3 CameraExtensions::GetInputWorldPos(const Engine::Camera& camera) {
    const Engine::Vector3 pointer = Engine::Input::Current().MousePosition();
    return camera.ScreenToWorldPoint({pointer.x, pointer.y, camera.NearClipPlane()});
}

} // namespace Client::Runtime
