/*
 * Supplies the runner with the tooltip tree and the player profile, and runs that tree with the
 * input stored by Show.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RewardTooltipRunner.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void RewardTooltipRunner::RemapReferences(const Engine::CloneMap& map) {
    BaseRunner::RemapReferences(map);
    map.Remap(m_tooltipTree);
}

void RewardTooltipRunner::Inject(Engine::DiContainer& container) {
    BaseRunner::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// Uses m_input as it is at this call, which is why Show stores the input before it calls Execute.
BehaviorTree::NodePtr RewardTooltipRunner::Tree() { return Engine::Deref(m_tooltipTree, "m_tooltipTree").Execute(m_input); }

} // namespace Client::Runtime
