#pragma once

#include "engine/Scenes/SceneRegistry.h"

namespace Client::Runtime {
class DailyChallengeProgressUpdateTree;
class DailyChallengeWindowView;
} // namespace Client::Runtime

// The calendar window's milestone chests: the chest overlay's content and the trees that fill
// the track and claim its chests.
namespace Client::Runtime::DailyChallengeSceneChest {

inline constexpr const char* ClaimButtonObject = "ClaimButton";
inline constexpr const char* ClaimText = "Claim";

// Into the view's RewardClaimOverlay (its dim, panel and title): the shared chest presentation
// (three chests, the rewards' row), showing that overlay, and the "Claim" button running
// ClaimDailyChallengeRewardTree; the slider-fill command and the progress tree, each on an
// object of its own (the tree with its own yield instruction, which the claim restarts).
// Returns the progress tree, the window start-up's last step.
DailyChallengeProgressUpdateTree& Build(Engine::SceneBuildContext& context, DailyChallengeWindowView& view);

} // namespace Client::Runtime::DailyChallengeSceneChest
