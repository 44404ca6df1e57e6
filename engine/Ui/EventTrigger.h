/*
 * Lets plain callbacks receive UI events: each handler method passes its event type and data to
 * Raise, which runs the callbacks of the matching entries. Because the class implements all these
 * handler interfaces, an active, enabled trigger counts as a handler for each of them even with no
 * entries. ExecuteEvents::GetEventHandler therefore stops at its object, and presses, drags or
 * scrolls coming from children do not reach handlers further up.
 */
#pragma once

#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/EventHandlers.h"
#include "engine/Ui/UiEvent.h"

namespace Engine {

// The order of the values has no meaning for dispatch; Raise only tests them for equality.
enum class EventTriggerType : int {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, Drop = 6,
    Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11, InitializePotentialDrag = 12,
    BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16,
};

// Forwards the UI events of its object to the callbacks of matching entries, in entry
// order. Pointer events arrive as PointerEventData (a BaseEventData).
class EventTrigger final : public Behaviour,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public ISelectHandler,
                           public IDeselectHandler,
                           public IUpdateSelectedHandler,
                           public ISubmitHandler,
                           public ICancelHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<BaseEventData&> callback;
    };

    // Open to change from outside and from callbacks, so Raise checks the size again before each
    // call.
    std::vector<Entry> triggers;

    // Adds an entry for `type` with one listener.
    void Add(EventTriggerType type, std::function<void(BaseEventData&)> listener);

    // The base reference is the sender's own object, not a copy, so a Use() in a callback marks
    // the data that later handlers see.
    void OnPointerEnter(PointerEventData& e) override { Raise(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Raise(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Raise(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Raise(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Raise(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Raise(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Raise(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Raise(EventTriggerType::Scroll, e); }
    void OnSelect(BaseEventData& e) override { Raise(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { Raise(EventTriggerType::Deselect, e); }
    // Arrives every frame while the object stays selected, unlike select and deselect, which come
    // once per change.
    void OnUpdateSelected(BaseEventData& e) override { Raise(EventTriggerType::UpdateSelected, e); }
    void OnSubmit(BaseEventData& e) override { Raise(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { Raise(EventTriggerType::Cancel, e); }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<EventTrigger>(*this); }

private:
    // Gathers the indices of matching entries first: for entries PointerClick, PointerEnter,
    // PointerClick, a click gives 0 and 2. An entry appended by a callback is therefore first
    // reached by the next event.
    void Raise(EventTriggerType type, BaseEventData& data);
};

} // namespace Engine
