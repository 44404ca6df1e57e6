#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemState.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardItemView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;

// Draws a video item from the record, with c = CompletedRvRewardId and r = the item's
// RewardId (from DailyRewardItemState), both read when the tree runs; the first matching row:
// | item is free | nothing changes |
// | c = r        | inactive background, video button off, claimed mark on, ArrowBottom NextActiveArrow |
// | c + 1 = r    | active background, video button on, locked mark off, ArrowBottom PreviousActiveArrow |
// | c + 1 < r    | inactive background, video button off, locked mark on, ArrowBottom ArrowBlue |
// (these two also take the claimed mark off, left on by a cycle that ended while the popup is open)
// | c > r        | inactive background, video button off, claimed mark on, ArrowBottom ArrowBlue |
// Success. Built afresh at every run. The profile is resolved from the scene unless set.
class DailyRewardsCheckActivationTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<DailyRewardItemView> m_itemView;
    Engine::Ref<DailyRewardItemState> m_itemState;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    DailyRewardsCheckActivationTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyRewardsCheckActivationTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_itemView);
        map.Remap(m_itemState);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
