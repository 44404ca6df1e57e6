/*
 * Copies a cell content and puts a chapter's look inside the copy, leaving the source content's
 * own renderers untouched.
 */
#include "game/Sources/Runtime/Activities/GameField/ChapterCellContent.h"

#include "engine/Render/Renderer.h"

namespace Client::Runtime::ChapterCellContent {

Engine::Ref<Engine::GameObject> Make(const Engine::GameObject& content, const Engine::ObjectTemplate& look) {
    Engine::GameObject& themed = Engine::GameObject::Instantiate(content, content.GetTransform().Parent());
    themed.SetActive(false);
    Engine::GameObject* model = &themed;
    // The search does not stop at a match, so the last direct child named "CellModel" wins.
    for (int i = 0; i < themed.ChildCount(); ++i)
        if (themed.GetChild(i).Name() == "CellModel") model = &themed.GetChild(i);
    if (model != &themed)
        for (const auto& renderer : model->GetComponents<Engine::Renderer>()) renderer->SetEnabled(false);
    // Made after the loop above, so the look's renderers are not switched off.
    look.Instantiate(&model->GetTransform());
    return themed;
}

} // namespace Client::Runtime::ChapterCellContent
