/*
 * Filters each frame from cheap to costly, touch first, then collider and camera, and casts a ray
 * only for a new touch.
 */
#include "game/Sources/Runtime/System/Input/ColliderTapRunner.h"

#include <limits>

#include "engine/Input/Input.h"

namespace Client::Runtime {

void ColliderTapRunner::Update() {
    const Engine::Input& input = Engine::Input::Current();
    if (input.TouchCount() == 0) return;
    const Engine::Touch touch = input.GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Began) return;
    const Engine::Collider* collider = m_collider.Get();
    if (!collider || !collider->IsActiveAndEnabled()) return;
    // The main camera is looked up at each tap, so a change of main camera is followed.
    const Engine::Ref<Engine::Camera> camera = m_camera ? m_camera : Engine::Camera::Main();
    if (!camera) return;
    const Engine::Ray ray = camera->ScreenPointToRay({touch.position.x, touch.position.y, 0.0f});
    Engine::RaycastHit hit;
    // Tests this one collider at any distance; other objects in front do not block the tap.
    if (collider->Raycast(ray, hit, std::numeric_limits<float>::infinity())) Execute();
}

} // namespace Client::Runtime
