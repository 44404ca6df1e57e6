#pragma once

#include <string>
#include <vector>

#include "engine/Scenes/Behaviour.h"

namespace Engine {

// A stand-in for particles drawn inside the UI: Play and Stop change a playing flag and are
// recorded; nothing is drawn.
class UIParticle final : public Behaviour {
public:
    void Play() {
        m_playing = true;
        m_calls.push_back("Play");
    }
    void Stop() {
        m_playing = false;
        m_calls.push_back("Stop");
    }
    void Clear() { m_calls.push_back("Clear"); }
    bool IsPlaying() const noexcept { return m_playing; }
    const std::vector<std::string>& Calls() const noexcept { return m_calls; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<UIParticle>(*this); }

private:
    bool m_playing = false;
    std::vector<std::string> m_calls;
};

} // namespace Engine
