/*
 * Strings the opening of the popup into one sequence, where a step starts only once the one before
 * it has succeeded. Inject fills the loader and both analytics senders, and Build then hands them
 * to the nodes, so injection has to come first. The tap effect is the only optional piece, checked
 * when its step runs.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/OpenWeeklyQuestsPopupBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestsPopupNames.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void OpenWeeklyQuestsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr OpenWeeklyQuestsPopupBehaviorTree::Build() {
    using namespace WeeklyQuestsNodes;
    // The list is evaluated in full at build time: LoadScene is called here to get its node, so
    // the loader must be set by now and not just when that step is reached.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        AnalyticsNodes::ScreenShown(m_sendGenericAnalyticsEventCommand, "Journey", WeeklyQuestsPopupNames::Screen, "Lobby"),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", "WeeklyQuests"),
        Action([effect = m_tapEffect] {
            if (effect) effect->Play();
        }),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadScene(WeeklyQuestsPopupNames::Scene),
        WaitUntil([] { return !Engine::SceneManager::Current().GetSceneByName(WeeklyQuestsPopupNames::Scene).IsLoaded(); }),
    });
}

} // namespace Client::Runtime
