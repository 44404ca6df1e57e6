#pragma once

#include <memory>
#include <vector>

#include "engine/App/RuntimeRegistry.h"
#include "engine/Math/Color.h"
#include "engine/Math/Matrix4x4.h"
#include "engine/Math/Ray.h"
#include "engine/Math/Rect.h"
#include "engine/Render/LayerMask.h"
#include "engine/Render/Texture.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view onto the scene from its transform, looking along the transform's forward (+z).
// Screen points are pixels from the bottom-left corner of the screen (z: world units in
// front of the camera); viewport points are 0..1 over the camera's viewport rectangle.
// Orthographic cameras see OrthographicSize units from the centre to the top edge; perspective
// cameras FieldOfView degrees from the bottom edge to the top edge.
class Camera final : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // The enabled camera marked main (SetMainCamera), else the first enabled camera, else none.
    static Ref<Camera> Main();
    // Enabled cameras on active objects, by depth (lowest first), then by the order they were enabled.
    static std::vector<Ref<Camera>> AllCameras();

    bool IsMainCamera() const noexcept { return m_isMain; }
    void SetMainCamera(bool main) noexcept { m_isMain = main; }

    bool Orthographic() const noexcept { return m_orthographic; }
    void SetOrthographic(bool orthographic) noexcept { m_orthographic = orthographic; }
    float OrthographicSize() const noexcept { return m_orthographicSize; }
    void SetOrthographicSize(float size) noexcept { m_orthographicSize = size; }
    float FieldOfView() const noexcept { return m_fieldOfView; }
    void SetFieldOfView(float degrees) noexcept { m_fieldOfView = degrees; }
    float NearClipPlane() const noexcept { return m_near; }
    void SetNearClipPlane(float distance) noexcept { m_near = distance; }
    float FarClipPlane() const noexcept { return m_far; }
    void SetFarClipPlane(float distance) noexcept { m_far = distance; }
    float Depth() const noexcept { return m_depth; }
    void SetDepth(float depth) noexcept { m_depth = depth; }
    int CullingMask() const noexcept { return m_cullingMask; }
    void SetCullingMask(int mask) noexcept { m_cullingMask = mask; }
    Color BackgroundColor() const noexcept { return m_background; }
    void SetBackgroundColor(Color color) noexcept { m_background = color; }
    CameraClearFlags ClearFlags() const noexcept { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) noexcept { m_clearFlags = flags; }
    // Normalised viewport rectangle on the screen (0, 0, 1, 1 by default).
    Rect ViewportRect() const noexcept { return m_rect; }
    void SetViewportRect(Rect rect) noexcept { m_rect = rect; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const noexcept { return m_targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_targetTexture = std::move(texture); }

    // The viewport in screen pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (along forward for orthographic cameras).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Camera>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_isMain = false;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_depth = 0.0f;
    int m_cullingMask = LayerMask::kEverything;
    Color m_background{0.192156866f, 0.301960796f, 0.474509805f, 0.0f};
    CameraClearFlags m_clearFlags = CameraClearFlags::Skybox;
    Rect m_rect{0, 0, 1, 1};
    std::shared_ptr<RenderTexture> m_targetTexture;
    long m_enableOrder = 0;
    RuntimeRegistry<Camera> m_registration;
};

} // namespace Engine
