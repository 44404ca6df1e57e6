#pragma once

#include "engine/Scenes/SceneRegistry.h"
#include "packages/behaviortree-engine/Assets/GameScenes.h"

// The winners wheel popup, the asset scene "WinnersWheel", built by code for the 9:16 frame on a
// hit-tested canvas over the lobby: a dimmed screen, the panel with its title, the coins
// counter, the wheel (eight section views, each an icon, an amount and a special marker, turned
// about the wheel's centre) under its pointer, the message, the bar with its "{p} / {amount}"
// text, the spin button and the close button; over them the reward popup (one item per reward
// kind and its collect button). The opening and layout trees start with the scene, a progress
// runner lays the wheel out again, the spin runs on the spin button, the close on the close
// button and on a press outside the panel.
namespace Client::Runtime::WinnersWheelScene {

inline constexpr const char* Scene = "WinnersWheel";
inline constexpr int SortingOrder = 60; // over the lobby, its header and its navigation bar
inline constexpr const char* Title = "Winners wheel";
inline constexpr const char* SpinText = "Spin";
inline constexpr const char* CloseText = "Close";
inline constexpr const char* RewardTitle = "You won!";
inline constexpr const char* CollectText = "Collect";
inline constexpr int SectionViews = 8;

void Build(Engine::SceneBuildContext& context);
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table);

} // namespace Client::Runtime::WinnersWheelScene
