/*
 * Prepares an analytics event when the node is created and sends it when the node runs.
 */
#include "game/Sources/Runtime/Activities/Lobby/Shared/MetaProgress.h"

#include <exception>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"

namespace Client::Runtime {

BehaviorTree::NodePtr SendMetaProgress(std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender, std::string chapterName,
                                       float progress) {
    // Name and progress are captured here, so later progress needs a new node; running the same
    // node again sends the same data.
    Analytics::AnalyticsEventData data("Meta_Progress");
    data.ArgumentType = "chapter";
    data.ArgumentValue = std::move(chapterName);
    data.GameType = "Journey";
    data.ScreenName = "Lobby";
    data.Payload = Analytics::MakeAnalyticsPayload({{"progress", ::SolVendar::Analytics::PayloadValue(progress)}});
    return std::make_shared<BehaviorTree::FuncNode>([sender = std::move(sender), data = std::move(data)] {
        try {
            // Deref stays inside the try so that a missing sender ends as a logged Failure and not
            // as an exception thrown into the tree.
            Engine::Deref(sender, "m_sendGenericAnalyticsEventCommand").Execute(data);
            return BehaviorTree::NodeStatus::Success;
        } catch (...) {
            Engine::Log::Exception(std::current_exception());
            return BehaviorTree::NodeStatus::Failure;
        }
    });
}

} // namespace Client::Runtime
