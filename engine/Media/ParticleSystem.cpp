/*
 * Runs a small state machine made of m_playing, m_emitting and m_paused, with m_time and m_dying
 * as its clocks. Play, Stop, Pause and Clear change the flags through ForEach, and Update feeds
 * frame time into Simulate, which ends emission and then playback.
 */
#include "engine/Media/ParticleSystem.h"

#include "engine/App/FrameTime.h"
#include "engine/Scenes/GameObject.h"

namespace Engine {

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (const Ref<ParticleSystem>& p : GetComponentsInChildren<ParticleSystem>(true))
        if (ParticleSystem* system = p.Get()) f(*system);
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.m_calls.push_back("Play");
        // Resuming keeps m_time and the emission state, so a paused system goes on where it was
        // instead of restarting.
        if (p.m_paused) {
            p.m_paused = false;
            return;
        }
        // Playing an emitting system changes nothing, but one whose emission has ended restarts
        // from zero.
        if (p.m_playing && p.m_emitting) return;
        p.m_playing = true;
        p.m_emitting = true;
        p.m_time = 0.0f;
        p.m_dying = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& p) {
        p.m_calls.emplace_back(behavior == ParticleSystemStopBehavior::StopEmitting ? "Stop StopEmitting"
                                                                                    : "Stop StopEmittingAndClear");
        if (!p.m_playing) return;
        p.m_paused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            p.m_playing = false;
            p.m_emitting = false;
            return;
        }
        if (p.m_emitting) {
            p.m_emitting = false;
            // Playback outlasts emission by startLifetime; with no lifetime it ends immediately.
            p.m_dying = p.main.startLifetime;
            if (p.m_dying <= 0.0f) p.m_playing = false;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.m_calls.push_back("Pause");
        if (p.m_playing) p.m_paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.m_calls.push_back("Clear");
        // A system that is still emitting survives a clear, because it would go on producing
        // particles.
        if (!p.m_emitting) p.m_playing = false;
        p.m_dying = 0.0f;
    });
}

void ParticleSystem::Simulate(float seconds) {
    if (!m_playing || m_paused || seconds <= 0.0f) return;
    m_time += seconds;
    if (m_emitting) {
        if (!main.loop && m_time >= main.duration) {
            m_emitting = false;
            // The part of the step beyond duration already counts as dying time. With duration 5
            // and startLifetime 5, a step that reaches 5.5 leaves 4.5 seconds.
            m_dying = main.startLifetime - (m_time - main.duration);
            if (m_dying <= 0.0f) m_playing = false;
        }
        return;
    }
    m_dying -= seconds;
    if (m_dying <= 0.0f) m_playing = false;
}

void ParticleSystem::Update() { Simulate(FrameTime::Current().DeltaTime()); }

} // namespace Engine
