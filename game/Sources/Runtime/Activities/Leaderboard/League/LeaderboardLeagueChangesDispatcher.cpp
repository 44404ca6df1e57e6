/*
 * Saves the shared leaderboard table on application events. Inject supplies the table and its
 * file, Awake makes the object outlive its scene, and both event handlers end in Save.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueChangesDispatcher.h"

#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void LeaderboardLeagueChangesDispatcher::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_leaderboardSave, container);
    Engine::ResolveIfUnset(m_leaderboardSaveFile, container);
}

void LeaderboardLeagueChangesDispatcher::Awake() {
    Engine::GameObject& object = GetGameObject();
    // Detached first, so the object no longer shares its parent's fate on a scene unload.
    object.GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(object);
}

void LeaderboardLeagueChangesDispatcher::OnApplicationPause(bool) { Save(); }

void LeaderboardLeagueChangesDispatcher::OnApplicationQuit() { Save(); }

void LeaderboardLeagueChangesDispatcher::Save() {
    if (m_leaderboardSave && m_leaderboardSaveFile) m_leaderboardSaveFile->Write(*m_leaderboardSave);
}

} // namespace Client::Runtime
