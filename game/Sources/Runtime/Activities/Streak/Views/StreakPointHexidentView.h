/*
 * Groups the scene references for one waiting figure and its flight. It only hands them out:
 * switching between the two figures and starting the effect is left to whoever holds the view.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"

namespace Client::Runtime {

// One mascot waiting at a milestone point: the figure shown while it waits, the one that
// flies off, and the flight.
class StreakPointHexidentView final : public Engine::Behaviour {
public:
    // Two separate objects, so the waiting figure can be hidden while the flying one moves.
    Engine::Ref<Engine::GameObject> m_idleHexident;
    Engine::Ref<Engine::GameObject> m_flyHexident;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_flyEffect;

    const Engine::Ref<Engine::GameObject>& IdleHexident() const noexcept { return m_idleHexident; }
    const Engine::Ref<Engine::GameObject>& FlyHexident() const noexcept { return m_flyHexident; }
    const Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>& FlyEffect() const noexcept { return m_flyEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakPointHexidentView>(*this); }
    // Every scene reference of the view needs its line here, or a cloned point would go on driving
    // the figures and effect of the point it was copied from.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_idleHexident);
        map.Remap(m_flyHexident);
        map.Remap(m_flyEffect);
    }
};

} // namespace Client::Runtime
