/*
 * Builds a frame in painter's order, where a later command covers an earlier one. Build gathers
 * the active renderers once, then runs DrawCamera for each ordinary camera, and last merges the
 * cameras that carry an overlay order with the overlay canvases. DrawCamera turns renderers and
 * canvas batches into sortable items whose draw functions run only after sorting, when the Draw
 * helpers project world points to the screen and append commands. The canvas system is refreshed
 * before any of its batches are read.
 */
#include "engine/Render/SceneDrawer.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/OverlayCameraOrder.h"
#include "engine/Render/Screen.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/UiSystem.h"

namespace Engine {

namespace {

// One thing to draw in a camera's pass, with its sort keys. The draw function holds plain pointers
// or a batch index, so an item is good only within the pass that made it.
struct Item {
    int layerValue = 0;
    int order = 0;
    float distance = 0.0f;
    int sequence = 0;
    std::function<void(DrawList&)> draw;
};

Vector2 ToScreen(const Camera& camera, Vector3 world) {
    Vector3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
}

void DrawSprite(const Camera& camera, const SpriteRenderer& renderer, DrawList& list) {
    const auto& sprite = renderer.GetSprite();
    if (!sprite) return;
    std::vector<Vector2> shape = renderer.LocalShape();
    // Fewer than three points enclose no area.
    if (shape.size() < 3) return;
    const Transform& t = renderer.GetTransform();
    std::vector<Vector2> points;
    points.reserve(shape.size());
    for (const Vector2& p : shape) points.push_back(ToScreen(camera, t.TransformPoint(Vector3(p))));
    Color color = renderer.GetColor();
    // The material's main colour multiplies the sprite's own, so a white material leaves it as it
    // is.
    if (auto material = renderer.SharedMaterial()) color = color * material->GetColor();
    DrawCommand& c = list.AddPolygon(std::move(points), color, renderer.GetGameObject().Name());
    c.object = &renderer.GetGameObject();
    // The picture is mapped only onto four-point shapes; others keep the flat colour. The uvs go
    // (min,min), (min,max), (max,max), (max,min), one for each point, so the shape has to list its
    // corners in the same order.
    if (sprite->GetTexture() && shape.size() == 4) {
        c.image = sprite->GetTexture()->Pixels();
        Rect uv = sprite->UvRect();
        c.uvs = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    }
}

void DrawLine(const Camera& camera, const LineRenderer& renderer, DrawList& list) {
    std::vector<Vector3> world = renderer.WorldPositions();
    if (world.size() < 2) return;
    DrawCommand& c = list.commands.emplace_back();
    c.kind = DrawCommand::Kind::Line;
    for (const Vector3& p : world) c.points.push_back(ToScreen(camera, p));
    Vector2 a = ToScreen(camera, world[0]), b = ToScreen(camera, world[0] + camera.GetTransform().Rotation() * Vector3::up);
    c.lineWidth = renderer.StartWidth() * (b - a).magnitude();
    c.color = renderer.StartColor();
    c.source = renderer.GetGameObject().Name();
    c.object = &renderer.GetGameObject();
}

// A world text: its box projected, its line height in pixels at the object's place.
void DrawWorldText(const Camera& camera, const TextRenderer& renderer, DrawList& list) {
    if (renderer.Text().empty()) return;
    const Transform& t = renderer.GetTransform();
    const Vector2 half = renderer.Size() * 0.5f;
    std::vector<Vector2> points = {ToScreen(camera, t.TransformPoint(Vector3(-half.x, -half.y, 0))),
                                   ToScreen(camera, t.TransformPoint(Vector3(-half.x, half.y, 0))),
                                   ToScreen(camera, t.TransformPoint(Vector3(half.x, half.y, 0))),
                                   ToScreen(camera, t.TransformPoint(Vector3(half.x, -half.y, 0)))};
    // The font size is a length along the object's own y axis, so it is projected like the box. If
    // the two points land at (100, 200) and (100, 232), the text is 32 pixels high.
    const Vector2 a = ToScreen(camera, t.TransformPoint(Vector3::zero));
    const Vector2 b = ToScreen(camera, t.TransformPoint(Vector3(0, renderer.FontSize(), 0)));
    DrawCommand& c = list.commands.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.points = std::move(points);
    c.text = renderer.Text();
    c.fontSize = (b - a).magnitude();
    c.color = renderer.GetColor();
    c.alignment = renderer.Alignment();
    c.source = renderer.GetGameObject().Name();
    c.object = &renderer.GetGameObject();
}

// Gathers the active, enabled renderers of the loaded scenes, then those of the persistent scene.
// This order decides ties in DrawCamera's sort. The pointers own nothing and serve for one build.
void CollectRenderers(SceneManager& scenes, std::vector<Renderer*>& out) {
    auto collect = [&](const Scene& scene) {
        if (!scene.IsLoaded()) return;
        for (const Ref<GameObject>& root : scene.GetRootGameObjects())
            if (GameObject* r = root.Get())
                for (const Ref<Renderer>& renderer : r->GetComponentsInChildren<Renderer>())
                    if (Renderer* p = renderer.Get(); p && p->IsActiveAndEnabled()) out.push_back(p);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i) collect(scenes.GetSceneAt(i));
    collect(scenes.PersistentScene());
}

} // namespace

namespace {

// One camera's pass: its clear (the frame's clear colour when `first` and it covers the whole
// screen, else a quad), then its sprites, lines, texts and canvases by sorting.
void DrawCamera(Camera& camera, const std::vector<Renderer*>& renderers, DrawList& list, bool first) {
    Color background = camera.BackgroundColor();
    background.a = 1.0f;
    // Marks where this camera's commands begin, so that the loop at the end names the camera on
    // these alone, its background quad included.
    const std::size_t cameraFirst = list.commands.size();
    bool clears = camera.ClearFlags() == CameraClearFlags::SolidColor || camera.ClearFlags() == CameraClearFlags::Skybox;
    // Only the first pass may set the clear colour, because a later one would wipe out what is
    // already drawn. A second camera, or a first one with a viewport half the screen wide, gets a
    // quad instead. A camera with other clear flags adds nothing.
    if (first && clears && camera.ViewportRect() == Rect(0, 0, 1, 1))
        list.clearColor = background;
    else if (clears)
        list.AddQuad(camera.PixelRect(), background, camera.GetGameObject().Name());
    const LayerMask seen{camera.CullingMask()};

    std::vector<Item> items;
    int sequence = 0;
    Vector3 eye = camera.GetTransform().Position();
    Vector3 forward = camera.GetTransform().Rotation() * Vector3::forward;
    Camera* shown = &camera;
    for (Renderer* r : renderers) {
        if (!seen.Contains(r->GetGameObject().Layer())) continue;
        Item item;
        item.layerValue = SortingLayer::GetLayerValueFromID(r->SortingLayerID());
        item.order = r->SortingOrder();
        // Depth along the view direction, not straight-line distance: with the eye at z = -10
        // looking along +z, an object at z = 5 gets 15 wherever it stands sideways.
        item.distance = Vector3::Dot(r->GetTransform().Position() - eye, forward);
        item.sequence = sequence++;
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r))
            item.draw = [shown, sprite](DrawList& l) { DrawSprite(*shown, *sprite, l); };
        else if (auto* line = dynamic_cast<LineRenderer*>(r))
            item.draw = [shown, line](DrawList& l) { DrawLine(*shown, *line, l); };
        else if (auto* text = dynamic_cast<TextRenderer*>(r))
            item.draw = [shown, text](DrawList& l) { DrawWorldText(*shown, *text, l); };
        else
            continue;
        // Set when the layer is seen and the kind can be drawn; no test against the viewport is
        // made.
        r->SetVisibleThisFrame(true);
        items.push_back(std::move(item));
    }
    // Canvas batches go into the same list, so they can fall between sprites. Their sequence
    // numbers follow the renderers', which puts them on top when all other keys are equal.
    for (const UiSystem::BatchKey& key : UiSystem::BatchesFor(shown)) {
        Item item;
        item.layerValue = key.layerValue;
        item.order = key.order;
        item.distance = key.distance;
        item.sequence = sequence++;
        int index = key.index;
        item.draw = [index](DrawList& l) { UiSystem::DrawBatch(l, index); };
        items.push_back(std::move(item));
    }
    // With equal layers, order 0 at distance 15 comes before order 0 at distance 5, and both come
    // before order 1 at any distance. The sequence settles full ties, so equal items don't swap
    // between frames.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.sequence < b.sequence;
    });
    for (const Item& item : items) {
        // An item that throws is logged and the rest are still drawn; commands it had already
        // added stay in the list.
        try {
            item.draw(list);
        } catch (...) {
            Log::Exception(std::current_exception(), "Drawing");
        }
    }
    const std::string& name = camera.GetGameObject().Name();
    for (std::size_t i = cameraFirst; i < list.commands.size(); ++i) list.commands[i].camera = name;
}

// An empty result sends the camera to the ordinary passes before the overlays. A disabled
// component counts as none.
std::optional<int> OverlayOrderOf(const Camera& camera) {
    const Ref<OverlayCameraOrder> order = camera.GetComponent<OverlayCameraOrder>();
    if (!order || !order->Enabled()) return std::nullopt;
    return order->m_sortingOrder;
}

} // namespace

void SceneDrawer::Build(SceneManager& scenes, DrawList& list) {
    list.Clear();
    list.screenWidth = Screen::Width();
    list.screenHeight = Screen::Height();
    list.clearColor = Color::black;
    UiSystem::Refresh();
    std::vector<Renderer*> renderers;
    CollectRenderers(scenes, renderers);
    // Cleared once for all cameras, before any pass, so a renderer counts as visible if at least
    // one camera drew it.
    for (Renderer* r : renderers) r->SetVisibleThisFrame(false);

    bool first = true;
    std::vector<Camera*> placed;
    for (const Ref<Camera>& ref : Camera::AllCameras()) {
        Camera* camera = ref.Get();
        if (!camera) continue;
        if (OverlayOrderOf(*camera)) {
            placed.push_back(camera);
            continue;
        }
        DrawCamera(*camera, renderers, list, first);
        first = false;
    }
    // Cameras with equal orders keep their order from AllCameras. Reading the optional directly is
    // allowed because only cameras that have a value were put in this list.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Camera* a, const Camera* b) { return *OverlayOrderOf(*a) < *OverlayOrderOf(*b); });
    const int defaultLayer = SortingLayer::GetLayerValueFromID(0);
    std::size_t next = 0;
    for (const UiSystem::BatchKey& key : UiSystem::OverlayBatches()) {
        // Relies on the overlay batches coming in sorted order. With cameras at 5 and 10 and
        // Default layer overlays at 0, 5 and 20, the result is overlay 0, camera 5, overlay 5,
        // camera 10, overlay 20. Cameras still waiting after the last overlay are drawn on top.
        while (next < placed.size() && (key.layerValue > defaultLayer ||
                                        (key.layerValue == defaultLayer && key.order >= *OverlayOrderOf(*placed[next]))))
            DrawCamera(*placed[next++], renderers, list, false);
        UiSystem::DrawBatch(list, key.index);
    }
    while (next < placed.size()) DrawCamera(*placed[next++], renderers, list, false);
}

} // namespace Engine
