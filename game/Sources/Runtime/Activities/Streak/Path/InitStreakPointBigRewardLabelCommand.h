#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemView.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"

namespace Client::Runtime {

// Makes one item per reward of the milestone, in the configuration's order, as plain copies
// of the template under m_rewardsParent: "x{amount}" (an "infinite_life" amount as hours or
// minutes) and the icon of the shown id (a booster class shows its booster's icon). An id
// without icon is logged and its item keeps an empty icon. A target that is not a milestone
// is a KeyNotFoundError before any item is made.
class InitStreakPointBigRewardLabelCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    Engine::Ref<StreakRewardItemView> m_streakRewardItemView;
    Engine::Ref<Engine::Transform> m_rewardsParent;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;

    void Execute(int streakLevel) override;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitStreakPointBigRewardLabelCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_streakRewardItemView);
        map.Remap(m_rewardsParent);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
