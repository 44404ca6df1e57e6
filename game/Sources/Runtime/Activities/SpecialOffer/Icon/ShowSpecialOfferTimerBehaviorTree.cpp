/*
 * Builds a tree that counts down to an offer's end and refreshes the time left pass by pass. Two
 * small coroutines run the component commands and write their answers into shared cells, which
 * later nodes of the same pass read. Each pass asks the commands again, so a new end date in the
 * same creative shows up at the next pass.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Icon/ShowSpecialOfferTimerBehaviorTree.h"

#include "engine/Core/Log.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "game/Sources/Runtime/System/UI/TimeSpanExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnFailure.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"

namespace Client::Runtime {

// m_lastingCreative is not copied, so its initializer gives the copy a property of its own;
// sharing it would let one icon's offer reach another icon's timer. A new field must be added to
// this list as well, or clones lose it.
ShowSpecialOfferTimerBehaviorTree::ShowSpecialOfferTimerBehaviorTree(const ShowSpecialOfferTimerBehaviorTree& other)
    : ComponentBehaviorTree(other), m_timerObject(other.m_timerObject), m_contentObject(other.m_contentObject),
      m_timerText(other.m_timerText), m_loadLastingCreativeValidToDateCommand(other.m_loadLastingCreativeValidToDateCommand),
      m_checkSpecialOfferIsLimited(other.m_checkSpecialOfferIsLimited), AuthoredReferences(other.AuthoredReferences) {}

void ShowSpecialOfferTimerBehaviorTree::RemapReferences(const ::Engine::CloneMap& map) {
    map.Remap(m_timerObject);
    map.Remap(m_contentObject);
    map.Remap(m_timerText);
    map.Remap(m_loadLastingCreativeValidToDateCommand);
    map.Remap(m_checkSpecialOfferIsLimited);
}

namespace {

::Engine::Task<> CheckLimited(::Engine::Ref<CheckSpecialOfferIsLimited> check, LastingCreativePtr creative, std::shared_ptr<bool> limited) {
    *limited = co_await check->Execute(creative, ::Engine::CancellationToken::None());
}

::Engine::Task<> LoadEnd(::Engine::Ref<LoadLastingCreativeValidToDateCommand> load, LastingCreativePtr creative,
                       std::shared_ptr<::Engine::DateTime> end) {
    *end = co_await load->Execute(creative, ::Engine::CancellationToken::None());
}

} // namespace

BehaviorTree::NodePtr ShowSpecialOfferTimerBehaviorTree::Build() {
    using namespace BehaviorTree;
    if (!m_checkSpecialOfferIsLimited || !m_loadLastingCreativeValidToDateCommand) {
        ::Engine::Log::Error("ShowSpecialOfferTimerBehaviorTree: the limit check or the end-time command is not set");
        return std::make_shared<FuncNode>([] { return NodeStatus::Failure; });
    }
    // The nodes capture this pointer, so a creative set on the property after the build does not
    // reach them.
    const LastingCreativePtr creative = m_lastingCreative->Value();
    // The cells are shared pointers because the nodes run after Build has returned, when
    // references to its locals would dangle.
    const auto limited = std::make_shared<bool>(false);
    const auto end = std::make_shared<::Engine::DateTime>();
    const auto check = std::make_shared<TaskNode>([command = m_checkSpecialOfferIsLimited, creative, limited] {
        return CheckLimited(command, creative, limited);
    });
    const auto load = std::make_shared<TaskNode>([command = m_loadLastingCreativeValidToDateCommand, creative, end] {
        return LoadEnd(command, creative, end);
    });
    const auto show = TreeNodes::Action([timer = m_timerObject, content = m_contentObject, text = m_timerText, end] {
        // The end is read when the action runs, not when it is built, so it is the value that load
        // wrote earlier in the same pass.
        const ::Engine::TimeSpan remaining = *end - ::Engine::DateTime::UtcNow();
        const bool running = remaining > ::Engine::TimeSpan::Zero();
        TreeNodes::SetActive(content, running);
        TreeNodes::SetActive(timer, running);
        if (running && text) text->SetText(TimeSpanExtensions::ToTwoUnitsFormat(remaining));
    });
    const auto notLimited = TreeNodes::Condition([limited] { return !*limited; });
    const auto hideTimer = TreeNodes::Action([timer = m_timerObject] { TreeNodes::SetActive(timer, false); });
    // Only hideTimer lets the sequence succeed. The limited branch ends in a failure, which makes
    // UntilSuccess start again at the check, and the wait before it spaces the passes. Example:
    // with 250 ms left, the passes at about 0, 100 and 200 ms show the time and the one at about
    // 300 ms hides both objects; the passes go on after that.
    return std::make_shared<UntilSuccess>(std::make_shared<Sequence>(NodeList{
        check,
        BehaviorTreeIf::Create(notLimited)
            ->Then(hideTimer)
            ->Else(std::make_shared<Sequence>(NodeList{load, show, std::make_shared<Wait>(RefreshMilliseconds), ReturnFailure::Default()})),
    }));
}

} // namespace Client::Runtime
