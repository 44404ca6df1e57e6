#pragma once

#include <string>

#include "engine/Tasks/CancellationToken.h"
#include "packages/ads/AdManager/AdManager.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Property/Out.h"

// The only way the game shows ads: nodes over the platform's ad manager (SDK::Ads()).
namespace Client::Runtime::AdsBT {

namespace InterstitialPlacements {
inline const std::string LevelCompletion = "level_completion";
inline const std::string WeeklyQuestClaim = "weekly_quest_claim";
inline const std::string RestartLevel = "restart_level";
inline const std::string AdBreak = "ad_break";
inline const std::string DailyChallengeLevelCompletion = "dc_level_completion";
inline const std::string DailyChallengeTutorialLevelCompletion = "dc_tutorial_level_completion";
inline const std::string DailyChallengeLevelUnlock = "dc_level_retry";
} // namespace InterstitialPlacements

inline constexpr const char* AdBreakDispatcherScene = "AdBreakDispatcher";

// Action nodes: the banner at its current position, shown or hidden; Success.
BehaviorTree::NodePtr ShowBanner();
BehaviorTree::NodePtr HideBanner();

// One ad wrapped around the ad-break dispatcher, always Success in the end:
// 1. a loaded "AdBreakDispatcher" is unloaded and waited for;
// 2. the ad (ShowInterstitial without the custom map / ShowRewardedVideo with it); when it
//    succeeds the produced flag becomes true, otherwise the error line "ShowInterstitial for
//    placement <placement> failed" / "ShowRewardedVideo failed" is logged;
// 3. "AdBreakDispatcher" is loaded additively and waited for, unless a scene of that name is
//    already open or loading (then that one is waited for), so interleaved ads never leave
//    two dispatchers.
// `isAdVideoCompleted` receives a new flag, false until the ad completes. `ct` is not used.
BehaviorTree::NodePtr ShowInterstitial(std::string placement, BehaviorTree::Out<bool> isAdVideoCompleted,
                                       Engine::CancellationToken ct = Engine::CancellationToken::None(),
                                       SolVendar::Ads::CustomAnalyticParams customAnalyticParams = std::nullopt);
BehaviorTree::NodePtr ShowRewardedVideo(std::string placement, BehaviorTree::Out<bool> isAdVideoCompleted,
                                        Engine::CancellationToken ct = Engine::CancellationToken::None(),
                                        SolVendar::Ads::CustomAnalyticParams customAnalyticParams = std::nullopt);

// Conditions, read at every tick: a loaded ad of that kind is ready.
BehaviorTree::NodePtr InterstitialIsReady();
BehaviorTree::NodePtr RewardedVideoIsReady();

} // namespace Client::Runtime::AdsBT
