/*
 * Removes the cell's bombs one per call, counting down the shared Current state of the bombs view
 * and using the new count as the index of the rocket to hide.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/PepperBombsRemoveCommand.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/PepperBombsLaunchCommand.h"

namespace Client::Runtime {

void PepperBombsRemoveCommand::Execute() {
    Engine::Ref<PepperBombsView> view = m_cellView ? m_cellView->PepperBombsView() : Engine::Ref<PepperBombsView>();
    if (!view) return;
    const auto& current = view->Current();
    if (current->Value() <= 0) return;
    const int rockets = static_cast<int>(m_rockets.size());
    if (rockets > 0 && current->Value() > rockets) {
        Engine::Log::Error("{0} critical data error! pepperBombsState {1} >= m_rockets.Length {2}", "PepperBombsRemoveCommand",
                           current->Value(), rockets);
        // With 5 bombs and 3 rockets the count becomes 3, then 2 below, and rocket 2, the last in
        // the list, hides; unclamped, the index would run past the list.
        current->SetValue(rockets);
    }
    current->SetValue(current->Value() - 1);
    if (rockets > 0) {
        const Engine::Ref<PepperRocketView>& rocket = m_rockets[static_cast<std::size_t>(current->Value())];
        if (rocket && rocket->m_hide) rocket->m_hide->Play();
    }
    // Reached once per emptying, since a call that finds the count at 0 has already returned.
    if (current->Value() == 0) {
        if (view->PepperBombsEmpty()) view->PepperBombsEmpty()->Play();
        m_cellView->UnlockCell();
    }
}

void PepperBombsRemoveCommand::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_cellView);
    for (auto& rocket : m_rockets) map.Remap(rocket);
}

} // namespace Client::Runtime
