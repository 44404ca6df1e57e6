/*
 * Chooses the canvas's sorting order at each enable from whether the lobby scene is loaded at that
 * moment; a later load changes nothing until the next enable.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopCanvasOrder.h"

#include "engine/App/Runtime.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScreenScenes.h"

namespace Client::Runtime {

void ShopCanvasOrder::OnEnable() {
    if (!m_canvas) return;
    const bool lobby = Engine::Runtime::Current().Scenes().GetSceneByName(ShopScreenScenes::Lobby).IsLoaded();
    m_canvas->SetSortingOrder(lobby ? m_lobbyOrder : m_levelOrder);
}

} // namespace Client::Runtime
