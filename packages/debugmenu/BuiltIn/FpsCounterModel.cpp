/*
 * Counts Update calls and divides them by the clock time since the last window closed. Awake sets
 * the starting time, without which the first window would be measured from zero.
 */
#include "packages/debugmenu/BuiltIn/FpsCounterModel.h"

#include <cmath>

#include "engine/App/Runtime.h"

namespace Velostra::DebugMenu {
namespace {
constexpr double Window = 0.5;
}

std::shared_ptr<Engine::Component> FpsCounterModel::Clone() const {
    auto copy = std::make_shared<FpsCounterModel>();
    // Only the rate is copied; subscribers and the unfinished window are not.
    copy->m_frameRate = m_frameRate;
    return copy;
}

void FpsCounterModel::Awake() { m_lastTime = Engine::Runtime::Current().Time().Time(); }

void FpsCounterModel::Update() {
    const Engine::FrameTime& time = Engine::Runtime::Current().Time();
    ++m_frame;
    m_timer += time.DeltaTime();
    if (m_timer < Window) return;
    const double now = time.Time();
    const double elapsed = now - m_lastTime;
    if (elapsed > 0) {
        // For example, 31 frames in 0.51 s give 60.78, stored as 60.
        const int rate = static_cast<int>(std::floor(m_frame / elapsed));
        if (rate != m_frameRate) {
            m_frameRate = rate;
            m_changed.Invoke(rate);
        }
    }
    m_lastTime = now;
    m_timer = 0;
    m_frame = 0;
}

} // namespace Velostra::DebugMenu
