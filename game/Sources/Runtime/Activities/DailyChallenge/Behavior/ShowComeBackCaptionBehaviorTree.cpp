/*
 * Shows a caption that counts down to a given date, with each text change laid out as its own step
 * when the tree is built. The steps share one start time, written by the first of them, so that
 * step has to run before any text step.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ShowComeBackCaptionBehaviorTree.h"

#include <memory>

#include "engine/Core/Log.h"
#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Core/Runners/IRunInstruction.h"
#include "packages/behaviortree/Core/Runners/IStopInstruction.h"

namespace Client::Runtime {

using BehaviorTree::NodeList;
using TreeNodes::Action;

void ShowComeBackCaptionBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_captionObject);
    map.Remap(m_captionText);
}

void ShowComeBackCaptionBehaviorTree::StopRunning() {
    // The instruction RunWithOwnInstruction runs it on: the object's first run instruction.
    const Engine::Ref<BehaviorTree::IRunInstruction> instruction = GetGameObject().GetComponent<BehaviorTree::IRunInstruction>();
    // With no run instruction on the object, or one that cannot be stopped, the cast gives null
    // and nothing happens.
    if (auto* stop = dynamic_cast<BehaviorTree::IStopInstruction*>(instruction.Get())) stop->Stop();
}

BehaviorTree::NodePtr ShowComeBackCaptionBehaviorTree::Build(Engine::DateTime date) {
    if (!m_captionObject || !m_captionText) Engine::Log::Error("Come-back caption: m_captionObject or m_captionText is not set");
    // The clock when the caption shows; each pass counts from it by whole seconds, so a late
    // frame does not skip a second of the countdown.
    auto shownAt = std::make_shared<Engine::DateTime>();
    // The start time is held by shared_ptr because each lambda keeps its own copy of what it
    // captures; a plain DateTime would leave the text steps with the default value.
    NodeList steps{Action([caption = m_captionObject, shownAt] {
        *shownAt = Engine::DateTime::Now();
        TreeNodes::SetActive(caption, true);
    })};
    // The duration is read at build time and rounded up to whole seconds: 2500 gives passes at 0,
    // 1000 and 2000, so three seconds in all. With 0 or less no text step is made.
    for (int elapsed = 0; elapsed < m_showDuration; elapsed += 1000) {
        steps.push_back(Action([text = m_captionText, date, shownAt, elapsed] {
            if (!text) return;
            const Engine::TimeSpan left = date - shownAt->AddMilliseconds(elapsed);
            // Once the date has passed, the difference is negative and is raised to zero before
            // formatting.
            text->SetText(TimeSpanExtensions::ToFriendlyFormat(left < Engine::TimeSpan::Zero() ? Engine::TimeSpan::Zero() : left));
        }));
        steps.push_back(std::make_shared<BehaviorTree::Wait>(1000));
    }
    steps.push_back(Action([caption = m_captionObject] { TreeNodes::SetActive(caption, false); }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
