#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Core/Runners/BaseRunner.h"

namespace Client::Runtime {
class LeaderboardLeagueRestartLeagueBehaviorTree;
}

// The league's end in the leaderboard scene: the reward panel (the league's name, trophy, three
// reward slots and the claim) and the four outcome screens over the popup (hidden;
// each a dimmed cover, a panel with its title, the final place, a medal for places 1 to 3,
// the league it names with its trophy and its buttons on their trees) and the end check with its runner.
namespace Client::Runtime::LeagueEndLook {

inline constexpr const char* NextLeagueTitle = "Promotion!";
inline constexpr const char* TopLeagueTitle = "Top league";
inline constexpr const char* NotEnoughRankTitle = "Not enough rank";
inline constexpr const char* RelegationTitle = "Relegation";
inline constexpr const char* PlaceCaption = "Your place";
inline constexpr const char* MoveUpText = "Move up";
inline constexpr const char* StayText = "Stay";
inline constexpr const char* TryAgainText = "Try again";
inline constexpr const char* RestartTopText = "Play again";
inline constexpr const char* RelegateText = "Continue";
inline constexpr const char* RewardTitle = "Your reward";
inline constexpr const char* ClaimText = "Claim";

// Builds them under `parent`; the runner starts the end check.
Engine::Ref<BehaviorTree::Engine::BaseRunner> Build(Engine::SceneBuildContext& context, Engine::Transform& parent,
                                                    LeaderboardLeagueRestartLeagueBehaviorTree& restart);

} // namespace Client::Runtime::LeagueEndLook
