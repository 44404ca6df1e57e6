/*
 * Lays the children out afresh at each late update, so icons added, removed or reordered meanwhile
 * need no notice.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Lobby/SpecialOfferIconsStack.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Client::Runtime {

void SpecialOfferIconsStack::LateUpdate() {
    const Engine::Transform& column = GetTransform();
    for (int i = 0; i < column.ChildCount(); ++i) {
        auto* icon = dynamic_cast<Engine::RectTransform*>(&column.GetChild(i));
        if (!icon) continue;
        icon->SetAnchorMin({0.5f, 1.0f});
        icon->SetAnchorMax({0.5f, 1.0f});
        icon->SetPivot({0.5f, 1.0f});
        // The index counts skipped children too: at a spacing of 150, index 2 hangs at -300.
        icon->SetAnchoredPosition({0.0f, -m_spacing * static_cast<float>(i)});
    }
}

} // namespace Client::Runtime
