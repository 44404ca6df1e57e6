/*
 * Closes the information overlay and then reports the interaction, as two steps of one Sequence.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/HideInfoOverlayTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarInteraction.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void HideInfoOverlayTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_dailyChallengeWindowView); }

// Only the command comes from the container; the window view is a scene reference that has to be
// set beforehand and is remapped on cloning.
void HideInfoOverlayTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideInfoOverlayTree::Build() {
    // The overlay goes off first, so closing it does not depend on the report. On first use this
    // also releases the window's start-up, which waits until InfoOverlay is inactive.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([view = m_dailyChallengeWindowView] {
            Engine::Deref(Engine::Deref(view, "m_dailyChallengeWindowView").InfoOverlay(), "InfoOverlay").SetActive(false);
        }),
        CalendarInteraction::Send(m_sendScreenInteractionAnalyticsEventCommand, Element),
    });
}

} // namespace Client::Runtime
