#pragma once

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/SceneRegistry.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/LevelDebugInfoView.h"

namespace Client::Cheats {

// The level information overlay in the scene being built: a screen-space canvas over the board
// (above the level's interface, below its boosters and popups; nothing on it takes a press)
// holding the view with every part hidden until its page shows it, the templates of the
// per-cell labels, the update tree (cache off) and the component that lends the tree to the
// game field's hand and board runners while the scene is loaded. The scene's parent context
// and installers are the caller's.
Engine::Ref<LevelDebugInfoView> BuildLevelDebugInfoView(Engine::SceneBuildContext& context);

} // namespace Client::Cheats
