#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneRegistry.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopup.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopup.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/SettingsRestartTrees.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/InitSettingsPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/LinkHandler.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsLivesPopupTrees.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsPopupTrees.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The "SettingsPopup" scene, loaded for each opening from the lobby or a level and unloaded by
// its close, notifications, home and restart flows. Opened over a level ("Activity_Main"
// loaded) its context's parent is the level's, so its trees reach the level's states and
// commands, and it holds its own restart-level popup and lives popup, wired to the settings
// variants of their trees.
namespace Client::Runtime::SettingsPopupScene {

inline constexpr int SortingOrder = 60; // over the lobby, its header and the level

// What the scene holds (for tests that look inside).
struct Parts {
    Engine::Ref<Engine::GameObject> Content;
    Engine::Ref<InitSettingsPopupBehaviorTree> Init;
    Engine::Ref<LinkHandler> Links;
    // Over a level only.
    RestartLevelPopup Restart;
    LivesPopup Lives;
};

Parts Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::SettingsPopupScene
