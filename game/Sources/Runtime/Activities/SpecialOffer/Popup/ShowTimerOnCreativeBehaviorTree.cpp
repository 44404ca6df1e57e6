/*
 * Builds the popup's countdown as an endless loop that shows, updates or hides the timer once per
 * round.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/ShowTimerOnCreativeBehaviorTree.h"

#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

BehaviorTree::NodePtr ShowTimerOnCreativeBehaviorTree::Build() {
    using namespace BehaviorTree;
    // The property is captured as a shared pointer, so a time set after the tree is built is
    // picked up in the next round.
    const auto update = TreeNodes::Action([time = m_time, text = m_timerText, timer = m_timerObject] {
        const ::Engine::TimeSpan remaining = time->Value() - ::Engine::DateTime::UtcNow();
        // Exactly zero left already counts as over and hides the timer.
        const bool running = remaining > ::Engine::TimeSpan::Zero();
        TreeNodes::SetActive(timer, running);
        if (running && text) text->SetText(TimeSpanExtensions::ToFriendlyFormat(remaining));
    });
    // The closing failure makes the sequence fail, so UntilSuccess starts it again; a success
    // there would end the countdown.
    return std::make_shared<UntilSuccess>(
        std::make_shared<Sequence>(NodeList{update, std::make_shared<Wait>(RefreshMilliseconds), ReturnFailure::Default()}));
}

} // namespace Client::Runtime
