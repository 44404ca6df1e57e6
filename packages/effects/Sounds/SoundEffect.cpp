/*
 * Reports a missing clip when the effect wakes, then continues with the base Awake.
 */
#include "packages/effects/Sounds/SoundEffect.h"

#include "packages/effects/Core/EffectLog.h"

namespace Effects {

void SoundEffect::Awake() {
    if (!m_clip) LogError(*this, "SoundEffect: invalid clip value!");
    BaseSoundEffect::Awake();
}

} // namespace Effects
