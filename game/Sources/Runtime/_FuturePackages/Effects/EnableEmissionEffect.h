#pragma once

#include <memory>

#include "engine/Media/ParticleSystem.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

namespace Detail {

// Switches the particle system's emission on or off at once. Without a particle system a
// play logs "The particle system is missing." with the effect and changes nothing.
template <bool On>
class EmissionSwitchEffect : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::ParticleSystem> m_particleSystem;

    ::Engine::Task<> PlayAsync() override;
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_particleSystem); }

protected:
    EmissionSwitchEffect() = default;
    EmissionSwitchEffect(const EmissionSwitchEffect&) = default;
};

extern template class EmissionSwitchEffect<true>;
extern template class EmissionSwitchEffect<false>;

} // namespace Detail

class EnableEmissionEffect final : public Detail::EmissionSwitchEffect<true> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<EnableEmissionEffect>(*this); }
};

class DisableEmissionEffect final : public Detail::EmissionSwitchEffect<false> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<DisableEmissionEffect>(*this); }
};

} // namespace Effects
