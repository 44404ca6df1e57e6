/*
 * Builds the tree that closes the warning and passes on to the restart-level popup. Its three
 * steps form a sequence, which stops at the first failing step, so the order and the result of
 * each one decide whether the warning is hidden.
 */
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/HideStreakBrokenWarningPopupBehaviorTree.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"

namespace Client::Runtime {

void HideStreakBrokenWarningPopupBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr HideStreakBrokenWarningPopupBehaviorTree::Build() {
    // A stand-by step that only logs; it is replaced below when a restart tree is set.
    BehaviorTree::NodePtr restart =
        TreeNodes::Action([] { Engine::Log::Error("HideStreakBrokenWarningPopupBehaviorTree: no restart-level popup to show"); });
    // Execute is called while this tree is being built, to get the node to embed. AlwaysSuccess
    // keeps a failed restart tree from ending the sequence before the content is hidden.
    if (m_showRestartLevelPopupBehaviorTree)
        restart = std::make_shared<BehaviorTree::AlwaysSuccess>(m_showRestartLevelPopupBehaviorTree->Execute());
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakWarning, "Close"),
        std::move(restart),
        TreeNodes::Action([view = m_streakBrokenWarningPopupView] {
            // Hiding comes last, so the warning stays up until the restart tree has finished.
            if (view) TreeNodes::SetActive(view->m_content, false);
        }),
    });
}

} // namespace Client::Runtime
