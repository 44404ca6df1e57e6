/*
 * Turns one configured reward into a filled item view. Build assembles a sequence that stores the
 * reward in the item's state, sets the connector, starts the tree that fits the item, draws the
 * picture and text, and finally shows the view. Later steps read the reward back from the state,
 * so the storing step has to stay first. A step that fails ends the sequence, so the view is not
 * switched on.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsItemTree.h"

#include <exception>
#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/Runners/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeStatus;

// What LookOf works out for an item before anything is drawn, so that a failure there leaves
// picture and text untouched.
struct Look {
    std::shared_ptr<Engine::Sprite> picture;
    std::string text;
};

// The picture and text of an item; throws for a kind the popup has no picture for.
Look LookOf(const DailyRewardItemConfiguration& item, const RewardsUiConfiguration& pictures) {
    // The switch has no default: a value outside the three kinds falls through to the throw below
    // it.
    switch (item.RewardType) {
    case DailyRewardType::Coins: return {pictures.GetCoinsSprite(item.RewardValue)->Value(), std::to_string(item.RewardValue)};
    case DailyRewardType::InfinityLife:
        return {pictures.InfinityLife, TimeFormatterExtension::TimeToHoursOrMinutes(item.RewardValue)};
    case DailyRewardType::Booster:
        // The booster kind is optional and is dereferenced just below, so an empty one has to be
        // turned into an error first.
        if (!item.Booster)
            throw Engine::ArgumentError("Daily rewards item " + std::to_string(item.RewardId) + " is a booster without a kind");
        return {pictures.GetByBoosterType(*item.Booster)->Value(), "x" + std::to_string(item.RewardValue)};
    }
    throw Engine::ArgumentError("Daily rewards item " + std::to_string(item.RewardId) + " has an unknown reward type " +
                                std::to_string(static_cast<int>(item.RewardType)));
}

} // namespace

BehaviorTree::NodePtr DailyRewardsItemTree::Build(Model model) {
    using BehaviorTree::NodeList;
    using BehaviorTree::NodePtr;
    using BehaviorTree::Sequence;
    using BehaviorTree::FuncNode;
    using BehaviorTree::NodeStatus;
    const Engine::Ref<DailyRewardItemView> view = m_itemView;
    const Engine::Ref<DailyRewardItemState> state = m_itemState;
    // Picks the chain below and, together with IsLast, decides the connector: only a video item
    // with another one after it shows ArrowBottom.
    const bool free = model.Data.IsFree;

    NodePtr chain;
    if (free) {
        // The free tree goes to a runner of its own because the sequence has to reach its drawing
        // steps without waiting for a countdown. The activation tree in the other branch runs as
        // an ordinary step of the sequence.
        chain = BehaviorTree::BehaviorTreeExtensions::EndWithOtherRunner(
            BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode([tree = m_freeRewardTree] { return Engine::Deref(tree, "m_freeRewardTree").Execute(); }),
            FreeRewardTickMilliseconds);
    } else {
        chain = BehaviorTree::FuncBehaviorTreeExtensions::ExecuteAsNode(
            [tree = m_checkActivationTree] { return Engine::Deref(tree, "m_checkActivationTree").Execute(); });
    }

    return std::make_shared<Sequence>(NodeList{
        TreeNodes::Action([state, data = model.Data] { Engine::Deref(state, "m_itemState").SetValue(data); }),
        TreeNodes::Action([view, show = !free && !model.IsLast] {
            const DailyRewardItemView& item = Engine::Deref(view, "m_itemView");
            if (item.ArrowBottom()) item.ArrowBottom()->GetGameObject().SetActive(show);
        }),
        chain,
        std::make_shared<FuncNode>([view, state, pictures = m_rewardsUiConfiguration, icon = m_boosterCollectIcon] {
            const DailyRewardItemConfiguration item = Engine::Deref(state, "m_itemState").Value();
            const DailyRewardItemView& v = Engine::Deref(view, "m_itemView");
            Look look;
            // Only the argument error is handled here; any other exception leaves the node.
            // Failure skips the last step, so a view that was hidden stays hidden.
            try {
                look = LookOf(item, Engine::Deref(pictures, "m_rewardsUiConfiguration"));
            } catch (const Engine::ArgumentError& e) {
                Engine::Log::Error("[DailyRewards] {}", e.what());
                return NodeStatus::Failure;
            }
            if (v.RewardImage()) v.RewardImage()->SetSprite(look.picture);
            if (item.RewardType == DailyRewardType::Booster && icon) icon->SetSprite(look.picture);
            if (v.RewardValueText()) v.RewardValueText()->SetText(look.text);
            return NodeStatus::Success;
        }),
        TreeNodes::Action([view] { Engine::Deref(view, "m_itemView").GetGameObject().SetActive(true); }),
    });
}

} // namespace Client::Runtime
