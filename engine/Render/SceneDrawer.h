#pragma once

#include "engine/Render/DrawList.h"

namespace Engine {

class SceneManager;

// Turns the open scenes into one frame's draw list, back to front:
// - each enabled camera by depth: its background (a solid colour or skybox camera clears its
//   viewport), then the sprites, lines and camera or world canvases on the layers of its
//   culling mask, by sorting layer, then sorting order, then farther first; each command
//   names the camera that drew it;
// - then the overlay canvases (UiSystem); a camera with an enabled OverlayCameraOrder draws its
//   pass among them instead, before the first overlay at or above its order.
// Shape sprites become flat polygons, texture sprites textured quads.
struct SceneDrawer {
    static void Build(SceneManager& scenes, DrawList& list);
};

} // namespace Engine
