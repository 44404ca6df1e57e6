#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// On the sleeping-tile chip: the effect played when the tile is collected. The wake-up
// animation is a timed stand-in (a wait) until the skeletal one exists.
class SleepingTileChipView final : public Engine::Behaviour {
public:
    Engine::Ref<Effects::Effect<>> m_wakeUpEffect;

    const Engine::Ref<Effects::Effect<>>& WakeUpEffect() const noexcept { return m_wakeUpEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SleepingTileChipView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_wakeUpEffect); }
};

} // namespace Client::Runtime
