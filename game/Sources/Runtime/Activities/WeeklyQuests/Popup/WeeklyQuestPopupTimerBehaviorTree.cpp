/*
 * Runs the popup's countdown as a sequence: show the time, repeat a timed tick until the week is
 * over, then launch the close tree. Build reads the week from the injected profile once, and the
 * nodes work from that captured end.
 */
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyQuestPopupTimerBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsNodes.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/WeeklyQuestsTimeLeft.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

void WeeklyQuestPopupTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr WeeklyQuestPopupTimerBehaviorTree::Build() {
    using namespace WeeklyQuestsNodes;
    const auto& week = Engine::Deref(m_playerProfile, "m_playerProfile").WeeklyQuests();
    const Engine::DateTime end = week ? week->EndDate() : Engine::DateTime();
    // A factory rather than a node, because the label is written at two places in the tree and
    // each gets its own action.
    const auto show = [view = m_view, end] {
        return Action([view, end] {
            if (view && view->TimerText()) view->TimerText()->SetText(WeeklyQuestsTimeLeft(end, Engine::Clock::Get().UtcNow()));
        });
    };
    const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> close = m_closeTree;
    // The condition fails the inner sequence until the end has passed, which makes UntilSuccess
    // start another tick. The test is strict: a tick exactly at the end still fails, and closing
    // waits for the next one.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        show(),
        std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<BehaviorTree::Wait>(TickMilliseconds),
            show(),
            Condition([end] { return Engine::Clock::Get().UtcNow() > end; }),
        })),
        Launch(m_closeRunInstruction, [close]() -> BehaviorTree::NodePtr { return close ? close->Execute() : nullptr; }, "the close tree"),
    });
}

} // namespace Client::Runtime
