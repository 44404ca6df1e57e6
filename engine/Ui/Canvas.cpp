/*
 * Keeps a canvas registered with UiSystem while it is enabled, works out which canvas above it
 * governs its root and sorting, and fits a root screen-space canvas to the screen. The searches
 * walk the parents afresh on each call, so enabling or moving a canvas needs no cached link
 * updated.
 */
#include "engine/Ui/Canvas.h"

#include <cmath>

#include "engine/Render/Screen.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiStructure.h"
#include "engine/Ui/UiSystem.h"

namespace Engine {

Canvas::Canvas() = default;
// Also covers a canvas destroyed without OnDisable, so Unregister may run twice for one canvas.
Canvas::~Canvas() { UiSystem::Unregister(*this); }

void Canvas::Awake() {
    if (!dynamic_cast<RectTransform*>(&GetTransform())) GetGameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    UiSystem::Register(*this);
    RefreshRootRect();
}

void Canvas::OnDisable() { UiSystem::Unregister(*this); }

// This setter and those for the camera and sorting report a structure change. Plane distance and
// scale factor do not; RefreshRootRect reads them anew at each call.
void Canvas::SetRenderMode(Engine::RenderMode mode) {
    m_renderMode = mode;
    UiStructure::Changed();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    m_worldCamera = std::move(camera);
    UiStructure::Changed();
}

void Canvas::SetSortingLayerID(int id) {
    m_sortingLayerId = id;
    UiStructure::Changed();
}

std::string Canvas::SortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerId); }

void Canvas::SetSortingLayerName(const std::string& name) { SetSortingLayerID(SortingLayer::NameToID(name)); }

void Canvas::SetOverrideSorting(bool value) {
    m_overrideSorting = value;
    UiStructure::Changed();
}

void Canvas::SetSortingOrder(int order) {
    m_sortingOrder = order;
    UiStructure::Changed();
}

namespace {

// Starts at the parent, so it never returns the canvas itself, and passes over disabled canvases
// as if they were absent.
Canvas* EnabledCanvasAbove(const Canvas& canvas) {
    for (Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
        GameObject& object = t->GetGameObject();
        for (int i = 0; i < object.ComponentCount(); ++i)
            if (auto* c = dynamic_cast<Canvas*>(&object.GetComponentAt(i)); c && c->IsActiveAndEnabled()) return c;
    }
    return nullptr;
}

} // namespace

bool Canvas::IsRootCanvas() const { return EnabledCanvasAbove(*this) == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* canvas = this;
    while (Canvas* above = EnabledCanvasAbove(*canvas)) canvas = above;
    return *canvas;
}

Canvas& Canvas::SortingCanvas() {
    Canvas* canvas = this;
    while (!canvas->m_overrideSorting) {
        Canvas* above = EnabledCanvasAbove(*canvas);
        if (!above) break;
        canvas = above;
    }
    return *canvas;
}

// A null result in camera mode means no camera is set; only world space falls back to the main
// camera.
Camera* Canvas::EventCamera() const {
    if (m_renderMode == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = m_worldCamera.Get()) return camera;
    if (m_renderMode == Engine::RenderMode::WorldSpace) return Camera::Main().Get();
    return nullptr;
}

RectTransform& Canvas::GetRectTransform() const { return dynamic_cast<RectTransform&>(GetTransform()); }

void Canvas::RefreshRootRect() {
    if (m_renderMode == Engine::RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) return;
    // A zero or negative factor counts as 1, which keeps the divisions below valid. A 1920 by 1080
    // screen at factor 2 gives a 960 by 540 rectangle, scaled by 2 and centred at (960, 540).
    float scale = m_scaleFactor > 0.0f ? m_scaleFactor : 1.0f;
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::zero);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({w / scale, h / scale});
    Camera* camera = m_worldCamera.Get();
    if (m_renderMode == Engine::RenderMode::ScreenSpaceCamera && camera) {
        const Transform& eye = camera->GetTransform();
        // The height the camera sees at the plane distance; for an orthographic camera it is the
        // same at any distance.
        float worldHeight = camera->Orthographic()
                                ? 2.0f * camera->OrthographicSize()
                                : 2.0f * m_planeDistance * std::tan(camera->FieldOfView() * 0.017453292f * 0.5f);
        // World units per canvas unit: an orthographic size of 5 and a canvas 540 high give 10 /
        // 540, about 0.0185, so the canvas exactly fills the view's height.
        float unit = worldHeight / (h / scale);
        Vector3 viewportCenter = camera->ViewportToWorldPoint({0.5f, 0.5f, m_planeDistance});
        rect->SetPosition(viewportCenter);
        rect->SetRotation(eye.Rotation());
        rect->SetLocalScale({unit, unit, unit});
        return;
    }
    rect->SetPosition({w * 0.5f, h * 0.5f, 0.0f});
    rect->SetRotation(Quaternion::Identity());
    rect->SetLocalScale({scale, scale, scale});
}

} // namespace Engine
