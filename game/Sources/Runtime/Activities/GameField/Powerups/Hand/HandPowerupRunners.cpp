/*
 * Connects the handler's drop, hover and hover-end events to their trees. Each runner subscribes
 * when enabled, asks its tree component for a node built for the event's argument, and then
 * executes it; without a tree the event is ignored.
 */
#include "game/Sources/Runtime/Activities/GameField/Powerups/Hand/HandPowerupRunners.h"

namespace Client::Runtime {

void HandPowerupStackDroppedRunner::Dropped(HandPowerupResult result) {
    if (!m_tree) return;
    m_result = result;
    // Set before Execute, because Tree() supplies m_built as the tree to run.
    m_built = m_tree->Execute(result);
    Execute();
}

void HandPowerupStackDroppedRunner::OnEnable() {
    if (m_handPowerupInputHandler)
        m_subscription.Subscribe(m_handPowerupInputHandler->StackDropped,
            [self = Engine::Ref<HandPowerupStackDroppedRunner>(this)](HandPowerupResult result) {
                // The callback holds a Ref rather than a bare pointer, so an event raised after
                // the runner is gone does nothing.
                if (self) self->Dropped(result);
            });
}

void HandPowerupDraggedOverStackRunner::DraggedOver(HandPowerupDragData data) {
    if (!m_tree) return;
    m_dragData = data;
    // This event comes every frame over a valid cell; for unchanged data the show tree returns the
    // node it already has.
    m_built = m_tree->Execute(data);
    Execute();
}

void HandPowerupDraggedOverStackRunner::OnEnable() {
    if (m_handPowerupInputHandler)
        m_subscription.Subscribe(m_handPowerupInputHandler->DragOverStackStarted,
            [self = Engine::Ref<HandPowerupDraggedOverStackRunner>(this)](HandPowerupDragData data) {
                if (self) self->DraggedOver(data);
            });
}

void HandPowerupDraggedOverStackFinishedRunner::Finished(Engine::Ref<CellView> cell) {
    if (!m_handPowerupResetSwapPreviewBehaviorTree) return;
    m_tree = m_handPowerupResetSwapPreviewBehaviorTree->Execute(std::move(cell));
    Execute();
}

void HandPowerupDraggedOverStackFinishedRunner::OnEnable() {
    if (m_handPowerupInputHandler)
        m_subscription.Subscribe(m_handPowerupInputHandler->DragOverStackFinished,
            [self = Engine::Ref<HandPowerupDraggedOverStackFinishedRunner>(this)](Engine::Ref<CellView> cell) {
                if (self) self->Finished(std::move(cell));
            });
}

} // namespace Client::Runtime
