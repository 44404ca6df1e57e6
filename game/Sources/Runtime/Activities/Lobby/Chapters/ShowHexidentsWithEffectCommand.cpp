/*
 * Finishes the population already on the map by running its command once more at full progress
 * with effects; it creates no hexidents itself.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsWithEffectCommand.h"

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"

namespace Client::Runtime {

void ShowHexidentsWithEffectCommand::Inject(Engine::DiContainer& container) {
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
}

void ShowHexidentsWithEffectCommand::Execute() {
    if (!m_parent || m_parent->ChildCount() == 0) return;
    const Engine::Ref<ShowUpdatedHexidentsCommand> population =
        m_parent->GetChild(0).GetGameObject().GetComponent<ShowUpdatedHexidentsCommand>();
    // With 10 hexidents and a stored progress of 0.5, hexidents 0 to 4 are shown plainly and 5 to
    // 9 with their effects. A missing profile does no harm, since the command ignores the level.
    if (population) population->Execute(1.0f, m_playerProfile ? m_playerProfile->CurrentLevel() : 0, false, true);
}

} // namespace Client::Runtime
