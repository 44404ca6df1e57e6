#pragma once

#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Plays `m_effect` each time its object is enabled and completes it each time it is
// disabled. Nothing without an effect.
class PlayOnEnabledEffect final : public ::Engine::Behaviour {
public:
    ::Engine::Ref<::Effects::Effect<>> m_effect;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<PlayOnEnabledEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_effect); }

protected:
    void OnEnable() override {
        if (auto* effect = m_effect.Get()) effect->Play();
    }
    void OnDisable() override {
        if (auto* effect = m_effect.Get()) effect->Complete();
    }
};

// Completes `m_effect` each time its object is disabled. Nothing without an effect.
class CompleteOnDisableEffect final : public ::Engine::Behaviour {
public:
    ::Engine::Ref<::Effects::Effect<>> m_effect;

    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<CompleteOnDisableEffect>(*this); }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_effect); }

protected:
    void OnDisable() override {
        if (auto* effect = m_effect.Get()) effect->Complete();
    }
};

} // namespace Client::Runtime
