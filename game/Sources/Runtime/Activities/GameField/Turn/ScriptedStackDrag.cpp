/*
 * Plays a hand-slot drag by feeding pointer events to the scripted input and running one frame
 * after each gesture, so that the game's own input handler does the picking and dropping. The
 * calls have to come in the order PickUp, MoveOver, Release, as Drop makes them. They share
 * m_pointer, which Release reuses as the place to let go.
 */
#include "game/Sources/Runtime/Activities/GameField/Turn/ScriptedStackDrag.h"

#include "game/Sources/Runtime/System/Camera/CameraExtensions.h"

namespace Client::Runtime {

bool ScriptedStackDrag::PickUp(int slot) {
    const Engine::Camera& camera = *m_play.Input->m_camera;
    const Engine::Vector3 screen = camera.WorldToScreenPoint(m_play.Slots.at(static_cast<std::size_t>(slot))->GetTransform().Position());
    m_pointer = {screen.x, screen.y};
    m_input.MovePointer(m_pointer);
    m_input.PressPointer(m_pointer);
    m_step();
    return m_play.Input->IsDragging();
}

void ScriptedStackDrag::MoveOver(Engine::Vector3 world) {
    const Engine::Camera& camera = *m_play.Input->m_camera;
    const Engine::Ref<Engine::GameObject>& dragged = m_play.Input->DraggedObject();
    Engine::Vector3 offset{0, 0, 0};
    // The gap between the lifted object and the pointer is taken off the target. With the object
    // at x 2.5, the pointer at 2.0 and a target of 4.0, the pointer goes to 3.5.
    if (dragged) offset = dragged->GetTransform().Position() - CameraExtensions::GetInputWorldPos(camera);
    const Engine::Vector3 screen = camera.WorldToScreenPoint({world.x - offset.x, world.y - offset.y, world.z});
    m_pointer = {screen.x, screen.y};
    m_input.MovePointer(m_pointer);
    m_step();
}

void ScriptedStackDrag::MoveOver(const FieldCoordinates& cell) {
    Engine::Ref<CellView> view = m_play.TurnTree->m_fieldView->GetCell(cell);
    if (view) MoveOver(view->GetTransform().Position());
}

void ScriptedStackDrag::Release() {
    m_input.ReleasePointer(m_pointer);
    m_step();
}

bool ScriptedStackDrag::Drop(int slot, const FieldCoordinates& cell) {
    if (!PickUp(slot)) {
        // PickUp has already pressed the pointer, so a failed pick-up still needs the release.
        Release();
        return false;
    }
    MoveOver(cell);
    Release();
    return true;
}

} // namespace Client::Runtime
