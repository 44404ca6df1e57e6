#pragma once

#include <memory>

#include "engine/Media/UIParticle.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Internal::Effects {

// Tells a UI particle component to play, at once. Without the component a play logs "The
// UI particle is missing." with the effect and does nothing.
class PlayInterfaceParticlesEffect final : public ::Effects::PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::UIParticle> m_particle;

    void Play() override;
    ::Engine::Task<> PlayAsync() override {
        Play();
        return ::Engine::Task<>::CompletedTask();
    }

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<PlayInterfaceParticlesEffect>(*this);
    }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_particle); }
};

} // namespace Internal::Effects
