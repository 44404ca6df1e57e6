/*
 * Supplies the small trees behind the popup's opening and closing: two send an analytics event as
 * a single logged step, and the third unloads the scene. Each takes its collaborator in Inject,
 * after the base class has done its own injection, and uses it in Build. Inject therefore has to
 * come before Build.
 */
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupTrees.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"

namespace Client::Runtime {

void OpenRateUsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr OpenRateUsBehaviorTree::Build() {
    // The lambda keeps its own copy of the command, taken when the tree is built, so a later
    // change to the field does not reach this step. The event data is created anew on each run and
    // moved into the command.
    return std::make_shared<LoggedStep>("The rate-us Screen_Shown", [send = m_sendGenericAnalyticsEventCommand] {
        Analytics::AnalyticsEventData data(Analytics::Events::ScreenShown);
        data.GameType = Analytics::GameModeName(GameMode::Journey);
        data.ScreenName = Analytics::Screens::RateUs;
        data.Payload = Analytics::MakeAnalyticsPayload({{"source", Analytics::AnalyticsValue("Lobby")}});
        Engine::Deref(send, "m_sendGenericAnalyticsEventCommand").Execute(std::move(data));
    });
}

void CloseRateUsPopupAnalyticBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr CloseRateUsPopupAnalyticBehaviorTree::Build() {
    return std::make_shared<LoggedStep>("The rate-us close Screen_Interaction", [send = m_sendScreenInteractionAnalyticsEventCommand] {
        Engine::Deref(send, "m_sendScreenInteractionAnalyticsEventCommand").Execute({"Close", Analytics::Screens::RateUs, GameMode::Journey, nullptr});
    });
}

void CloseRateUsPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_assetSceneLoader, container);
}

BehaviorTree::NodePtr CloseRateUsPopupBehaviorTree::Build() {
    // The loader is dereferenced while the tree is being built, not when it runs as in the two
    // reporting trees, so it must be set by then. The node it returns serves as the whole tree.
    return Engine::Deref(m_assetSceneLoader, "m_assetSceneLoader").UnloadScene(RateUsPopupSceneName);
}

} // namespace Client::Runtime
