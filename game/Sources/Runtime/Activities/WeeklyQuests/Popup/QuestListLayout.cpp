/*
 * Places the rows by walking the children with a running top offset, recomputed from zero on every
 * call.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/QuestListLayout.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Client::Runtime {

void QuestListLayout::Arrange() {
    Engine::Transform& list = GetGameObject().GetTransform();
    float top = 0.0f;
    for (int i = 0; i < list.ChildCount(); ++i) {
        Engine::Transform& child = list.GetChild(i);
        // An inactive child takes no room, so the rows below it close up.
        if (!child.GetGameObject().ActiveSelf()) continue;
        if (Engine::Ref<Engine::RectTransform> rect = child.GetGameObject().GetComponent<Engine::RectTransform>()) {
            rect->SetAnchorMin({0.5f, 1});
            rect->SetAnchorMax({0.5f, 1});
            // With the defaults of 150 and 16, the first row gets y = -75 and the second -166 - 75
            // = -241.
            rect->SetAnchoredPosition({0, -top - m_rowHeight / 2});
        }
        top += m_rowHeight + m_spacing;
    }
}

} // namespace Client::Runtime
