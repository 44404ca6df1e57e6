#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/Effect.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace Client::Runtime {

// The offer popup's entrance: whenever its object is enabled, m_effect is completed and
// played again (nothing without one).
class PlayOfferAnimation final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_effect;
    SolVendar::LiveOpsSdk::PopupPartReferences AuthoredReferences; // a template's paths, resolved on Awake

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<PlayOfferAnimation>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_effect); }

protected:
    void Awake() override { AuthoredReferences.Resolve(*this); }
    void OnEnable() override {
        if (!m_effect) return;
        m_effect->Complete();
        m_effect->Play();
    }
};

} // namespace Client::Runtime
