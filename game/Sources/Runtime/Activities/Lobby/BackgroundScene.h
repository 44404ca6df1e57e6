#pragma once

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/Shared/Background/BackgroundView.h"

namespace Client::Runtime::BackgroundScene {

inline constexpr const char* CurrentIslandsName = "CurrentIslands";
inline constexpr const char* NextIslandName = "NextIsland";
inline constexpr const char* LevelName = "Level";

// The shared background of the run, built by code: a screen-space canvas "BackgroundCanvas"
// with the whole background's canvas group and the BackgroundView; under it the plain
// "Backdrop" and the three layer parents "CurrentIslands", "NextIsland" (inside "NextBiome",
// the next-biome canvas group) and "Level" (the level background's canvas group; both groups
// start hidden), and
// ResetBackgroundsCommand on the canvas. The object "Background" holds the background commands
// and LoadChapterBackgroundsBehaviorTree on a start runner, which builds the chapter
// backgrounds and loads "StartActivityLoading". Its BackgroundInstaller runs on the
// application context (unless a background is bound there already, which is logged). Returns
// the view.
Engine::Ref<BackgroundView> Build(Engine::SceneBuildContext& context);

} // namespace Client::Runtime::BackgroundScene
