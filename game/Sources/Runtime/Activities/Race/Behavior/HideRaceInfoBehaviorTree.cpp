/*
 * Builds the two steps behind the close button: the click is reported, then the info screen is
 * switched off. That flag is what the race entry tree polls, so switching it off lets the entry go
 * on.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/HideRaceInfoBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void HideRaceInfoBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideRaceInfoBehaviorTree::Build() {
    // The view is captured as a Ref and dereferenced when the action runs, not while the tree is
    // built.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        RaceScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, "Race", "CloseInfo"),
        TreeNodes::Action([view = m_raceScreenView] { Engine::Deref(Engine::Deref(view, "m_raceScreenView").InfoScreen(), "InfoScreen").SetActive(false); }),
    });
}

} // namespace Client::Runtime
