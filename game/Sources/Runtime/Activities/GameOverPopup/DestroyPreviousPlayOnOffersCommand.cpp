/*
 * Destroys the children of both parents from the highest index down, so the loop works whether or
 * not a child leaves the list as soon as Destroy is called.
 */
#include "game/Sources/Runtime/Activities/GameOverPopup/DestroyPreviousPlayOnOffersCommand.h"

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

namespace {

void DestroyChildren(const Engine::Ref<Engine::Transform>& parent) {
    if (!parent) return;
    for (int i = parent->ChildCount() - 1; i >= 0; --i) Engine::GameObject::Destroy(&parent->GetChild(i).GetGameObject());
}

} // namespace

void DestroyPreviousPlayOnOffersCommand::Execute() {
    DestroyChildren(m_bundlesTransform);
    DestroyChildren(m_dotsTransform);
}

} // namespace Client::Runtime
