#pragma once

#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Scenes/Ref.h"

namespace Engine {

class Camera;
class EventSystem;
class GameObject;
class Graphic;

// One hit of a pointer raycast: the element hit and where it sorts.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    const Camera* camera = nullptr; // none for elements drawn over the screen
    float distance = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

// What every UI event carries; handlers may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : m_system(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* CurrentEventSystem() const noexcept { return m_system; }
    bool Used() const noexcept { return m_used; }
    void Use() noexcept { m_used = true; }
    void Reset() noexcept { m_used = false; }

private:
    EventSystem* m_system;
    bool m_used = false;
};

// The state of one pointer (the mouse, or the first touch, which reports as the mouse).
class PointerEventData final : public BaseEventData {
public:
    enum class InputButton : int { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;   // the object the pointer is over (topmost hit)
    Ref<GameObject> pointerPress;   // the object that took the press
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;    // the object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered; // every object entered and not yet exited

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    const Camera* EnterEventCamera() const { return pointerCurrentRaycast.camera; }
    const Camera* PressEventCamera() const { return pointerPressRaycast.camera; }
};

} // namespace Engine
