#pragma once

#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Render/DrawList.h"
#include "engine/Ui/EventData.h"

namespace Engine {

class Camera;
class Canvas;

// The canvases' drawing and hit-test order, rebuilt when the UI structure changes.
// - Drawing: each root canvas (and each nested canvas that overrides sorting) is a batch of
//   elements in hierarchy order. Overlay batches draw after every camera, by sorting layer,
//   then sorting order, then the order the canvases were enabled; camera and world batches
//   draw with the camera that shows them.
// - Hit tests go the other way: topmost batch first, within it the last drawn element
//   first. Overlay batches come before camera batches, camera batches of a deeper camera
//   before those of a shallower one. Only graphics of canvases with an enabled
//   GraphicRaycaster are hit; a hit must pass the canvas groups and masks above it.
class UiSystem final {
public:
    // Lays out root canvases for the current screen and rebuilds the order when needed.
    static void Refresh();

    // Every hit at the screen point, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost hit only (invalid when nothing is hit).
    static RaycastResult Raycast(Vector2 screenPoint);

    // Draws the batches shown by `camera` (none: the overlay batches) into the list.
    static void Draw(DrawList& list, const Camera* camera);
    // Sorting keys of the batches drawn with `camera`, for interleaving with scene sprites:
    // (sorting layer value, sorting order, batch index for DrawBatch).
    struct BatchKey {
        int layerValue;
        int order;
        float distance;
        int index;
    };
    static std::vector<BatchKey> BatchesFor(const Camera* camera);
    // The overlay batches' keys in their drawing order.
    static std::vector<BatchKey> OverlayBatches();
    static void DrawBatch(DrawList& list, int index);

    UiSystem() = delete;

    // Canvases report their enabling here.
    static void Register(Canvas& canvas);
    static void Unregister(Canvas& canvas);
};

} // namespace Engine
