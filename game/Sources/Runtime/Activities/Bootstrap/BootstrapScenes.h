#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The scenes of the start-up and the game's scene table.
namespace Client::Runtime::BootstrapScenes {

inline constexpr const char* Bootstrap = "System_Bootstrap";
inline constexpr const char* StartActivityLoading = "StartActivityLoading";
inline constexpr const char* SystemAudio = "System_Audio";
inline constexpr const char* SystemGuiCamera = "System_GUI_Camera";
inline constexpr const char* SystemInput = "System_Input";
inline constexpr const char* WeeklyQuestsDispatcher = "WeeklyQuestsDispatcher";
inline constexpr const char* ActivityDispatcher = "ActivityDispatcher";
inline constexpr const char* Background = "Background";
inline constexpr const char* DebugMenu = "Diagnostic_DebugMenu";
inline constexpr const char* CheckConnectionDispatcher = "CheckConnectionDispatcher";
inline constexpr const char* StreakDispatcher = "StreakDispatcher";
inline constexpr const char* DailyRewardsDispatcher = "DailyRewardsDispatcher";
inline constexpr const char* AdBreakDispatcher = "AdBreakDispatcher";
inline constexpr const char* LivesCounter = "LivesCounter";
inline constexpr const char* LeagueLeaderboardChecker = "LeagueLeaderboardChecker";
inline constexpr const char* Shop = "Activity_Shop";

// "System_Bootstrap": the start-up tree on a start runner with its three trees (shop preload,
// chapters load, dispatcher loader), the loading screen, and the components that keep
// themselves for the run (AnalyticsFpsDispatcher, PlayerProfileChangesDispatcher,
// AppLifecycleHelper).
void BuildBootstrap(Engine::SceneBuildContext& context);
// The loading screen of "System_Bootstrap": the bar's track and fill, the percent label above
// the bar (never under the fill), and the loader tree that fills and fades it.
void BuildLoadingScreen(Engine::SceneBuildContext& context);
// "StartActivityLoading": StartActivityLoadingBehaviorTree on a start runner, in the
// dispatcher's context.
void BuildStartActivityLoading(Engine::SceneBuildContext& context);

// Every scene of the game: the builders that exist (audio, GUI camera, activity dispatcher,
// connection dispatcher, the game field "Activity_Main" and its onboarding tutorial, the
// shared "Background", the "Lobby" with its "LobbyNavigation", the league screen's stand-in,
// the start-up's own) replace those in `table`; the stand-ins and an empty scene for each other
// name of the game's list fill only the names `table` has no builder for.
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);
// AddBuilders' real builders only, before the stand-ins and the empty scenes.
void AddBuiltScenes(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::BootstrapScenes
