/*
 * Hands an injected camera to a canvas. The two Inject overrides differ only in the binding they
 * look up; the shared Awake then runs Execute, which reads m_guiCamera, so injection has to come
 * first.
 */
#include "game/Sources/Runtime/System/Camera/CanvasRuntimeCamera.h"

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void Detail::CanvasCameraBinder::Awake() {
    if (!m_canvas) m_canvas = GetGameObject().GetComponent<Engine::Canvas>();
    Execute();
}

void Detail::CanvasCameraBinder::Execute() {
    Engine::Canvas* canvas = m_canvas.Get();
    if (!canvas) return;
    canvas->SetWorldCamera(m_guiCamera);
    // A world-space canvas keeps its mode, though it has still been given the camera above.
    if (canvas->RenderMode() != Engine::RenderMode::WorldSpace) canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetEnabled(true);
}

void CanvasRuntimeCamera::Inject(Engine::DiContainer& container) {
    m_guiCamera = Engine::Ref<Engine::Camera>(container.Resolve<Engine::Camera>().get());
}

void CanvasRuntimeCameraStreak::Inject(Engine::DiContainer& container) {
    m_guiCamera = Engine::Ref<Engine::Camera>(container.Resolve<Engine::Camera>(CameraId).get());
}

} // namespace Client::Runtime
