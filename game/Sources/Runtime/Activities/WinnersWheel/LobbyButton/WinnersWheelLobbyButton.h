#pragma once

#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/LobbyButton/WinnersWheelActiveBehaviorTree.h"

// The lobby's winners wheel button, built into the lobby's feature column.
namespace Client::Runtime::WinnersWheelLobbyButton {

inline constexpr const char* Text = "Wheel";

struct Parts {
    Engine::GameObject* button = nullptr;
    // The lobby sets its Play button and coins view on it.
    Engine::Ref<WinnersWheelActiveBehaviorTree> active;
};

// The button `name` at `anchor` of `parent`, `size` large (hidden until its visibility tree
// shows it): the wheel picture (turning while a spin is available) with its pointer and
// particles, the text, the bar and its "{p}/{amount}" label. On it: the visibility and info
// trees run when the lobby starts, the info again at every progress change, the tap tree on
// its press, and the lobby-controls tree started at the first change of the popup's state.
Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size);

} // namespace Client::Runtime::WinnersWheelLobbyButton
