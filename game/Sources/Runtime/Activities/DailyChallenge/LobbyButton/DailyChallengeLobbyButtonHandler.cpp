/*
 * Builds the tree that one tap on the lobby button runs. Inject fills in the services the scene
 * left unset, and Build then chains tap effect, guard, load and analytics into one Sequence, in
 * which the first failing step ends the tap.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButtonHandler.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"

namespace Client::Runtime {

void DailyChallengeLobbyButtonHandler::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr DailyChallengeLobbyButtonHandler::Build() {
    using namespace BehaviorTree;
    // The loader is needed as soon as the tree is built, since two of the nodes below are made
    // from it.
    const BehaviorTree::Engine::Assets::AssetSceneLoader& loader = ::Engine::Deref(m_sceneLoader, "m_sceneLoader");
    // The Inverter turns "already loaded" into a failure, so the load and the event have to stay
    // behind it.
    return std::make_shared<Sequence>(NodeList{
        TreeNodes::Action([tap = m_tapEffect] {
            if (tap) tap->Play();
        }),
        std::make_shared<Inverter>(loader.IsSceneLoaded(Scene)),
        loader.LoadScene(Scene),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, "Lobby", ScreenElement, GameMode::DailyChallenge),
    });
}

} // namespace Client::Runtime
