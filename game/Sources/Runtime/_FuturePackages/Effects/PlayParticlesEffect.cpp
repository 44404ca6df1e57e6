/*
 * Maps the effect's play, stop and state queries onto one particle system, looked up anew in each
 * call, so no playing state is kept here.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/PlayParticlesEffect.h"

#include "packages/effects/Core/EffectLog.h"

namespace Client::Runtime {

void PlayParticlesEffect::Play() {
    if (::Engine::ParticleSystem* system = m_particle.Get()) system->Play(m_withChildren);
    else ::Effects::LogError(*this, "The particle system is missing.");
}

// Unlike Play, this passes over a missing system without logging.
void PlayParticlesEffect::Complete() {
    if (::Engine::ParticleSystem* system = m_particle.Get()) system->Stop(m_withChildren);
}

bool PlayParticlesEffect::IsPlaying() const {
    const ::Engine::ParticleSystem* system = m_particle.Get();
    return system && system->IsPlaying();
}

float PlayParticlesEffect::Duration() const {
    const ::Engine::ParticleSystem* system = m_particle.Get();
    return system ? system->main.duration : 0.0f;
}

} // namespace Client::Runtime
