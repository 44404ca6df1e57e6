/*
 * Opens the settings popup from the level or the lobby, reporting to analytics which of them it
 * came from. Inject fills the services before Build copies them into the nodes; the loaded
 * activities are read only when the tree runs, so one button works in both places.
 */
#include "game/Sources/Runtime/Activities/Shared/Settings/ShowSettingsPopupBehaviorTree.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsPopupNames.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// The base class injects first, then only the services still unset are resolved, so one assigned
// beforehand is kept.
void ShowSettingsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_allLoadedActivitiesList, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ShowSettingsPopupBehaviorTree::Build() {
    namespace Screens = Analytics::Screens;
    using BehaviorTree::NodeList;
    // The list is captured by value because the condition outlives Build. A null list makes the
    // condition false, so both branches fail and the popup stays closed.
    const auto loaded = [list = m_allLoadedActivitiesList](const char* activity) {
        return TreeNodes::Condition([list, activity] { return list && list->Contains(activity); });
    };
    // Capturing by reference is fine here, since this helper is called only while Build runs. The
    // activity check comes first in the sequence, so no event is sent for an activity that is not
    // loaded.
    const auto from = [&](const char* activity, const char* screen, const char* source) {
        return std::make_shared<BehaviorTree::Sequence>(NodeList{
            loaded(activity),
            Analytics::ScreenNodes::Shown(m_sendGenericAnalyticsEventCommand, m_gameModeState, Screens::Settings, source),
            Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, screen, "Settings"),
        });
    };
    // The order matters: with both activities loaded, the level's branch is tried first.
    NodeList steps{std::make_shared<BehaviorTree::Selector>(NodeList{
        from(SettingsPopupNames::GameFieldActivity, Screens::GameScreen, "Game_Screen"),
        from(SettingsPopupNames::LobbyActivity, Screens::Lobby, "Lobby"),
    })};
    // Without a loader the last step returns false, so the sequence fails instead of reporting a
    // popup that never opened.
    if (m_assetSceneLoader) steps.push_back(m_assetSceneLoader->LoadSceneAsync(SettingsPopupNames::Scene));
    else steps.push_back(TreeNodes::Condition([] {
        Engine::Log::Error("The settings popup cannot open: no asset-scene loader");
        return false;
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
