#include "game/Sources/Runtime/Activities/DailyRewards/Popup/RvRewardsTimerTree.h"

#include "engine/Core/Errors.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

BehaviorTree::NodePtr RvRewardsTimerTree::Build() {
    using BehaviorTree::NodeList;
    using BehaviorTree::NodePtr;
    using BehaviorTree::Sequence;
    using BehaviorTree::FuncNode;
    using BehaviorTree::NodeStatus;
    const std::shared_ptr<DailyRewardsData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyRewards();
    Engine::Deref(data, "DailyRewards");
    const auto writeTimer = [data, text = m_timerText] {
        if (text) text->SetText(TimeSpanExtensions::ToFriendlyFormat(data->AllRewardsResetAt - Engine::DateTime::UtcNow()));
    };
    const NodePtr countdown = std::make_shared<Sequence>(NodeList{
        TreeNodes::Action([writeTimer, timer = m_timerView] {
            writeTimer();
            TreeNodes::SetActive(timer, true);
        }),
        TreeNodes::WaitUntil([data, writeTimer] {
            if (data->AllRewardsResetAt <= Engine::DateTime::UtcNow()) return true;
            writeTimer();
            return false;
        }),
        TreeNodes::Action([timer = m_timerView] { TreeNodes::SetActive(timer, false); }),
    });
    // Writing the id while a cycle is recorded would race the dispatcher's reset on the same
    // tick and report the ended cycle as having nothing claimed.
    const NodePtr clearLeftOver = TreeNodes::Action([data] {
        if (data->AllRewardsResetAt == Engine::DateTime::MinValue() && data->CompletedRvRewardId() != 0) data->SetCompletedRvRewardId(0);
    });
    // The popup stays open across claims: a cycle started by its first video claim is counted
    // down too, and the next one after the dispatcher's reset.
    return TreeNodes::Forever(std::make_shared<Sequence>(NodeList{
        clearLeftOver,
        TreeNodes::WaitUntil([data] { return data->AllRewardsResetAt >= Engine::DateTime::UtcNow(); }),
        countdown,
    }));
}

} // namespace Client::Runtime
