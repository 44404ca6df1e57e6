/*
 * Chooses the active scene while the tree is being built, and swaps two objects of the view when
 * the tree's step runs; repeated runs of one built tree leave the scene alone.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/HideLeagueInfoTree.h"

#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeaguePopupView.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

void HideLeagueInfoTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_view); }

BehaviorTree::NodePtr HideLeagueInfoTree::Build() {
    Engine::SceneManager& scenes = Engine::SceneManager::Current();
    // Order is priority: with both scenes loaded, the break keeps "Lobby" from replacing
    // "Activity_Main".
    for (const char* name : {"Activity_Main", "Lobby"}) {
        const Engine::Scene scene = scenes.GetSceneByName(name);
        if (scene.IsLoaded()) {
            scenes.SetActiveScene(scene);
            break;
        }
    }
    return TreeNodes::Action([view = m_view] {
        if (!view)
            return;
        TreeNodes::SetActive(view->LeagueInfo(), false);
        TreeNodes::SetActive(view->PopupContents(), true);
    });
}

} // namespace Client::Runtime
