#pragma once

#include "engine/Scenes/SceneRegistry.h"

// The race screen, the asset scene "Race".
namespace Client::Runtime::RaceScene {

inline constexpr const char* Name = "Race";
inline constexpr int SortingOrder = 60; // over the lobby, its header and its navigation bar
inline constexpr int PopupsSortingOrder = SortingOrder + 1; // Play's two popups, over the whole screen
inline constexpr int Lanes = 5;
inline constexpr int StageLooks = 3;    // background effects and logos, by stage index
inline constexpr const char* RequiredLevelFormat = "Reach level {0}";
inline constexpr const char* EndedText = "Ended";
inline constexpr const char* WinText = "You made it!";
inline constexpr const char* LoseText = "Race over";
inline constexpr const char* PlayText = "Play";
inline constexpr const char* CloseText = "Close";
inline constexpr const char* EntryObject = "RaceEntry"; // the entry tree and its start runner

// On a hit-tested canvas: the backdrop, the logo, the contents (countdown and its ended
// display, the required level, the track with its two markers and five lanes of car, avatar,
// name, level counter and a road of three place badges each holding its medal, the play
// button, the input blocker), the win overlay with its three place rewards, the lose overlay,
// the close button, the info screen, the join screen (RaceSceneOverlays), the start-reward and
// stage reward overlays, the reward tooltip, the stage chest, one background per stage index
// with its effect; coloured boxes for art. While the info screen, the join screen or the
// start-reward overlay is up, the logo and the close button are neither drawn nor pressable
// (Look::ScreenCover); under the stage reward overlay the contents too.
// The components: RaceScreenView, per lane RacerView, UpdateRacerPositionCommand and
// UpdateRacerViewBehaviorTree (cache off; lane i's car, name and counter are "Car<i>",
// "Name<i>" and "Level<i>"), RaceWinOverlayView, UpdateRacePositionsBehaviorTree,
// RaceScreenBehaviorTree and RaceEventTimerBehaviorTree (cache off), each tree with its own
// yield instruction; the buttons' trees (info close: HideRaceInfoBehaviorTree; join
// screen: JoinRaceBehaviorTree, CloseJoinScreenBehaviorTree; its chests and the stage chest:
// the tooltip runners; close: CloseButtonHandlerTree; collect: CloseRaceRewardOverlayBehaviorTree;
// play: RacePlayLevelBehaviorTree, cache off) and, on "RaceEntry", InitRaceScreenBehaviorTree
// started once the scene has loaded. Play's two popups (PlayPopups, as the lobby's) lie on a
// canvas of their own over the screen, each dim taking the presses below it; while one is up
// the logo, the close button and the contents are neither drawn nor pressable. With the
// activity dispatcher loaded, the scene lives in its context.
void Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::RaceScene
