/*
 * Ties the change event of the player's daily-rewards record to a run of the inherited tree, from
 * enable to disable.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/DailyRewardsDataChangedRunner.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Errors/AssertionError.h"

namespace Client::Runtime {

void DailyRewardsDataChangedRunner::Inject(Engine::DiContainer& container) {
    PlainTreeRunner::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

void DailyRewardsDataChangedRunner::Start() {
    if (!m_tree) throw AssertionError("DailyRewardsDataChangedRunner '" + GetGameObject().Name() + "' has no tree.");
}

void DailyRewardsDataChangedRunner::OnEnable() {
    // Without a profile or record nothing is subscribed, and the next try is the next OnEnable, so
    // injection has to come first.
    if (!m_playerProfile || !m_playerProfile->DailyRewards()) return;
    // The handler holds a Ref and tests it at each event instead of trusting a raw `this`.
    Engine::Ref<DailyRewardsDataChangedRunner> self(*this);
    m_changed.Subscribe(m_playerProfile->DailyRewards()->DailyRewardsDataChanged, [self] {
        if (!self || !self->m_tree) return;
        // The writer of the record goes on whatever the tree does.
        try {
            self->Execute();
        } catch (const std::exception& error) {
            Engine::Log::Error("DailyRewardsDataChangedRunner '{}': {}", self->GetGameObject().Name(), error.what());
        }
    });
}

} // namespace Client::Runtime
