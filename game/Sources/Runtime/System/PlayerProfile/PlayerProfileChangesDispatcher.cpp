/*
 * Turns the application's pause and quit callbacks into profile saves: a pause queues a save and
 * returns, while a quit waits for the disk. Both do nothing unless Inject resolved a profile and a
 * save command.
 */
#include "game/Sources/Runtime/System/PlayerProfile/PlayerProfileChangesDispatcher.h"

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/SavePlayerProfileCommand.h"

namespace Client::Runtime {

void PlayerProfileChangesDispatcher::Inject(Engine::DiContainer& container) {
    m_profile = container.TryResolve<PlayerProfile>();
    m_save = container.TryResolve<SavePlayerProfileCommand>();
}

void PlayerProfileChangesDispatcher::Awake() {
    Engine::GameObject& object = GetGameObject();
    // Detached first, so that a parent destroyed with its scene can't take this object along.
    object.GetTransform().SetParent(nullptr);
    Engine::GameObject::DontDestroyOnLoad(object);
}

void PlayerProfileChangesDispatcher::OnApplicationPause(bool) { Save(); }

void PlayerProfileChangesDispatcher::OnApplicationQuit() {
    if (m_profile && m_save) m_save->SaveForQuit(QuitWait);
}

void PlayerProfileChangesDispatcher::Save() {
    if (m_profile && m_save) m_save->Execute();
}

} // namespace Client::Runtime
