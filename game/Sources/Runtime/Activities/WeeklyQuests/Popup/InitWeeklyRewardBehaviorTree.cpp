/*
 * Looks the chest up in the profile's week while the tree is built, and returns one action that
 * fills the view when the tree runs. Inject has to supply the profile first: with no profile, no
 * week or no chest in the slot, Build gives a failing node instead of the action.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/InitWeeklyRewardBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"

namespace Client::Runtime {

void InitWeeklyRewardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr InitWeeklyRewardBehaviorTree::Build(int index) {
    std::shared_ptr<WeeklyRewardData> chest;
    if (m_playerProfile && m_playerProfile->WeeklyQuests()) {
        const auto& chests = m_playerProfile->WeeklyQuests()->WeeklyRewards();
        if (index >= 0 && index < static_cast<int>(chests.size())) chest = chests[static_cast<std::size_t>(index)];
    }
    if (!chest) {
        Engine::Log::Error("The week has no chest {}.", index);
        return WeeklyQuestsNodes::Fail();
    }
    // Copied out of the chest, so a claim made between build and run does not show until the tree
    // is built again.
    const int target = chest->Target;
    const bool claimed = chest->Claimed;
    return WeeklyQuestsNodes::Action([view = m_view, target, claimed] {
        if (!view) return;
        if (view->StarsNumber()) view->StarsNumber()->SetText(std::to_string(target));
        view->ShowClaimed(claimed);
    });
}

} // namespace Client::Runtime
