/*
 * Searches the navigation scene for the shop tab's button and gives back an empty reference when
 * the scene, a shop view or its button is absent.
 */
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/ShopTabButton.h"

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"

namespace Client::Runtime::ShopTabButton {

Engine::Ref<Engine::Selectable> Find() {
    const Engine::Scene scene = Engine::SceneManager::Current().GetSceneByName("LobbyNavigation");
    if (!scene.IsValid()) return {};
    // A shop view without a button is passed over, so the search goes on to later views and roots.
    for (const Engine::Ref<Engine::GameObject>& root : scene.GetRootGameObjects()) {
        if (!root) continue;
        for (const Engine::Ref<LobbyNavigationButtonView>& view : root->GetComponentsInChildren<LobbyNavigationButtonView>(true))
            if (view && view->Tab() == LobbyNavigation::Shop && view->SelectButton())
                return Engine::Ref<Engine::Selectable>(view->SelectButton().Get());
    }
    return {};
}

} // namespace Client::Runtime::ShopTabButton
