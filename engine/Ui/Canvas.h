#pragma once

#include <memory>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

class RectTransform;

enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Extra vertex channels a canvas passes to its shaders (a flag set).
enum class AdditionalCanvasShaderChannels : int {
    None = 0, TexCoord1 = 1, TexCoord2 = 2, TexCoord3 = 4, Normal = 8, Tangent = 16,
};

// The root of a tree of UI elements that are drawn together.
// - Screen space overlay: the canvas covers the screen, one canvas unit is ScaleFactor pixels
//   and the canvas's world coordinates are screen pixels; it draws above every camera.
// - Screen space camera: the same rectangle, placed PlaneDistance in front of WorldCamera
//   and drawn by it (as overlay when there is no camera).
// - World space: placed by its own transform, drawn by WorldCamera (or the main camera).
// A canvas inside another draws with its parent in hierarchy order, unless OverrideSorting
// makes it sort by its own sorting layer and order. Root canvases keep their rectangle in
// step with the screen (RefreshRootRect, called before drawing and hit testing).
class Canvas final : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    Engine::RenderMode RenderMode() const noexcept { return m_renderMode; }
    void SetRenderMode(Engine::RenderMode mode);
    const Ref<Camera>& WorldCamera() const noexcept { return m_worldCamera; }
    void SetWorldCamera(Ref<Camera> camera);
    float PlaneDistance() const noexcept { return m_planeDistance; }
    void SetPlaneDistance(float distance) noexcept { m_planeDistance = distance; }
    float ScaleFactor() const noexcept { return m_scaleFactor; }
    void SetScaleFactor(float factor) noexcept { m_scaleFactor = factor; }
    float ReferencePixelsPerUnit() const noexcept { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu) noexcept { m_referencePixelsPerUnit = ppu; }
    bool PixelPerfect() const noexcept { return m_pixelPerfect; }
    void SetPixelPerfect(bool perfect) noexcept { m_pixelPerfect = perfect; }
    bool OverridePixelPerfect() const noexcept { return m_overridePixelPerfect; }
    void SetOverridePixelPerfect(bool value) noexcept { m_overridePixelPerfect = value; }
    int TargetDisplay() const noexcept { return m_targetDisplay; }
    void SetTargetDisplay(int display) noexcept { m_targetDisplay = display; }
    AdditionalCanvasShaderChannels AdditionalShaderChannels() const noexcept { return m_channels; }
    void SetAdditionalShaderChannels(AdditionalCanvasShaderChannels channels) noexcept { m_channels = channels; }

    int SortingLayerID() const noexcept { return m_sortingLayerId; }
    void SetSortingLayerID(int id);
    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    bool OverrideSorting() const noexcept { return m_overrideSorting; }
    void SetOverrideSorting(bool value);
    int SortingOrder() const noexcept { return m_sortingOrder; }
    void SetSortingOrder(int order);

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The topmost enabled canvas of its tree (itself for a root).
    Canvas& RootCanvas();
    // The canvas whose sorting this one draws with: itself when root or overriding, else
    // the nearest such canvas above.
    Canvas& SortingCanvas();
    // The camera that draws this canvas (none for overlay).
    Camera* EventCamera() const;
    RectTransform& GetRectTransform() const;

    // Keeps a root screen-space canvas covering the screen.
    void RefreshRootRect();

    std::shared_ptr<Component> Clone() const override { return std::make_shared<Canvas>(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override { map.Remap(m_worldCamera); }

private:
    friend class UiSystem;

    std::weak_ptr<void> m_uiState; // the UI state of the runtime it registered with
    Engine::RenderMode m_renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
    bool m_pixelPerfect = false;
    bool m_overridePixelPerfect = false;
    int m_targetDisplay = 0;
    AdditionalCanvasShaderChannels m_channels = AdditionalCanvasShaderChannels::None;
    int m_sortingLayerId = 0;
    bool m_overrideSorting = false;
    int m_sortingOrder = 0;
};

} // namespace Engine
