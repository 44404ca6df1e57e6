#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/LeaderboardGlobalItemView.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Properties over a property holding a global row view, re-read at every access; without a
// row they read empty (and a write does nothing).
namespace Client::Runtime::LeaderboardGlobalItemViewExtensions {

using ItemProperty = BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<LeaderboardGlobalItemView>>;

BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<InitGlobalLeaderboardItemCommand>>
InitLeaderboardGlobalItem(ItemProperty item);
std::shared_ptr<BehaviorTree::IStateProperty<std::shared_ptr<GlobalLeaderboardPlayerModel>>>
LeaderboardPlayerModel(ItemProperty item);

} // namespace Client::Runtime::LeaderboardGlobalItemViewExtensions
