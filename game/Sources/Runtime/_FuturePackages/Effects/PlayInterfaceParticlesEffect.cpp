/*
 * Forwards a play to the UI particle component; PlayAsync goes through the same method, so both
 * log alike when it is missing.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/PlayInterfaceParticlesEffect.h"

#include "packages/effects/Core/EffectLog.h"

namespace Internal::Effects {

void PlayInterfaceParticlesEffect::Play() {
    if (::Engine::UIParticle* particle = m_particle.Get()) particle->Play();
    else ::Effects::LogError(*this, "The UI particle is missing.");
}

} // namespace Internal::Effects
