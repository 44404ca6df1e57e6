/*
 * Tracks the enabled cameras and converts points between world, camera, viewport and screen space.
 * Enabling a camera gives it the next enable number and joins it to the registry that Main and
 * AllCameras walk, both passing over destroyed cameras. World conversions go through
 * WorldToCameraMatrix, screen conversions through PixelRect, and the two meet in viewport space. A
 * change to either therefore shifts picking rays as well as projected points.
 */
#include "engine/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

namespace {

const std::vector<Camera*>& EnabledCameras() { return RuntimeRegistry<Camera>::Current(); }

// Shared by all cameras and only ever counted up, so a camera that is disabled and enabled again
// sorts behind others of equal depth.
long g_enableCounter = 0;

} // namespace

Camera::Camera() = default;

// The registry hands out raw pointers, so the camera has to be out of it before its memory goes,
// whether or not OnDisable ran.
Camera::~Camera() { m_registration.Leave(this); }

void Camera::OnEnable() {
    m_enableOrder = ++g_enableCounter;
    m_registration.Join(this, GetGameObject());
}

void Camera::OnDisable() { m_registration.Leave(this); }

Ref<Camera> Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : EnabledCameras()) {
        if (c->IsDestroyed()) continue;
        // SetMainCamera does not clear the mark on other cameras; with several marked, the first
        // in registry order wins.
        if (c->m_isMain) return Ref<Camera>(c);
        if (!first) first = c;
    }
    return first ? Ref<Camera>(first) : Ref<Camera>();
}

std::vector<Ref<Camera>> Camera::AllCameras() {
    std::vector<Camera*> sorted;
    for (Camera* c : EnabledCameras())
        if (!c->IsDestroyed()) sorted.push_back(c);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) {
        return a->m_depth != b->m_depth ? a->m_depth < b->m_depth : a->m_enableOrder < b->m_enableOrder;
    });
    std::vector<Ref<Camera>> result;
    for (Camera* c : sorted) result.emplace_back(c);
    return result;
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(m_targetTexture ? m_targetTexture->Width() : Screen::Width());
    float h = static_cast<float>(m_targetTexture ? m_targetTexture->Height() : Screen::Height());
    // Clamping the edges rather than the size cuts off what lies outside the target: x from -0.5
    // to 0.5 on a width of 800 gives pixels 0 to 400.
    float x0 = std::clamp(m_rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(m_rect.xMax(), 0.0f, 1.0f);
    float y0 = std::clamp(m_rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(m_rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    Rect r = PixelRect();
    // An empty viewport has no ratio; 1 avoids the division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform& t = GetTransform();
    // Camera space looks down -z: flip z of the transform's local frame.
    Matrix4x4 world = Matrix4x4::TRS(t.Position(), t.Rotation(), Vector3::one);
    // The matrix is built with unit scale, so scaling the object does not stretch the view. A
    // point 5 units ahead has local z 5 and ends up at z -5.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * world.inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (m_orthographic) {
        float h = m_orthographicSize, w = h * aspect;
        return Matrix4x4::Ortho(-w, w, -h, h, m_near, m_far);
    }
    return Matrix4x4::Perspective(m_fieldOfView, aspect, m_near, m_far);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    float depth = -view.z;
    float halfH, halfW;
    if (m_orthographic) {
        halfH = m_orthographicSize;
        halfW = halfH * Aspect();
    } else {
        // At the camera's own plane the perspective half sizes are zero, so the centre is returned
        // instead of dividing by them.
        if (depth == 0.0f) return {0.5f, 0.5f, 0.0f};
        float t = std::tan(m_fieldOfView * 0.017453292f * 0.5f);
        // With a field of view of 60 degrees and depth 10, halfH is about 5.77, so a point 5.77
        // above the axis gets y = 1. Behind the camera depth and both half sizes are negative,
        // which mirrors the point; callers can tell by the negative z.
        halfH = t * depth;
        halfW = halfH * Aspect();
    }
    return {0.5f + 0.5f * view.x / halfW, 0.5f + 0.5f * view.y / halfH, depth};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float depth = viewport.z;
    float halfH = m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * 0.017453292f * 0.5f) * depth;
    float halfW = halfH * Aspect();
    // Undoes WorldToViewportPoint: x = 0.75 becomes 0.5, half way from the centre to the right
    // edge, and depth turns negative again for camera space.
    Vector3 view{(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH, -depth};
    return WorldToCameraMatrix().inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_near});
    if (m_orthographic) return Ray(nearPoint, GetTransform().Rotation() * Vector3::forward);
    // Two points at the same viewport position but one unit of depth apart lie on one line of
    // sight, so their difference is the ray's direction.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_near + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

} // namespace Engine
