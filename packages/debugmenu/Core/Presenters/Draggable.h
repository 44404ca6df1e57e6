#pragma once

#include <memory>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/EventHandlers.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiEvent.h"

namespace Velostra::DebugMenu {

// A drag handle that moves m_movable with the pointer.
// - Begin drag: nothing without m_movable; otherwise IsDragging, the pressed point in
//   m_movable's own coordinates kept in offset, BeginDragEvent, m_onBeginDrag.
// - Drag: m_movable's local position follows the pointer in its parent's coordinates, the
//   grabbed point under the pointer; nothing when the parent is no UI rectangle.
// - End drag: IsDragging cleared, EndDragEvent, m_onEndDrag.
class Draggable final : public Engine::Behaviour,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    using DragEngineEvent = Engine::UiEvent<>;

    Engine::Ref<Engine::RectTransform> m_movable;
    DragEngineEvent m_onBeginDrag;
    DragEngineEvent m_onEndDrag;
    Engine::Vector2 offset;

    Engine::UiEvent<>& BeginDragEvent() noexcept { return m_beginDragEvent; }
    Engine::UiEvent<>& EndDragEvent() noexcept { return m_endDragEvent; }
    bool IsDragging() const noexcept { return m_isDragging; }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    std::shared_ptr<Engine::Component> Clone() const override;

protected:
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_movable); }

private:
    Engine::UiEvent<> m_beginDragEvent;
    Engine::UiEvent<> m_endDragEvent;
    bool m_isDragging = false;
};

} // namespace Velostra::DebugMenu
