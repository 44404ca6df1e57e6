#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Canvas.h"

namespace Client::Runtime {

namespace Detail {
// At Awake: the canvas on this object gets the injected camera as its world camera, is set
// to screen space with a camera unless it is in world space, and is enabled. Without a
// canvas nothing happens.
class CanvasCameraBinder : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::Camera> m_guiCamera;

    void Execute();

protected:
    CanvasCameraBinder() = default;
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_canvas);
        map.Remap(m_guiCamera);
    }
};
} // namespace Detail

// Puts the canvas of its object on the GUI camera (bound without id).
class CanvasRuntimeCamera final : public Detail::CanvasCameraBinder {
public:
    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CanvasRuntimeCamera>(*this); }
};

// Puts the canvas of its object on the camera bound under CameraId.
class CanvasRuntimeCameraStreak final : public Detail::CanvasCameraBinder {
public:
    static constexpr const char* CameraId = "StreakCamera";
    void Inject(Engine::DiContainer& container) override;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CanvasRuntimeCameraStreak>(*this); }
};

} // namespace Client::Runtime
