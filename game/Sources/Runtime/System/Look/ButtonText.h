#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"

namespace Client::Runtime::Look {

// Places a Look::Button's "Text" child over the fractions `min`..`max` of the button, to make
// room for what else the button shows.
inline void PlaceButtonText(Engine::GameObject& button, Engine::Vector2 min, Engine::Vector2 max) {
    for (int i = 0; i < button.GetTransform().ChildCount(); ++i) {
        Engine::GameObject& child = button.GetTransform().GetChild(i).GetGameObject();
        if (child.Name() != "Text") continue;
        if (auto rect = child.GetComponent<Engine::RectTransform>()) {
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
        }
    }
}

} // namespace Client::Runtime::Look
