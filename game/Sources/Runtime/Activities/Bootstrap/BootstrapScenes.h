#pragma once

#include "engine/Math/Color.h"

#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The scenes of the start-up and the game's scene table (their names: SceneNames.h).
namespace Client::Runtime::BootstrapScenes {

// "System_Bootstrap": the start-up tree on a start runner with its three trees (shop preload,
// chapters load, dispatcher loader), the loading screen, and the components that keep
// themselves for the run (AnalyticsFpsDispatcher, PlayerProfileChangesDispatcher, the race
// dispatcher on its own started tree, AppLifecycleHelper).
void BuildBootstrap(Engine::SceneBuildContext& context);
// The loading screen of "System_Bootstrap": the bar's track and fill, the percent label above
// the bar (never under the fill), and the loader tree that fills and fades it.
// The loading screen is drawn above every other canvas (the scene-load overlay included)
// and, over the whole screen, in the frame's colour: nothing of the first activity shows or
// takes a press until it has faded out.
inline constexpr int LoadingScreenSortingOrder = 1100;
inline constexpr Engine::Color LoadingScreenBackdrop{28.0f / 255, 41.0f / 255, 69.0f / 255, 1.0f};
void BuildLoadingScreen(Engine::SceneBuildContext& context);
// "StartActivityLoading": StartActivityLoadingBehaviorTree on a start runner, in the
// dispatcher's context.
void BuildStartActivityLoading(Engine::SceneBuildContext& context);

// Every scene of the game: the builders that exist (audio, GUI camera, activity dispatcher,
// connection dispatcher, the game field "Activity_Main" and its onboarding tutorial, the
// shared "Background", the "Lobby" with its "LobbyNavigation", the league screen's stand-in,
// the league's long-lived "LeagueLeaderboardChecker",
// the start-up's own) replace those in `table`; the stand-ins and an empty scene for each other
// name of the game's list fill only the names `table` has no builder for.
void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table);
// AddBuilders' real builders only, before the stand-ins and the empty scenes.
void AddBuiltScenes(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::BootstrapScenes
