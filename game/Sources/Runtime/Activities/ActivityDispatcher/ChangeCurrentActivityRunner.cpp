/*
 * Turns the change event of the current-activity state into a start of the runner's tree, with the
 * decision taken anew for each event.
 */
#include "game/Sources/Runtime/Activities/ActivityDispatcher/ChangeCurrentActivityRunner.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"

namespace Client::Runtime {

void ChangeCurrentActivityRunner::Inject(Engine::DiContainer& container) {
    PlainTreeRunner::Inject(container);
    auto state = container.Resolve<ICurrentActivityState>();
    // The handler keeps a Ref instead of a bare this, so an event that finds the runner gone does
    // nothing.
    m_subscription = state->CurrentActivityChanged([self = Engine::Ref<ChangeCurrentActivityRunner>(this)](const auto&) {
        if (ChangeCurrentActivityRunner* runner = self.Get()) runner->OnCurrentActivityChanged();
    });
}

void ChangeCurrentActivityRunner::OnCurrentActivityChanged() {
    if (!m_tree) {
        // A missing tree must not break the write that raised the event.
        Engine::Log::Warning("ChangeCurrentActivityRunner on '{}' has no tree to start.", GetGameObject().Name());
        return;
    }
    // A change that arrives while the tree's object is inactive is dropped, not kept for later.
    if (m_tree->GetGameObject().ActiveInHierarchy()) Execute();
}

} // namespace Client::Runtime
