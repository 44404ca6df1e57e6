/*
 * Turns a press on the locked tab into one timed sequence of nodes. Inject has to resolve the
 * services first, because Build reads the configuration at once, while the tooltip, label and
 * command are handed to nodes that use them as the sequence advances.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/Leaderboard/LeaderboardNavigationButtonTooltipBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationLocks.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

void LeaderboardNavigationButtonTooltipBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr LeaderboardNavigationButtonTooltipBehaviorTree::Build() {
    using TreeNodes::Action;
    // The level is read once here, so a tree that is run again keeps the same text; a level of 5
    // gives "Complete <color=#2FABD2> LVL 5".
    const std::string text = "Complete <color=#2FABD2> LVL " + std::to_string(LobbyNavigationLocks::LeagueUnlockLevel(m_gameConfigurationProvider));
    const auto tooltip = m_tooltip;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", "Locked_Leaderboard_Click"),
        Action([label = m_tooltipText, text] {
            // Without a label only the text is skipped; the steps that show and hide the tooltip
            // do not depend on it.
            if (label) label->SetText(text);
        }),
        Action([tooltip] { TreeNodes::SetActive(tooltip, true); }),
        std::make_shared<BehaviorTree::Wait>(static_cast<double>(m_timeToHide)),
        Action([tooltip] { TreeNodes::SetActive(tooltip, false); }),
    });
}

} // namespace Client::Runtime
