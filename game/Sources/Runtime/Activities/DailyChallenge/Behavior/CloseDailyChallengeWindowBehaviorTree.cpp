/*
 * Builds the tree by asking the scene loader to unload the scene named by
 * CalendarReload::SceneName; m_sceneLoader must be injected or assigned before Build, which
 * dereferences it.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CloseDailyChallengeWindowBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarReload.h"

namespace Client::Runtime {

void CloseDailyChallengeWindowBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr CloseDailyChallengeWindowBehaviorTree::Build() {
    return Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(CalendarReload::SceneName);
}

} // namespace Client::Runtime
