#pragma once

#include "engine/Scenes/SceneRegistry.h"

// "DebugInfo": the scene the debug switch adds to the game field. Its context's parent is
// "Activity_Main"'s, so the level's states resolve; it holds the level overlay over the board
// with the tree that fills it, and the installers of the level, configuration, hand-generator
// and overlay pages, which join the menu with the level and leave it with the level.
namespace Client::Cheats::DebugInfoScene {

inline constexpr const char* Name = "DebugInfo";

void Build(Engine::SceneBuildContext& context);

} // namespace Client::Cheats::DebugInfoScene
