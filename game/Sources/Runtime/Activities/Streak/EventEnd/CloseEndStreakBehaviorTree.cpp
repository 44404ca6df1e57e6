/*
 * Builds the tree that closes the end overlay, choosing between re-initialising the popup and
 * closing it. The Selector tries the re-initialising branch first and falls back to m_closeTree
 * when that branch fails.
 */
#include "game/Sources/Runtime/Activities/Streak/EventEnd/CloseEndStreakBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/ScreenAnalyticsNodes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/SceneDetachedRun.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;

// The profile has to be set by the time Build runs, which dereferences it at once.
void CloseEndStreakBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

// The record is fetched once, at build, but its end date is compared when the condition runs. The
// comparison is inclusive: with an end date of 12:00:00, a run at exactly 12:00:00 re-initialises
// and one at 12:00:01 goes to the close tree. A null record fails the condition and closes too.
BehaviorTree::NodePtr CloseEndStreakBehaviorTree::Build() {
    const auto record = Engine::Deref(m_playerProfile, "m_playerProfile").Streak();
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        Analytics::ScreenNodes::Interaction(m_sendScreenInteractionAnalyticsEventCommand, Analytics::Screens::StreakPopup, "CloseStreakEnd"),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                TreeNodes::Condition([record] { return record && Engine::DateTime::UtcNow() <= record->EndDate(); }),
                StreakEventEndNodes::SetActive(m_endStreakOverlay, false),
                SceneDetachedRun::Start(TreeNodes::RunTree(m_reinitStreakBehaviorTree, "m_reinitStreakBehaviorTree"), 1000,
                                        Engine::Ref<Engine::Component>(this)),
            }),
            TreeNodes::RunTree(m_closeTree, "m_closeTree"),
        }),
    });
}

} // namespace Client::Runtime
