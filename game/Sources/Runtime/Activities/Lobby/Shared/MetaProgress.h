#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

// The node that reports a chapter's progress: "Meta_Progress" with argument "chapter" = the
// chapter's name, game "Journey", screen "Lobby" and {"progress": progress} (a float), all
// fixed now. A missing sender or a failed send is logged and fails the node.
BehaviorTree::NodePtr SendMetaProgress(std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> sender, std::string chapterName,
                                       float progress);

} // namespace Client::Runtime
