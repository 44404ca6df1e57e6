#pragma once

#include "engine/Scenes/GameObject.h"

namespace Velostra::DebugMenu {

// The root the menu lives under: a screen-space overlay canvas sorted above every game
// canvas, scaled from a 720x1280 reference and hit-tested. Built under `parent`.
Engine::GameObject& DebugMenuRootTemplate(Engine::Transform& parent);

constexpr int DebugCanvasSortingOrder = 32000;

} // namespace Velostra::DebugMenu
