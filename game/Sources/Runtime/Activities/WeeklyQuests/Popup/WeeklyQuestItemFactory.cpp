/*
 * Makes a quest row by instantiating the template's whole object through the container, then
 * finding the row view on the copy, which is what the caller gets back.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestItemFactory.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

Engine::Ref<WeeklyQuestItemView> WeeklyQuestItemFactory::Create(const Engine::Ref<WeeklyQuestItemView>& weeklyQuestItemView,
                                                                Engine::Transform* parent) const {
    // Both arguments are checked before anything is instantiated, so a call that fails here leaves
    // no stray row under the parent.
    if (!weeklyQuestItemView) throw Engine::InvalidOperationError("WeeklyQuestItemFactory: no quest row template.");
    if (!parent) throw Engine::InvalidOperationError("WeeklyQuestItemFactory: no parent for the quest rows.");
    Engine::GameObject& copy = m_container->InstantiatePrefab(weeklyQuestItemView->GetGameObject(), parent);
    // Replaces whatever local scale the copy came with.
    copy.GetTransform().SetLocalScale({1, 1, 1});
    Engine::Ref<WeeklyQuestItemView> view = copy.GetComponent<WeeklyQuestItemView>();
    if (!view) throw Engine::InvalidOperationError("WeeklyQuestItemFactory: the copy of '" + copy.Name() + "' has no quest row view.");
    return view;
}

} // namespace Client::Runtime
