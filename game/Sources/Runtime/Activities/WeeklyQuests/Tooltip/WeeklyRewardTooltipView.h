#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/TooltipRewardView.h"

namespace Client::Runtime {

// One chest's tooltip: the parent of its reward rows and the row template kept inside it.
class WeeklyRewardTooltipView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_rewardsParent;
    Engine::Ref<TooltipRewardView> m_rewardTemplate;

    const Engine::Ref<Engine::Transform>& RewardsParent() const noexcept { return m_rewardsParent; }
    const Engine::Ref<TooltipRewardView>& RewardTemplate() const noexcept { return m_rewardTemplate; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyRewardTooltipView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_rewardsParent);
        map.Remap(m_rewardTemplate);
    }
};

} // namespace Client::Runtime
