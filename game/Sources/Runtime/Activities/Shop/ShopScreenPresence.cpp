/*
 * Polls two states every frame and switches the screen object on or off to match, touching it only
 * when its active flag differs. A state that could not be resolved counts as hidden.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopScreenPresence.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"

namespace Client::Runtime {

void ShopScreenPresence::Inject(Engine::DiContainer& container) {
    Behaviour::Inject(container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_currentActivityState, container);
}

void ShopScreenPresence::Update() {
    if (!m_screen) return;
    // An activity state without a value differs from the name, so it hides the screen too.
    const bool lobby = m_currentActivityState && m_currentActivityState->Value() == std::optional<std::string>("Lobby");
    const bool show = lobby && m_shopActiveState && m_shopActiveState->Value();
    if (m_screen->ActiveSelf() != show) m_screen->SetActive(show);
}

} // namespace Client::Runtime
