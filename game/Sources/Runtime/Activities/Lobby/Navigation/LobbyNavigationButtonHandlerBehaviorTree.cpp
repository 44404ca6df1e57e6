/*
 * Records a tab press in two stages: analytics about the change, then the change itself. It only
 * writes the selected tab; loading scenes and switching the shop are left to
 * LobbyNavigationHandlerBehaviorTree, which reads that same state.
 */
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonHandlerBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationAnalyticsNames.h"
#include "game/Sources/Runtime/Activities/Lobby/Navigation/LobbyNavigationButtonView.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

void LobbyNavigationButtonHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_selectedLobbyNavigationState, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr LobbyNavigationButtonHandlerBehaviorTree::Build() {
    using BehaviorTree::NodeList;
    using TreeNodes::Action;
    const Engine::Ref<LobbyNavigationButtonView> view = m_view;
    const auto tab = m_selectedLobbyNavigationState;
    const auto interaction = m_sendScreenInteractionAnalyticsEventCommand;
    const auto generic = m_sendGenericAnalyticsEventCommand;
    // The analytics step has to precede the selection. Once the state holds the pressed tab, the
    // two would compare equal and the tab being left would be lost.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        // The analytics of the tabs as they stand when the step starts.
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([view, tab, interaction, generic]() -> BehaviorTree::NodePtr {
            // Both tabs are read inside the function rather than in Build, because the selection
            // changes between presses and the event names depend on it.
            const LobbyNavigation pressed = Engine::Deref(view, "m_view").Tab();
            const LobbyNavigation selected = Engine::Deref(tab, "m_selectedLobbyNavigationState").Value();
            // An empty sequence stands for "nothing to send", so the function still returns a
            // valid node.
            if (pressed == selected) return std::make_shared<BehaviorTree::Sequence>(NodeList{});
            using namespace LobbyNavigationAnalyticsNames;
            // Pressing Leaderboard from Home sends the interaction with "Lobby" and "Leaderboard",
            // then the shown event with "Leaderboard" and the source "Lobby". The shown event
            // takes the element's name, so its screen is "Leaderboard" and not "League".
            return std::make_shared<BehaviorTree::Sequence>(NodeList{
                AnalyticsNodes::ScreenInteraction(interaction, ScreenName(selected), ElementName(pressed)),
                AnalyticsNodes::ScreenShown(generic, Analytics::GameTypes::Journey, ElementName(pressed), ScreenName(selected)),
            });
        }),
        Action([view, tab] { Engine::Deref(tab, "m_selectedLobbyNavigationState").SetValue(Engine::Deref(view, "m_view").Tab()); }),
    });
}

} // namespace Client::Runtime
