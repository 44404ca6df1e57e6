#pragma once

#include <memory>

#include "engine/Media/ParticleSystem.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Plays a particle system (with its children when m_withChildren, the default) and mirrors
// its playing state.
// - Play starts the system; PlayAsync plays and hands out a finished task, although
//   IsPlaying stays true while the system plays: a sequence goes on at once, a tree waiting
//   for IsPlaying to turn false waits for the particles.
// - Complete stops the emission and lets the live particles run out.
// - IsPlaying: the system's own playing flag. Duration: its main duration.
// Without a particle system a play logs "The particle system is missing." with the effect;
// it then never plays and lasts 0.
class PlayParticlesEffect final : public ::Effects::Effect<> {
public:
    ::Engine::Ref<::Engine::ParticleSystem> m_particle;
    bool m_withChildren = true;

    void Play() override;
    ::Engine::Task<> PlayAsync() override {
        Play();
        return ::Engine::Task<>::CompletedTask();
    }
    void Complete() override;
    bool IsPlaying() const override;
    float Duration() const override;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<PlayParticlesEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_particle); }
};

} // namespace Client::Runtime
