#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeagueItemView.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IStateProperty.h"

// Properties over a property holding a row view, re-read at every access; without a row they
// read empty (and a write does nothing).
namespace Client::Runtime::LeaderboardLeagueItemViewExtensions {

using ItemProperty = BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<LeaderboardLeagueItemView>>;

BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<InitLeagueLeaderboardItemCommand>>
InitLeaderboardLeagueItem(ItemProperty item);
std::shared_ptr<BehaviorTree::IStateProperty<std::shared_ptr<LeagueLeaderboardPlayerModel>>>
LeaderboardPlayerModel(ItemProperty item);
BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<ShowLeagueLeaderboardPlayerItemLabelCommand>>
ShowLeagueLeaderboardPlayerItemLabelCommand(ItemProperty item);

} // namespace Client::Runtime::LeaderboardLeagueItemViewExtensions
