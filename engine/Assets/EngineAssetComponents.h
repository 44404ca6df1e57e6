#pragma once

namespace Engine {

class AssetComponentRegistry;

// The engine's component types that object templates may name:
// - "SpriteRenderer": "polygon" {"sides" 3..64, "radius" > 0, "startDegrees"} or "sprite" (an
//   image of the bundle, drawn whole at 100 pixels a unit), "color" [r, g, b, a] (the
//   renderer's tint, default white) and "materialColor" [r, g, b, a] (a "Sprites/Default"
//   material of that colour; none: the default material).
// The UI types, for objects with a "rect" (see ObjectTemplate). Every field is optional, its
// default the component's own; an unknown field, a wrong kind or a value out of range is a
// FormatError naming the field.
// - "Canvas": "renderMode" "ScreenSpaceOverlay" (default), "ScreenSpaceCamera" or
//   "WorldSpace"; "sortingOrder" -32768..32767 (0); "overrideSorting" bool (false).
// - "CanvasScaler": "uiScaleMode" "ConstantPixelSize" (default) or "ScaleWithScreenSize";
//   "scaleFactor" above 0 to 1000 (1); "referenceResolution" [w, h] at least 1 (800, 600);
//   "matchWidthOrHeight" 0..1 (0).
// - "GraphicRaycaster": "ignoreReversedGraphics" bool (true).
// - "CanvasGroup": "alpha" 0..1 (1), "interactable", "blocksRaycasts" (true),
//   "ignoreParentGroups" (false).
// - The graphics all take "color" [r, g, b(, a)] (white) and "raycastTarget" bool (true):
//   - "Image": "sprite" (an image of the bundle, whole; none: a plain rectangle), "imageType"
//     "Simple" (default), "Sliced", "Tiled" or "Filled"; "fillMethod" "Horizontal",
//     "Vertical", "Radial90", "Radial180" or "Radial360" (default); "fillAmount" 0..1 (1);
//     "fillOrigin" 0..3 (0); "fillClockwise" (true); "preserveAspect" (false).
//   - "RawImage": "texture" (an image of the bundle), "uvRect" [x, y, w, h] (0, 0, 1, 1).
//   - "TextLabel": "text" (empty), "fontSize" above 0 to 1000 (36), "alignment" "UpperLeft"
//     (default) … "MiddleCenter" … "LowerRight", "richText" (true), "wordWrap" (true),
//     "fontStyle" "Normal" (default), "Bold", "Italic" or "BoldAndItalic".
// - "Button": "interactable" bool (true); its target graphic is the graphic on its object.
namespace EngineAssetComponents {
void RegisterInto(AssetComponentRegistry& registry);
} // namespace EngineAssetComponents

} // namespace Engine
