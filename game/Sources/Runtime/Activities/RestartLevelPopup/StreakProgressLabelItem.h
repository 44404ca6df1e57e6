#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// One step of the win streak's progress strip: the object shown once the step is won, the
// mark of a step not yet won and the effect played on the step just won.
class StreakProgressLabelItem final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_active;
    Engine::Ref<Engine::GameObject> m_inactive;
    Engine::Ref<Effects::Effect<>> m_showEffect;

    const Engine::Ref<Engine::GameObject>& Active() const noexcept { return m_active; }
    const Engine::Ref<Engine::GameObject>& Inactive() const noexcept { return m_inactive; }
    const Engine::Ref<Effects::Effect<>>& ShowEffect() const noexcept { return m_showEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakProgressLabelItem>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_active);
        map.Remap(m_inactive);
        map.Remap(m_showEffect);
    }
};

} // namespace Client::Runtime
