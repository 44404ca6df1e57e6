#pragma once

#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

enum class ParticleSystemStopBehavior : int { StopEmittingAndClear = 0, StopEmitting = 1 };

// A stand-in for a particle system: no particles, only the timing of one. Play starts
// emitting; a non-looping system stops emitting after Main.duration seconds (scaled time);
// after the emission stops the system still plays for Main.startLifetime seconds (its last
// particles dying), unless stopped with StopEmittingAndClear or cleared. Calls are recorded
// ("Play", "Stop StopEmitting", ...). With children, Play and Stop reach every particle
// system below too.
class ParticleSystem final : public Behaviour {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        bool playOnAwake = true;
        Color startColor = Color::white; // kept as written; nothing is drawn
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };

    MainModule main;
    EmissionModule emission;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying() const noexcept { return m_playing && !m_paused; }
    bool IsEmitting() const noexcept { return m_playing && !m_paused && m_emitting && emission.enabled; }
    bool IsPaused() const noexcept { return m_paused; }
    bool IsStopped() const noexcept { return !m_playing; }
    // Seconds since Play.
    float Time() const noexcept { return m_time; }

    const std::vector<std::string>& Calls() const noexcept { return m_calls; }
    // Moves the timing on (Update does it with the frame's delta time).
    void Simulate(float seconds);

    std::shared_ptr<Component> Clone() const override { return std::make_shared<ParticleSystem>(*this); }

protected:
    void Awake() override;
    void Update() override;

private:
    template <typename F>
    void ForEach(bool withChildren, F&& f);

    bool m_playing = false;
    bool m_paused = false;
    bool m_emitting = false;
    float m_time = 0.0f;
    float m_dying = 0.0f; // seconds left after the emission stopped
    std::vector<std::string> m_calls;
};

} // namespace Engine
