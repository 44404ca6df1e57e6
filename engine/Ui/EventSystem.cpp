/*
 * Drives pointer and selection events from one frame's input. Update lets only the current system
 * through and feeds ProcessPointer, which raycasts once and then runs press, release, enter and
 * exit, drag and scroll in that order on the same hit. The steps communicate through m_pointer:
 * Press records the pressed and draggable objects, Drag may give up the press, and Release reads
 * both and clears them. Handlers run inside these steps, so objects are held as Ref and
 * ProcessPointer checks between steps whether this system was destroyed.
 */
#include "engine/Ui/EventSystem.h"

#include <algorithm>

#include "engine/App/FrameTime.h"
#include "engine/App/Runtime.h"
#include "engine/Input/Input.h"
#include "engine/Ui/ExecuteEvents.h"
#include "engine/Ui/UiSystem.h"

namespace Engine {

namespace {

// Returns the nearest ancestor shared by both, where an object counts as its own ancestor: for a
// parent and its child the result is the parent. Null when either is null or they have no ancestor
// in common.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

} // namespace

EventSystem::EventSystem() = default;
// The registry lists raw pointers, so a destroyed system must not stay in it.
EventSystem::~EventSystem() { m_registration.Leave(this); }

EventSystem* EventSystem::Current() {
    const std::vector<EventSystem*>& systems = RuntimeRegistry<EventSystem>::Current();
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() { m_registration.Join(this, GetGameObject()); }

void EventSystem::OnDisable() {
    m_registration.Leave(this);
    // Entering nothing sends exit to everything still hovered, so no object goes on acting as if
    // the pointer were over it.
    ExitAndEnter({});
}

void EventSystem::SetSelectedGameObject(Ref<GameObject> selected) {
    // Without this, an OnDeselect handler that selects something would start a second change
    // inside the first.
    if (m_selecting) return;
    if (selected == m_selected) return;
    m_selecting = true;
    BaseEventData data(this);
    Ref<GameObject> old = m_selected;
    ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Assigned between the two calls, so OnDeselect still finds the old object selected and
    // OnSelect finds the new one. Execute catches what handlers throw, so the flag below is still
    // cleared.
    m_selected = std::move(selected);
    ExecuteEvents::Execute<ISelectHandler>(m_selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    m_selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const { return UiSystem::RaycastAll(screenPoint); }

void EventSystem::Update() {
    if (Current() != this) return;
    const Input& input = Input::Current();
    Vector3 mouse = input.MousePosition();
    ProcessPointer({mouse.x, mouse.y}, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.MouseScrollDelta());
    if (m_selected) {
        BaseEventData data(this);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(m_selected,
                                                        [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

void EventSystem::ProcessPointer(Vector2 position, bool pressed, bool released, Vector2 scroll) {
    // Handlers may destroy this system; its memory stays until the step is over.
    std::shared_ptr<Object> keepAlive = shared_from_this();
    auto gone = [this] { return IsDestroyed(); };
    PointerEventData& data = m_pointer;
    // The same data object serves the whole step, so a Use() stays visible to later handlers until
    // this reset in the next one.
    data.Reset();
    // Needs the previous position, so it must come before the assignment below.
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = scroll;
    data.button = PointerEventData::InputButton::Left;
    RaycastResult hit = UiSystem::Raycast(position);
    data.pointerCurrentRaycast = hit;
    Ref<GameObject> over = hit.gameObject;
    Runtime* runtime = Runtime::TryCurrent();
    float time = runtime ? runtime->Time().UnscaledTime() : 0.0f;

    if (pressed) Press(over, time);
    if (gone()) return;
    if (released) Release(over);
    if (gone()) return;
    ExitAndEnter(over);
    if (gone()) return;
    if (!released) Drag();
    if (gone()) return;
    if (scroll.sqrMagnitude() > 0.0f) {
        Ref<GameObject> target = ExecuteEvents::GetEventHandler<IScrollHandler>(over);
        ExecuteEvents::Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::Press(const Ref<GameObject>& over, float time) {
    PointerEventData& data = m_pointer;
    data.eligibleForClick = true;
    // With the movement zeroed, Drag sees a still pointer, so no drag starts in the frame of the
    // press.
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Pressing empty space clears the selection too, because GetEventHandler then returns an empty
    // object. Selecting something new is left to the handlers.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != m_selected) SetSelectedGameObject({});
    Ref<GameObject> pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == data.pointerPress && time - data.clickTime < 0.3f)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = time;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Release(const Ref<GameObject>& over) {
    PointerEventData& data = m_pointer;
    Ref<GameObject> pressed = data.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Looked up after OnPointerUp, so hierarchy changes made there count. Releasing over a
    // different click handler than the pressed object fails the comparison below and gives no
    // click.
    Ref<GameObject> clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (pressed && pressed == clickTarget && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    // OnEndDrag runs with pointerPress already empty but with dragging and pointerDrag still set;
    // those two are cleared only after it.
    data.eligibleForClick = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = {};
}

void EventSystem::Drag() {
    PointerEventData& data = m_pointer;
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(m_dragThreshold);
        // Compares squared lengths: with the default threshold of 10, a move of (6, 8) gives 100
        // and starts the drag, while (6, 7) gives 85 and waits.
        bool far = !data.useDragThreshold || (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // When one object holds both press and drag, the press stays and a release over it can still
    // click. Otherwise the press ends here; on later frames pointerPress is empty and Execute does
    // nothing.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ExitAndEnter(const Ref<GameObject>& newEnter) {
    PointerEventData& data = m_pointer;
    // Also taken when the entered object was destroyed and its Ref reads empty while its ancestors
    // are still hovered: they get their exit first, then the new chain enters from scratch.
    if (!newEnter || !data.pointerEnter) {
        // Exits go from the entered object upwards, then to anything else still hovered.
        std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        // A moved-from vector has unspecified contents, so it is emptied explicitly.
        data.hovered.clear();
        std::vector<Ref<GameObject>> order;
        for (GameObject* o = data.pointerEnter.Get(); o; o = o->Parent())
            if (std::find(hovered.begin(), hovered.end(), Ref<GameObject>(o)) != hovered.end()) order.emplace_back(o);
        for (const Ref<GameObject>& h : hovered)
            if (std::find(order.begin(), order.end(), h) == order.end()) order.push_back(h);
        for (const Ref<GameObject>& h : order)
            ExecuteEvents::Execute<IPointerExitHandler>(h, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter = {};
            return;
        }
    }
    if (data.pointerEnter == newEnter && data.pointerEnter) return;
    // Going from A/B/C to A/D, the root is A: C and then B exit, D enters, and A gets neither
    // event.
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter.Get());
    if (GameObject* old = data.pointerEnter.Get()) {
        // The chain is collected before the first handler runs, since a handler may reparent or
        // destroy objects and change the Parent() path.
        std::vector<Ref<GameObject>> leaving;
        for (GameObject* o = old; o && o != root; o = o->Parent()) leaving.emplace_back(o);
        for (const Ref<GameObject>& o : leaving) {
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase(data.hovered, o);
        }
    }
    data.pointerEnter = newEnter;
    std::vector<Ref<GameObject>> entering;
    for (GameObject* o = newEnter.Get(); o && o != root; o = o->Parent()) entering.emplace_back(o);
    for (const Ref<GameObject>& o : entering) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.push_back(o);
    }
}

} // namespace Engine
