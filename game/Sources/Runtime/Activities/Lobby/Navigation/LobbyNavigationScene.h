#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The lobby's navigation bar, "LobbyNavigation", loaded with "Lobby" and built by code in the
// lobby's context (so the lobby's block and effects states are its own, and through the
// lobby the dispatcher's): a canvas over the map with the bar's panel along the bottom edge
// and one tab button per tab ("Home", "Shop", "Leaderboard"), each a LobbyNavigationButtonView
// with its look tree (at start and at every tab change) and its press handler; the bar's
// transition tree on a SelectedLobbyNavigationChanged; the Leaderboard tab's lock with its
// "LVL N" and tooltip, its place (medals, number, movement arrows, band tooltip) and trophies,
// whose progress tree the navigation effects' runner runs, with the ended league's reward or
// new-season tooltip on a second one; the panel's hide fade.
namespace Client::Runtime::LobbyNavigationScene {

inline constexpr const char* Name = "LobbyNavigation";
inline constexpr const char* CanvasName = "LobbyNavigationCanvas";
inline constexpr const char* PanelName = "LobbyNavigationPanel";
inline constexpr const char* HomeButtonName = "HomeButton";
inline constexpr const char* ShopButtonName = "ShopButton";
inline constexpr const char* LeaderboardButtonName = "LeaderboardButton";
inline constexpr const char* LockedName = "Locked";
inline constexpr const char* LockedTooltipName = "LockedTooltip";
inline constexpr const char* LocationTooltipName = "LocationTooltip";
inline constexpr const char* RewardTooltipName = "RewardTooltip";
inline constexpr const char* NewSeasonTooltipName = "NewSeasonTooltip";
// Above the map and below the lobby's cover and popups.
inline constexpr int SortingOrder = 5;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LobbyNavigationScene
