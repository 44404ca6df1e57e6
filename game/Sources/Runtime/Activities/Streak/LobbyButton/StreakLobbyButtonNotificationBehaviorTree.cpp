/*
 * Keeps the streak button's badge up to date with an endless selector over three cases: rewards to
 * claim, a streak that ran out, and nothing to tell. The first case whose condition holds sets the
 * badge, so a waiting reward hides the "!" of an ended streak. Build copies the references into
 * the lambdas, so Inject has to run first.
 */
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonNotificationBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakOf.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::SetActive;

} // namespace

void StreakLobbyButtonNotificationBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

NodePtr StreakLobbyButtonNotificationBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const auto badge = m_notificationObject;
    const auto text = m_notificationText;
    // Carries the count from the condition to the action after it, so both work with the same
    // number; it is reset at each check, or the counts would add up from tick to tick.
    const auto waiting = std::make_shared<int>(0);
    const auto show = [badge, text](const char* shown) {
        if (text) text->SetText(shown);
        SetActive(badge, true);
    };
    return TreeNodes::Forever(std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([profile, waiting] {
                const Streak* streak = StreakOf(profile);
                *waiting = 0;
                if (!streak || !streak->Rewards()) return false;
                // With progress 5, unclaimed milestones at 3, 5 and 8 give 2, as a target equal to
                // the progress is already reached.
                for (const auto& [target, claimed] : *streak->Rewards())
                    if (!claimed && target <= streak->Progress()) ++*waiting;
                return *waiting > 0;
            }),
            Action([show, waiting] { show(std::to_string(*waiting).c_str()); }),
        }),
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            Condition([profile] {
                const Streak* streak = StreakOf(profile);
                return streak && Engine::DateTime::UtcNow() > streak->EndDate() && !streak->Finished();
            }),
            Action([show] { show(EndedText); }),
        }),
        Action([badge] { SetActive(badge, false); }),
    }));
}

} // namespace Client::Runtime
