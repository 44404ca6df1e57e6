#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime::Look {

// A layer over its rectangle that takes every press on it and does nothing with it (a popup's
// dimmed screen, a modal overlay): a hit-tested shape of `color` and a button without a look.
inline Engine::GameObject& PressCover(Engine::GameObject& object, Engine::Color color) {
    Shape(object, nullptr, color, true);
    object.AddComponent<Engine::Button>().SetTransition(Engine::Selectable::Transition::None);
    return object;
}

} // namespace Client::Runtime::Look
