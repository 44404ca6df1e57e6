/*
 * Runs its tree when PiggyBankChangedState raises Changed, whether the value became true or false,
 * and leaves it to the tree to look at the value.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Load/PiggyBankStateChangedRunner.h"

#include <exception>

#include "engine/Core/Log.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"

namespace Client::Runtime {

void PiggyBankStateChangedRunner::Inject(Engine::DiContainer& container) {
    PlainTreeRunner::Inject(container);
    Engine::ResolveIfUnset(m_piggyBankChangedState, container);
}

void PiggyBankStateChangedRunner::OnEnable() {
    if (!m_piggyBankChangedState) return;
    Engine::Ref<PiggyBankStateChangedRunner> self(*this);
    // The handler holds a Ref, so a call after the runner was destroyed does nothing. Standard
    // exceptions from the run are logged and do not leave the handler.
    m_changed.Subscribe(m_piggyBankChangedState->Changed, [self] {
        if (!self || !self->m_tree) return;
        try {
            self->Execute();
        } catch (const std::exception& error) {
            Engine::Log::Error("PiggyBankStateChangedRunner '{}': {}", self->GetGameObject().Name(), error.what());
        }
    });
}

} // namespace Client::Runtime
