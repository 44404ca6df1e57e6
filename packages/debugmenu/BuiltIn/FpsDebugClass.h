#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/debugmenu/BuiltIn/FpsCounterModel.h"
#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Velostra::DebugMenu {

// The frame-rate page: the read-only value "FPS" in the tab DIAGNOSTIC, pinned at the
// overlay's top-right corner, green from 30 to 61, yellow from 15, red from 0. It follows the
// counter's Changed while registered; without a counter it registers anyway and reads 0.
class FpsDebugClass final : public BaseDebugClass {
public:
    FpsDebugClass() = default;
    explicit FpsDebugClass(Engine::Ref<FpsCounterModel> counter) : m_fpsCounterModel(std::move(counter)) {}
    // The counter when the context binds one.
    explicit FpsDebugClass(Engine::DiContainer& container);

    float Fps() const noexcept { return m_fps; }
    void SetFps(float fps) noexcept { m_fps = fps; }

    void Initialize() override;
    void Dispose() override;
    void OnFpsChanged(int fps) { m_fps = static_cast<float>(fps); }

    static const PageDescriptor& Describe();
    const PageDescriptor& Descriptor() const override { return Describe(); }

private:
    float m_fps = 0.0f;
    Engine::Ref<FpsCounterModel> m_fpsCounterModel;
    Engine::Connection m_fpsChanged;
};

} // namespace Velostra::DebugMenu
