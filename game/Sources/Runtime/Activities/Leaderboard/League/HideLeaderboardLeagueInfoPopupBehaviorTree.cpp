/*
 * Builds a one-step tree for closing the info popup. The step copies the command and the object
 * when Build runs, so Inject has to come first.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/HideLeaderboardLeagueInfoPopupBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

void HideLeaderboardLeagueInfoPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideLeaderboardLeagueInfoPopupBehaviorTree::Build() {
    return TreeNodes::Action([send = m_sendScreenInteractionAnalyticsEventCommand, info = m_infoObject] {
        // A missing command only drops the event; the popup is still hidden.
        if (send)
            send->Execute({"CloseInfo", "League", std::nullopt, {}});
        TreeNodes::SetActive(info, false);
    });
}

} // namespace Client::Runtime
