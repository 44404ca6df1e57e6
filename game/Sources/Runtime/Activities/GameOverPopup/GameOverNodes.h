#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Interfaces/LevelQuitHandler.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

// Small nodes the game-over trees share.
namespace Client::Runtime::GameOverNodes {

using TreeNodes::Action;
using TreeNodes::Condition;
using TreeNodes::SetActive;

// An analytics send that never stops the tree (what it throws is logged).
inline BehaviorTree::NodePtr SendAnalytics(std::function<void()> send) {
    return Action([send = std::move(send)] { SendLevelAnalytics(send); });
}
// The level's quit handler object on or off (while off, leaving the application reports no
// discontinued game).
inline BehaviorTree::NodePtr SetQuitHandlerActive(Engine::Ref<LevelQuitHandler> handler, bool active) {
    return Action([handler = std::move(handler), active] {
        if (handler) handler->GetGameObject().SetActive(active);
    });
}

} // namespace Client::Runtime::GameOverNodes
