/*
 * Gathers the parts of one hand slot behind read-only accessors, so that input code can reach its
 * stack, collider, effects and drag state from the slot alone. It holds references only and has no
 * behaviour of its own beyond cloning.
 */
#pragma once

#include <memory>

#include "engine/Media/Collider.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipsStackView.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime {

// One slot of the hand. Its local position (0, 0, 0) is its resting place; an empty slot's
// object is inactive, and a placed slot's collider stays off until the next refresh shows it.
class ChipsBankView final : public Engine::Behaviour {
public:
    // The type is written with its full namespace because the accessor of the same name hides it
    // inside the class.
    Engine::Ref<Client::Runtime::ChipsStackView> m_chipsStackView;
    // Pick-up goes from the hit collider up through its parents to this component, so the collider
    // must sit on the slot's object or below it.
    Engine::Ref<Engine::Collider> m_collider; // on the "Bank" layer
    Engine::Ref<Effects::Tween::MoveToPositionEffect> m_moveEffect;
    Engine::Ref<Effects::Effect<>> m_showEffect;
    // Set to true by the input handler at pick-up and to false at release, before Drop is raised;
    // unset is allowed there.
    Engine::Ref<Client::Runtime::StackDraggedState> m_stackDraggedState;
    Engine::Ref<Engine::GameObject> m_gemIndicator;
    Engine::Ref<Engine::GameObject> m_gemHeartIndicator;
    Engine::Ref<Engine::GameObject> m_gemStarIndicator;

    const Engine::Ref<Client::Runtime::ChipsStackView>& ChipsStackView() const noexcept { return m_chipsStackView; }
    const Engine::Ref<Engine::Collider>& Collider() const noexcept { return m_collider; }
    const Engine::Ref<Effects::Tween::MoveToPositionEffect>& MoveEffect() const noexcept { return m_moveEffect; }
    const Engine::Ref<Effects::Effect<>>& ShowEffect() const noexcept { return m_showEffect; }
    const Engine::Ref<Client::Runtime::StackDraggedState>& StackDraggedState() const noexcept { return m_stackDraggedState; }
    const Engine::Ref<Engine::GameObject>& GemIndicator() const noexcept { return m_gemIndicator; }
    const Engine::Ref<Engine::GameObject>& GemHeartIndicator() const noexcept { return m_gemHeartIndicator; }
    const Engine::Ref<Engine::GameObject>& GemStarIndicator() const noexcept { return m_gemStarIndicator; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChipsBankView>(*this); }
    // The copy made by Clone still refers to the source's parts until this runs. A new reference
    // field must be added here too, or a cloned slot would keep acting on the source's object.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_chipsStackView);
        map.Remap(m_collider);
        map.Remap(m_moveEffect);
        map.Remap(m_showEffect);
        map.Remap(m_stackDraggedState);
        map.Remap(m_gemIndicator);
        map.Remap(m_gemHeartIndicator);
        map.Remap(m_gemStarIndicator);
    }
};

} // namespace Client::Runtime
