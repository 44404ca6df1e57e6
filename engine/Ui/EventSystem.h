#pragma once

#include <vector>

#include "engine/App/RuntimeRegistry.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/EventData.h"

namespace Engine {

// Turns the pointer of each frame into UI events (the mouse; the first touch reports as the
// mouse) and keeps the selected object. Per frame, in Update:
// 1. Raycast the pointer onto the UI (UiSystem::Raycast); the topmost hit is the object over.
// 2. On press: the selection is cleared unless the object over is the selected one; pointer
//    down goes to the first handler from the object over upwards, which takes the press (or,
//    without one, the first click handler); the first drag handler gets a potential drag.
// 3. On release: pointer up to the pressed object; click to it when the first click handler
//    above the object over is the pressed object and the press was not turned into a drag;
//    drop and end drag when dragging.
// 4. Enter and exit: exit to the objects left (from the old object up to the common
//    ancestor), enter to the objects reached.
// 5. Drag: begin drag once the pointer moved PixelDragThreshold pixels from the press; a
//    drag cancels the press (pointer up, no click) when another object holds it.
// 6. Scroll to the first scroll handler above the object over; update-selected to the
//    selected object.
// Handlers may destroy anything, their own scene included; every object is looked at again
// before each event. Only the first enabled event system of the runtime (Current) processes
// input.
class EventSystem final : public Behaviour {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* Current();

    int PixelDragThreshold() const noexcept { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) noexcept { m_dragThreshold = pixels; }

    Ref<GameObject> CurrentSelectedGameObject() const { return m_selected; }
    // Deselect to the old object, select to the new one. Ignored during another change.
    void SetSelectedGameObject(Ref<GameObject> selected);
    bool IsPointerOverGameObject() const { return static_cast<bool>(m_pointer.pointerEnter); }
    const PointerEventData& Pointer() const noexcept { return m_pointer; }

    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;

    // One frame of the pointer (what Update does with the frame's input).
    void ProcessPointer(Vector2 position, bool pressed, bool released, Vector2 scroll = {});

    std::shared_ptr<Component> Clone() const override { return std::make_shared<EventSystem>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ExitAndEnter(const Ref<GameObject>& newEnter);
    void Press(const Ref<GameObject>& over, float time);
    void Release(const Ref<GameObject>& over);
    void Drag();

    PointerEventData m_pointer{this};
    Ref<GameObject> m_selected;
    bool m_selecting = false;
    int m_dragThreshold = 10;
    RuntimeRegistry<EventSystem> m_registration;
};

} // namespace Engine
