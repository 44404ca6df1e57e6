#pragma once

#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/LobbyButton/DailyChallengeLobbyButtonHandler.h"

// The lobby's daily-challenge button, built into the lobby's feature column.
namespace Client::Runtime::DailyChallengeLobbyButton {

inline constexpr const char* Text = "Daily";
inline constexpr const char* AvailableDaysText = "1"; // today's level waits
inline constexpr const char* ContentObject = "Content";
inline constexpr const char* ProgressTextObject = "ProgressText";
inline constexpr const char* AvailableDaysObject = "AvailableDays";

struct Parts {
    Engine::GameObject* button = nullptr;
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<DailyChallengeLobbyButtonBehaviorTree> tree;
    Engine::Ref<DailyChallengeLobbyButtonHandler> handler;
};

// The button `name` at `anchor` of `parent`, `size` large. Everything drawn and pressed lies on
// its child "Content" (hidden below the unlock level): the text, the badge of the available
// day at the corner, the bar with its label ("Play" or "{p}/{target}") along the bottom. The
// button tree starts with the lobby on its own child; the tap handler runs on each press.
Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size);

} // namespace Client::Runtime::DailyChallengeLobbyButton
