#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemState.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemView.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsCheckActivationTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/FreeRewardTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/RewardsUiConfiguration.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

struct DailyRewardsItemTreeModel {
    DailyRewardItemConfiguration Data;
    bool IsLast = false; // the last item of the video row
};

// Fills one item view of the popup's list, a Sequence:
// 1. DailyRewardItemState := Data;
// 2. ArrowBottom's object on unless the item is free or IsLast;
// 3. a free item: the free tree started on a runner of its own ticking every 1000 ms, not
//    waited for; another item: the activation tree run;
// 4. picture and text by RewardType (the item read from the state when the step runs): coins
//    the band's sprite and the amount; infinite lives their sprite and the duration (hours or
//    minutes); a booster its sprite (also on the collect effect's icon, when set) and
//    "x{amount}". A booster outside the three kinds: the error is logged and the tree fails;
//    another type: the error is logged and the tree fails;
// 5. the view's own object on.
// Built for every run (the argument changes).
class DailyRewardsItemTree final : public BehaviorTree::Engine::ComponentBehaviorTree<DailyRewardsItemTreeModel> {
public:
    using Model = DailyRewardsItemTreeModel;
    static constexpr int FreeRewardTickMilliseconds = 1000;

    Engine::Ref<DailyRewardItemView> m_itemView;
    Engine::Ref<DailyRewardItemState> m_itemState;
    Engine::Ref<FreeRewardTree> m_freeRewardTree;
    Engine::Ref<DailyRewardsCheckActivationTree> m_checkActivationTree;
    Engine::Ref<Engine::Image> m_boosterCollectIcon;
    std::shared_ptr<RewardsUiConfiguration> m_rewardsUiConfiguration;

    DailyRewardsItemTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyRewardsItemTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_itemView);
        map.Remap(m_itemState);
        map.Remap(m_freeRewardTree);
        map.Remap(m_checkActivationTree);
        map.Remap(m_boosterCollectIcon);
    }

protected:
    BehaviorTree::NodePtr Build(Model model) override;
};

} // namespace Client::Runtime
