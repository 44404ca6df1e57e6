#pragma once

#include "engine/Math/Color.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The "Lobby" scene, built by code in the dispatcher's context: LobbyInstaller and
// SwipeDirectionInstaller; the lobby component states; the header on its own canvas
// (LobbyHeader, which hands the installer the coins counter); a canvas drawn in front of
// "Background" with the swipe area, the island shadow, the islands parent (with IslandsState),
// the hexidents parent, the four paratroopers and the interface (level label, hard badge and
// the Play button running OpenGameFieldBehaviorTree, under one canvas group); the chapter
// panel (name labels, progress bar with its percentage, the two arrows, the transition veil);
// the entry's cover (touch blocker, loading panel) and the Play button's two popups on
// canvases of their own; the map commands, the chapter trees and the entry
// (InitLobbyBehaviorTree, run by the asset-bundle tree on a start runner); the swipe detector
// with its tree and runners, the chapter swipe tree among them; the piggy-bank icon's parent,
// load and reload (PiggyBankIconScenePart).
namespace Client::Runtime::LobbyScene {

inline constexpr const char* Name = "Lobby";
inline constexpr const char* PlayButtonName = "PlayButton";
inline constexpr const char* InterfaceName = "LobbyInterface";
inline constexpr const char* LevelLabelName = "LevelText";
inline constexpr const char* HardBadgeName = "HardLevel";
inline constexpr const char* IslandShadowName = "IslandShadow";
inline constexpr const char* CoverCanvasName = "LobbyCoverCanvas";
inline constexpr const char* InputBlockerName = "InputBlocker";
inline constexpr const char* LoadingPanelName = "LoadingPanel";
inline constexpr const char* PopupsCanvasName = "LobbyPopupsCanvas";
inline constexpr const char* NextArrowName = "NextChapterButton";
inline constexpr const char* PreviousArrowName = "PreviousChapterButton";
inline constexpr const char* ChapterNameName = "ChapterName";
inline constexpr const char* ChapterLockedName = "ChapterNameLocked";
inline constexpr const char* ChapterFinishedName = "ChapterNameFinished";
inline constexpr const char* ProgressBarName = "ChapterProgressBar";
inline constexpr const char* PercentageName = "ChapterPercentage";
inline constexpr Engine::Color PlayButton = Look::Palette::Button;
// A locked chapter's island is dimmed to this colour.
inline constexpr Engine::Color LockedIsland{0.32f, 0.34f, 0.38f, 1.0f};

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::LobbyScene
