/*
 * Writes the template flag into a particle system's emission switch, one body serving both the
 * enabling and the disabling effect.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/EnableEmissionEffect.h"

#include "packages/effects/Core/EffectLog.h"

namespace Effects::Detail {

template <bool On>
::Engine::Task<> EmissionSwitchEffect<On>::PlayAsync() {
    if (::Engine::ParticleSystem* system = m_particleSystem.Get()) system->emission.enabled = On;
    else LogError(*this, "The particle system is missing.");
    return ::Engine::Task<>::CompletedTask();
}

// The header declares both instantiations extern, so they must be defined here for the subclasses
// to link.
template class EmissionSwitchEffect<true>;
template class EmissionSwitchEffect<false>;

} // namespace Effects::Detail
