#pragma once

#include "engine/Scenes/GameObject.h"

namespace Velostra::DebugMenu {

// The root the menu lives under: a screen-space overlay canvas sorted above every game
// canvas, scaled from a 720x1280 reference and hit-tested. Built under `parent`.
Engine::GameObject& DebugMenuRootTemplate(Engine::Transform& parent);

// Above every game canvas, below the lists dropdowns open (which sort at 30000).
constexpr int DebugCanvasSortingOrder = 20000;

} // namespace Velostra::DebugMenu
