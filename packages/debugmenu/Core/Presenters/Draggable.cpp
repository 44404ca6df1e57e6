#include "packages/debugmenu/Core/Presenters/Draggable.h"

#include "engine/Ui/EventData.h"

namespace Velostra::DebugMenu {

void Draggable::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!m_movable) return;
    m_isDragging = true;
    Engine::Vector2 local;
    // The point pressed, not where the drag was recognised: the panel then follows from the
    // first frame of the press, without lagging by the drag threshold.
    if (m_movable->ScreenPointToLocalPoint(eventData.pressPosition, nullptr, local)) offset = local;
    m_beginDragEvent.Invoke();
    m_onBeginDrag.Invoke();
}

void Draggable::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_movable) return;
    auto* parent = dynamic_cast<Engine::RectTransform*>(m_movable->Parent());
    if (!parent) return;
    Engine::Vector2 p;
    if (!parent->ScreenPointToLocalPoint(eventData.position, nullptr, p)) return;
    m_movable->SetLocalPosition({p.x - offset.x, p.y - offset.y, 0.0f});
}

void Draggable::OnEndDrag(Engine::PointerEventData&) {
    m_isDragging = false;
    m_endDragEvent.Invoke();
    m_onEndDrag.Invoke();
}

std::shared_ptr<Engine::Component> Draggable::Clone() const {
    auto copy = std::make_shared<Draggable>(*this);
    copy->m_isDragging = false;
    return copy;
}

} // namespace Velostra::DebugMenu
