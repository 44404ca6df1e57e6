/*
 * Turns each activity request into a write to a state object, so no loading or unloading happens
 * inside these calls. The load command takes its states from the container and reaches them
 * through Deref with a label; the other two write through scene references.
 */
#include "game/Sources/Runtime/System/Activities/ActivityCommands.h"

#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"

namespace Client::Runtime {

void LoadNextActivityCommand::Inject(Engine::DiContainer& container) {
    Behaviour::Inject(container);
    m_currentActivityState = container.Resolve<CurrentActivityState>();
    m_nextActivityIsReadyState = container.Resolve<NextActivityIsReadyState>();
}

void LoadNextActivityCommand::Execute(std::string activity) {
    Engine::Deref(m_currentActivityState, "LoadNextActivityCommand current activity").SetValue(std::move(activity));
    Engine::Deref(m_nextActivityIsReadyState, "LoadNextActivityCommand ready flag").SetValue(false);
}

void UnloadActivityCommand::Execute(std::string activity) { m_unloadActivityState->SetValue(std::move(activity)); }

void ReloadCurrentActivityCommand::Execute() { m_reloadActivityState->SetValue(true); }

} // namespace Client::Runtime
