/*
 * Turns a press on the profile button into two analytics reports followed by a scene load, all in
 * one sequence. Build copies the services into its nodes, so Inject has to fill the unset ones
 * first.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/OpenSettingsPopupBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void OpenSettingsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
}

BehaviorTree::NodePtr OpenSettingsPopupBehaviorTree::Build() {
    // The mode state is optional here: without it the event is sent with an empty game type. The
    // value is fixed for the life of the built tree, so a later mode change shows only after a
    // rebuild.
    const std::string gameType = m_gameModeState ? Analytics::GameModeName(m_gameModeState->Value()) : std::string();
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        AnalyticsNodes::ScreenShown(m_sendGenericAnalyticsEventCommand, gameType, "Profile_Settings", "Lobby"),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", "PlayerProfile"),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadSceneAsync(PopupScene),
    });
}

} // namespace Client::Runtime
