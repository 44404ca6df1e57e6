#pragma once

namespace Engine {

class AssetComponentRegistry;

// The engine's component types that object templates may name:
// - "SpriteRenderer": "polygon" {"sides" 3..64, "radius" > 0, "startDegrees"} or "sprite" (an
//   image of the bundle, drawn whole at 100 pixels a unit), "color" [r, g, b, a] (the
//   renderer's tint, default white) and "materialColor" [r, g, b, a] (a "Sprites/Default"
//   material of that colour; none: the default material).
namespace EngineAssetComponents {
void RegisterInto(AssetComponentRegistry& registry);
} // namespace EngineAssetComponents

} // namespace Engine
