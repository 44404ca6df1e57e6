/*
 * Connects the swipe direction state's change event to a run of the runner's tree, which is built
 * for the direction held at that moment.
 */
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeRunner.h"

namespace Client::Runtime {

void SwipeRunner::Inject(Engine::DiContainer& container) {
    BaseRunner::Inject(container);
    if (!m_swipeDirectionState) m_swipeDirectionState = container.TryResolve<SwipeDirectionState>();
}

void SwipeRunner::OnEnable() {
    if (!m_swipeDirectionState || !m_tree) return;
    // The handler holds a reference it tests before use, so an event arriving after the runner is
    // gone does nothing.
    Engine::Ref<SwipeRunner> self(*this);
    m_changed.Subscribe(m_swipeDirectionState->Changed, [self] {
        if (self) self->Execute();
    });
}

BehaviorTree::NodePtr SwipeRunner::Tree() {
    auto& tree = Engine::Deref(m_tree, "m_tree");
    tree.m_disableCache = true; // a tree of its own for every direction
    return tree.Execute(m_swipeDirectionState ? m_swipeDirectionState->Value() : SwipeDirection::Up);
}

} // namespace Client::Runtime
