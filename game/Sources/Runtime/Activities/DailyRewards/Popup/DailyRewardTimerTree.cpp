/*
 * Gives the countdown trees built on this base their player profile, looked up after the base
 * class's own injection and only when none was assigned beforehand.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardTimerTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void DailyRewardTimerTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

} // namespace Client::Runtime
