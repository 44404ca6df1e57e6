#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// One reward of a streak milestone: its icon, its amount text, the object that holds both
// (placed on the overlay's start point), its fly-out move (whose horizontal multiplier bends
// it to one side) and the effect that makes it appear.
class StreakRewardItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::TextLabel> m_amount;
    Engine::Ref<Engine::GameObject> m_rewardParent;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_moveEffect;
    Engine::Ref<Effects::Effect<>> m_rewardAppearEffect;

    const Engine::Ref<Engine::Image>& Icon() const noexcept { return m_icon; }
    const Engine::Ref<Engine::TextLabel>& Amount() const noexcept { return m_amount; }
    const Engine::Ref<Engine::GameObject>& RewardParent() const noexcept { return m_rewardParent; }
    const Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>& MoveEffect() const noexcept { return m_moveEffect; }
    const Engine::Ref<Effects::Effect<>>& RewardAppearEffect() const noexcept { return m_rewardAppearEffect; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakRewardItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_icon);
        map.Remap(m_amount);
        map.Remap(m_rewardParent);
        map.Remap(m_moveEffect);
        map.Remap(m_rewardAppearEffect);
    }
};

} // namespace Client::Runtime
