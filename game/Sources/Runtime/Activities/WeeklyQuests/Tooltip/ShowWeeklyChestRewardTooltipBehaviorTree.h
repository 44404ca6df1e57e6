#pragma once

#include <memory>
#include <vector>

#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Tooltip/WeeklyRewardTooltipView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The tooltip of chest `index`. When built: the tooltip shown last hidden; this chest's
// tooltip emptied of its rows but the template (the rows leave the drawing at once); a row per
// reward of the chest, in its order, "x{amount}" ("infinite_life" as hours or minutes) with the
// reward's icon (a booster tier by the booster it stands for); the tooltip moved to the chest's
// place. The tree: the tooltip on, m_tooltipTime ms, off. An index without a tooltip or chest,
// or a reward without an icon, is logged and the tooltip is not shown. Built anew for every
// tap (the cache is off); the profile is resolved from the scene unless set.
class ShowWeeklyChestRewardTooltipBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    std::vector<Engine::Ref<WeeklyRewardTooltipView>> m_tooltips;
    std::shared_ptr<RewardsIcons> m_rewardsIcons;
    std::vector<Engine::Ref<Engine::Transform>> m_placePositions;
    int m_tooltipTime = 2000;
    Engine::Ref<WeeklyRewardTooltipView> m_tooltip; // the tooltip shown last
    std::shared_ptr<PlayerProfile> m_playerProfile;

    ShowWeeklyChestRewardTooltipBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowWeeklyChestRewardTooltipBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(int index) override;
};

} // namespace Client::Runtime
