/*
 * Runs a chapter tree when the selected chapter changes. OnEnable subscribes to the state, the
 * first change only arms the runner, and later ones call Execute; Tree supplies a tree built for
 * the chapter selected at that moment.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/SelectedChapterChangedRunner.h"

#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void SelectedChapterChangedRunner::Inject(Engine::DiContainer& container) {
    BaseRunner::Inject(container);
    if (!m_selectedChapterState) m_selectedChapterState = container.TryResolve<SelectedChapterState>();
}

void SelectedChapterChangedRunner::OnEnable() {
    if (!m_selectedChapterState) return;
    Engine::Ref<SelectedChapterChangedRunner> self(*this);
    m_changed.Subscribe(m_selectedChapterState->Changed, [self](int) {
        if (!self) return;
        // m_armed is not cleared on disable, so enabling the runner again does not skip another
        // change.
        if (!self->m_armed) {
            self->m_armed = true;
            return;
        }
        self->Execute();
    });
}

BehaviorTree::NodePtr SelectedChapterChangedRunner::Tree() {
    auto& tree = Engine::Deref(m_tree, "m_tree");
    tree.m_disableCache = true; // a tree of its own for every chapter
    // Without a state the tree is built for chapter 0.
    return tree.Execute(m_selectedChapterState ? m_selectedChapterState->Value() : 0);
}

} // namespace Client::Runtime
