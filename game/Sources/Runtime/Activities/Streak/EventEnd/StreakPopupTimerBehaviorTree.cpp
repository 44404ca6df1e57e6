/*
 * Counts the streak popup's clock down to the record's end date and then decides which follow-up
 * tree runs. Inject supplies the profile and the configuration provider, and Build reads both once
 * to assemble the nodes. From then on the nodes work through the captured record, so each tick
 * sees its current end date, progress and joined state, while the last target stays as it was at
 * build.
 */
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakPopupTimerBehaviorTree.h"

#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/StreakEventEndNodes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/SceneDetachedRun.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using BehaviorTree::NodeStatus;
using TreeNodes::Action;
using TreeNodes::Condition;

// Must have run before Build, which dereferences the profile; a missing provider is tolerated
// there and just means no targets.
void StreakPopupTimerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_streaksConfigurationProvider, container);
}

BehaviorTree::NodePtr StreakPopupTimerBehaviorTree::Build() {
    const auto record = Engine::Deref(m_playerProfile, "m_playerProfile").Streak();
    // A missing record, a record without an id or a missing provider all give a null
    // configuration, which Targets turns into an empty list, and `last` is then 0.
    const auto configuration = record && record->Id() && m_streaksConfigurationProvider ? m_streaksConfigurationProvider->ActiveConfiguration() : nullptr;
    const std::vector<int> targets = StreakEventEndNodes::Targets(configuration.get());
    const int last = targets.empty() ? 0 : targets.back();
    const Engine::Ref<Engine::TextLabel> timer = m_popupView ? m_popupView->TimerText() : Engine::Ref<Engine::TextLabel>();
    // The clock is read at each call, so the text is always fresh. The record may be null when
    // this lambda is made; it is dereferenced only when called, and the condition at the end of
    // Build sends a null record to "Ended" instead of the countdown.
    const auto left = [record] { return TimeSpanExtensions::ToFriendlyFormat(record->EndDate() - Engine::DateTime::UtcNow()); };

    // The order carries the logic: write the time, wait for the end, check the opening or joined
    // state, then choose. With a last target of 10, a progress of 10 enters the first branch,
    // while 7 fails its condition and the selector moves on to the end tree. AlwaysSuccess keeps a
    // finished streak in the first branch even when the congratulation is already up; a failure
    // there would make the selector start the end tree as well.
    const auto countdown = std::make_shared<BehaviorTree::Sequence>(NodeList{
        StreakEventEndNodes::SetText(timer, left),
        std::make_shared<BehaviorTree::FuncNode>([timer, left, record] {
            // A popup without a timer label still waits for the end date, since only the writing
            // is skipped. The comparison is strict, so a tick exactly at the end date still
            // answers Running.
            if (timer) timer->SetText(left());
            return Engine::DateTime::UtcNow() > record->EndDate() ? NodeStatus::Success : NodeStatus::Running;
        }),
        Condition([init = m_isStreakInitState, record] { return (init && init->Value()) || !record->Joined(); }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            std::make_shared<BehaviorTree::Sequence>(NodeList{
                Condition([record, last] { return record->Progress() == last; }),
                std::make_shared<BehaviorTree::AlwaysSuccess>(
                    BehaviorTree::BehaviorTreeIf::Create(
                        Condition([overlay = m_congratsStreakOverlay] { return !overlay || !overlay->ActiveInHierarchy(); }))
                        ->Then(TreeNodes::RunTree(m_showCompleteStreakBehaviorTree, "m_showCompleteStreakBehaviorTree"))),
            }),
            SceneDetachedRun::Start(TreeNodes::RunTree(m_endStreakTree, "m_endStreakTree"), 0, Engine::Ref<Engine::Component>(this)),
        }),
    });
    // Without an event there is nothing to count down to.
    return BehaviorTree::BehaviorTreeIf::Create(Condition([ended = m_isStreakEndState, record] { return !record || (ended && ended->Value()); }))
        ->Then(StreakEventEndNodes::SetText(timer, [] { return std::string("Ended"); }))
        ->Else(countdown);
}

} // namespace Client::Runtime
