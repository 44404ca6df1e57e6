/*
 * Swaps the placeholder for the first real background under each parent, relying on the child
 * order that LoadChapterBackgroundsCommand builds.
 */
#include "game/Sources/Runtime/System/AssetBundle/Commands/UpdateBackgroundsCommand.h"

#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void UpdateBackgroundsCommand::Execute() {
    for (const Engine::Ref<Engine::Transform>* parent : {&m_currentIslandsParent, &m_nextIslandsParent, &m_levelParent}) {
        if (!*parent) continue;
        Engine::Transform& transform = **parent;
        if (transform.ChildCount() < 2) {
            Engine::Log::Error("Not enough children in {} to perform the operation.", transform.Name());
            continue;
        }
        transform.GetChild(1).GetGameObject().SetActive(true);
        // Child 1 is fetched before child 0 is destroyed, so the removal cannot shift the index.
        Engine::Object::Destroy(&transform.GetChild(0).GetGameObject());
    }
}

} // namespace Client::Runtime
