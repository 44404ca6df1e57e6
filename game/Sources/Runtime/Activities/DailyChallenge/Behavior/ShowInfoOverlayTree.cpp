/*
 * Builds the sequence that turns the information overlay on and then reports the interaction for
 * players whose daily challenge is unlocked. Build dereferences the profile at once, so Inject or
 * the owner must have set it by then, while the overlay is looked up through the window view only
 * when its step runs.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowInfoOverlayTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarInteraction.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

void ShowInfoOverlayTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_dailyChallengeWindowView); }

void ShowInfoOverlayTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowInfoOverlayTree::Build() {
    // The condition captures this shared pointer, which keeps the data alive as long as the node.
    // Null data counts as locked: the overlay still opens and no event is sent.
    const std::shared_ptr<DailyChallengeData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData();
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([view = m_dailyChallengeWindowView] {
            Engine::Deref(Engine::Deref(view, "m_dailyChallengeWindowView").InfoOverlay(), "InfoOverlay").SetActive(true);
        }),
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([data] { return data && data->Unlocked; }))
            ->Then(CalendarInteraction::Send(m_sendScreenInteractionAnalyticsEventCommand, Element)),
    });
}

} // namespace Client::Runtime
