/*
 * Turns a graphic's rectangle into draw commands and answers whether a pointer hits it. Drawing
 * goes from Populate through the context's Quad to Polygon, which maps local points to the screen
 * and adds tint, source and clip; Text does the same for strings. Enabling, disabling or
 * destroying a graphic reports to UiStructure::Changed. The fade tint lives in a CanvasRenderer,
 * created on first use.
 */
#include "engine/Ui/Graphic.h"

#include <cmath>

#include "engine/Core/ExactCast.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasRenderer.h"
#include "engine/Ui/RaycastFilters.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiStructure.h"

namespace Engine {

Vector2 UiDrawContext::ToScreen(Vector3 local) const {
    Vector3 world = localToWorld.MultiplyPoint3x4(local);
    // Without a camera, world units already are screen pixels, so x and y pass through and z is
    // dropped.
    if (!camera) return {world.x, world.y};
    Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Measures the screen length of one local unit along y. With no camera and a scale of 2 it returns
// 2, so Text turns font size 14 into 28.
float UiDrawContext::PixelsPerUnit() const {
    Vector2 a = ToScreen({0, 0, 0}), b = ToScreen({0, 1, 0});
    return (b - a).magnitude();
}

void UiDrawContext::Polygon(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Color color,
                            std::shared_ptr<const PixelImage> image) const {
    if (!list || points.size() < 3) return;
    std::vector<Vector2> screen;
    screen.reserve(points.size());
    for (const Vector2& p : points) screen.push_back(ToScreen(Vector3(p)));
    DrawCommand& c = list->AddPolygon(std::move(screen), color * tint, source);
    // The uvs pair with the points by index and are stored only along with an image.
    if (image) {
        c.image = std::move(image);
        c.uvs = uvs;
    }
    c.clip = clip;
}

void UiDrawContext::Quad(const Rect& local, Rect uv, Color color, std::shared_ptr<const PixelImage> image) const {
    // Points and uvs both start at the minimum corner and go to maximum y first; changing one
    // order alone would turn or mirror the image.
    Polygon({{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()}, {local.xMax(), local.yMax()},
             {local.xMax(), local.yMin()}},
            {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}}, color,
            std::move(image));
}

void UiDrawContext::Text(const Rect& local, std::string text, float fontSize, Color color,
                         TextAnchor alignment) const {
    if (!list) return;
    Vector2 corners[4] = {ToScreen({local.xMin(), local.yMin(), 0}), ToScreen({local.xMin(), local.yMax(), 0}),
                          ToScreen({local.xMax(), local.yMax(), 0}), ToScreen({local.xMax(), local.yMin(), 0})};
    // The first argument stays empty; the box is given as four mapped corners instead, which keep
    // a rotation that an upright rectangle would lose.
    DrawCommand& c = list->AddText({}, std::move(text), fontSize * PixelsPerUnit(), color * tint, alignment, source);
    c.points.assign(std::begin(corners), std::end(corners));
    c.clip = clip;
}

Graphic::Graphic() = default;
Graphic::Graphic(const Graphic& other) = default;
Graphic::~Graphic() { UiStructure::Changed(); }

void Graphic::Awake() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetGameObject().AddComponent<RectTransform>();
}

void Graphic::OnEnable() { UiStructure::Changed(); }

void Graphic::OnDisable() {
    m_depth = -1;
    UiStructure::Changed();
}

std::shared_ptr<Engine::Material> Graphic::GetMaterial() const { return m_material ? m_material : DefaultMaterial(); }

const std::shared_ptr<Engine::Material>& Graphic::DefaultMaterial() {
    // Built on the first call and shared by graphics without a material of their own, so an edit
    // to it reaches them together.
    static const std::shared_ptr<Engine::Material> material =
        std::make_shared<Engine::Material>(Shader::Find("UI/Default"), "Default UI Material");
    return material;
}

std::shared_ptr<Texture> Graphic::MainTexture() const { return Texture2D::WhiteTexture(); }

// Searches from the graphic's own object upwards on each call; a disabled canvas is passed over
// for one further up.
Ref<Engine::Canvas> Graphic::GetCanvas() const {
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        for (int i = 0; i < o->ComponentCount(); ++i)
            if (auto* c = ExactCast<Engine::Canvas>(&o->GetComponentAt(i)); c && c->IsActiveAndEnabled())
                return Ref<Engine::Canvas>(c);
    return {};
}

CanvasRenderer& Graphic::GetCanvasRenderer() {
    for (int i = 0; i < GetGameObject().ComponentCount(); ++i)
        if (auto* existing = ExactCast<CanvasRenderer>(&GetGameObject().GetComponentAt(i))) return *existing;
    // Only adding a renderer is reported as a change; returning an existing one is not.
    UiStructure::Changed();
    return GetGameObject().AddComponent<CanvasRenderer>();
}

RectTransform& Graphic::GetRectTransform() const {
    if (auto* rect = ExactCast<RectTransform>(&GetTransform())) return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    CanvasRenderer& renderer = GetCanvasRenderer();
    Color c = target;
    // Fading to (1, 0, 0, 1) without useAlpha over a tint of alpha 0.5 gives (1, 0, 0, 0.5),
    // applied at once.
    if (!useAlpha) c.a = renderer.GetColor().a;
    renderer.SetColor(c);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) { GetCanvasRenderer().SetAlpha(alpha); }

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
    if (!IsActiveAndEnabled()) return false;
    const auto* rect = ExactCast<RectTransform>(&GetTransform());
    if (!rect || !rect->ContainsScreenPoint(screenPoint, camera)) return false;
    // Filters are asked last, only for points already inside the rectangle.
    return RaycastFilters::Allow(GetGameObject(), screenPoint, camera);
}

void Graphic::Populate(const UiDrawContext& context) const {
    const auto* rect = ExactCast<RectTransform>(&GetTransform());
    // Unlike GetRectTransform, this adds no component: an object without a RectTransform simply
    // draws nothing here.
    if (!rect) return;
    context.Quad(rect->GetRect(), Rect(0, 0, 1, 1), m_color, nullptr);
}

} // namespace Engine
