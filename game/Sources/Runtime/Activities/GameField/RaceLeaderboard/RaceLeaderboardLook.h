#pragma once

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/ShowRaceLeaderboardBehaviorTree.h"

// The race standings as the level-won popup draws them (canvas units of the reference frame).
namespace Client::Runtime::RaceLeaderboardLook {

inline constexpr int Rows = 5;
inline constexpr float ShowMs = 300.0f;
inline constexpr float LevelIncreasedMs = 300.0f;

// Under `popup` (a full-screen object), below the popup's panel: the inactive root
// "RaceLeaderboard" with the countdown on top and five cards side by side (avatar, first-place
// star and frame, name, level), the leader's on the right. The tree, its rows, timer and
// effects set (the effects are waits until the animations exist), its cache off, a run
// instruction on its object.
ShowRaceLeaderboardBehaviorTree& Build(Engine::GameObject& popup);

} // namespace Client::Runtime::RaceLeaderboardLook
