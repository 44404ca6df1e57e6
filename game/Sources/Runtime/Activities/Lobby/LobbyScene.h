#pragma once

#include "engine/Math/Color.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The "Lobby" scene, built by code in the dispatcher's context: LobbyInstaller and
// SwipeDirectionInstaller; the ready hand-shake; the lobby component states; the header on its
// own canvas (LobbyHeader, which hands the installer the coins counter); a canvas drawn
// in front of "Background" with the swipe area, the islands parent (with IslandsState), the
// hexidents parent, the four paratroopers and the Play button (the look's button labelled
// "Play", running LobbyPlayBehaviorTree); the chapter panel (name labels, progress bar with its
// percentage, the two arrows, the transition veil); the map commands and chapter trees with
// LobbyMapStartBehaviorTree on a start runner; the swipe detector (off until the map is shown)
// with its tree and runners, the chapter swipe tree among them.
namespace Client::Runtime::LobbyScene {

inline constexpr const char* Name = "Lobby";
inline constexpr const char* PlayButtonName = "PlayButton";
inline constexpr const char* NextArrowName = "NextChapterButton";
inline constexpr const char* PreviousArrowName = "PreviousChapterButton";
inline constexpr const char* ChapterNameName = "ChapterName";
inline constexpr const char* ChapterLockedName = "ChapterNameLocked";
inline constexpr const char* ChapterFinishedName = "ChapterNameFinished";
inline constexpr const char* ProgressBarName = "ChapterProgressBar";
inline constexpr const char* PercentageName = "ChapterPercentage";
inline constexpr Engine::Color PlayButton = Look::Palette::Button;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LobbyScene
