#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/GameSceneApplicationQuitHandler.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LoggedStep.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"

// Small nodes the game-over trees share.
namespace Client::Runtime::GameOverNodes {

inline BehaviorTree::NodePtr Action(std::function<void()> action) {
    return std::make_shared<BehaviorTree::ActionNode>(std::move(action));
}
inline BehaviorTree::NodePtr Condition(std::function<bool()> condition) {
    return std::make_shared<BehaviorTree::ConditionNode>(std::move(condition));
}
// An analytics send that never stops the tree (what it throws is logged).
inline BehaviorTree::NodePtr SendAnalytics(std::function<void()> send) {
    return Action([send = std::move(send)] { SendLevelAnalytics(send); });
}
inline void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
// The level's quit handler object on or off (while off, leaving the application reports no
// discontinued game).
inline BehaviorTree::NodePtr SetQuitHandlerActive(Engine::Ref<GameSceneApplicationQuitHandler> handler, bool active) {
    return Action([handler = std::move(handler), active] {
        if (handler) handler->GetGameObject().SetActive(active);
    });
}

} // namespace Client::Runtime::GameOverNodes
