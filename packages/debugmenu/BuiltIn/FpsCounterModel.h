#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"

namespace Velostra::DebugMenu {

// Counts frames over windows of at least 0.5 s of scaled engine time. At each window's end
// the rate is floor(frames / elapsed); a rate that differs from FrameRate is stored and
// raised through Changed. While engine time is paused no window closes.
class FpsCounterModel final : public Engine::Behaviour {
public:
    Engine::Event<int>& Changed() noexcept { return m_changed; }
    int FrameRate() const noexcept { return m_frameRate; }

    std::shared_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Event<int> m_changed;
    int m_frameRate = 0;
    double m_lastTime = 0.0;
    double m_timer = 0.0;
    int m_frame = 0;
};

} // namespace Velostra::DebugMenu
