#pragma once

#include <memory>
#include <utility>

#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/SdlRenderer.h"

namespace Hexgame::Testing {

// Each frame drawn into the window and recorded for the run's eye, so that the eye reads and
// presses what the window shows.
class WindowAndEye final : public Engine::IRenderer {
public:
    WindowAndEye(std::shared_ptr<Engine::SdlRenderer> window, std::shared_ptr<Engine::HeadlessRenderer> eye)
        : m_window(std::move(window)), m_eye(std::move(eye)) {}
    void Render(Engine::Runtime& runtime) override {
        m_window->Render(runtime);
        m_eye->Render(runtime);
    }

private:
    std::shared_ptr<Engine::SdlRenderer> m_window;
    std::shared_ptr<Engine::HeadlessRenderer> m_eye;
};

} // namespace Hexgame::Testing
