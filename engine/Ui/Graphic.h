#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Rect.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Material.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

class Camera;
class Canvas;
class CanvasRenderer;
class RectTransform;

// Where a graphic draws: its local space mapped to screen pixels.
struct UiDrawContext {
    DrawList* list = nullptr;
    Matrix4x4 localToWorld;
    const Camera* camera = nullptr; // none: world coordinates are screen pixels
    Color tint = Color::white;      // canvas groups and canvas renderer, multiplied in
    std::optional<Rect> clip;
    std::string source;

    Vector2 ToScreen(Vector3 local) const;
    // Screen pixels per local unit (for font sizes).
    float PixelsPerUnit() const;
    // A convex polygon in local coordinates; uvs parallel to points when textured.
    void Polygon(const std::vector<Vector2>& points, const std::vector<Vector2>& uvs, Color color,
                 std::shared_ptr<const PixelImage> image) const;
    void Quad(const Rect& local, Rect uv, Color color, std::shared_ptr<const PixelImage> image) const;
    void Text(const Rect& local, std::string text, float fontSize, Color color, TextAnchor alignment) const;
};

// A drawn UI element: colour, material, whether it takes part in pointer hit tests, and
// the shape it draws within its rectangle. Needs a RectTransform (added when missing).
class Graphic : public Behaviour {
public:
    ~Graphic() override;

    Color GetColor() const noexcept { return m_color; }
    void SetColor(Color color) noexcept { m_color = color; }
    bool RaycastTarget() const noexcept { return m_raycastTarget; }
    void SetRaycastTarget(bool target) noexcept { m_raycastTarget = target; }

    // The assigned material, or the default one when none is assigned.
    std::shared_ptr<Engine::Material> GetMaterial() const;
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_material = std::move(material); }
    static const std::shared_ptr<Engine::Material>& DefaultMaterial();
    // The texture it draws with (white when it draws none).
    virtual std::shared_ptr<Texture> MainTexture() const;

    // The nearest enabled canvas at or above the element; none outside a canvas.
    Ref<Engine::Canvas> GetCanvas() const;
    // Added on first request.
    CanvasRenderer& GetCanvasRenderer();
    RectTransform& GetRectTransform() const;
    // Place in its canvas's drawing order (0 first); -1 when not drawn in the last update.
    int Depth() const noexcept { return m_depth; }

    // Sizes the rectangle to the content's own size; elements without one keep theirs.
    virtual void SetNativeSize() {}
    // Instant colour and alpha transitions of the canvas renderer.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Hit test of one screen point against the rectangle and the filters above (canvas
    // groups, masks), as seen through `camera`.
    virtual bool Raycast(Vector2 screenPoint, const Camera* camera) const;

    // Emits the element's drawing.
    virtual void Populate(const UiDrawContext& context) const;

    // UI system: the drawing order found in the last update.
    void SetDepth(int depth) noexcept { m_depth = depth; }

protected:
    Graphic();
    Graphic(const Graphic& other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_color = Color::white;
    bool m_raycastTarget = true;
    std::shared_ptr<Engine::Material> m_material;
    int m_depth = -1;
};

} // namespace Engine
