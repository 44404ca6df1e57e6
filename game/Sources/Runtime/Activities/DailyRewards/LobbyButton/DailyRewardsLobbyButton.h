#pragma once

#include <string>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/DailyRewardsLobbyButtonTree.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/OpenDailyRewardsTree.h"

// The lobby's daily-rewards button, built into the lobby's feature column.
namespace Client::Runtime::DailyRewardsLobbyButton {

inline constexpr const char* Text = "Rewards";
inline constexpr const char* ClaimText = "Ready";
inline constexpr const char* BadgeObject = "Badge";             // the count badge (its label below it)
inline constexpr const char* BadgeTextObject = "Count";         // the count
inline constexpr const char* TimerIconObject = "TimerIcon";     // the clock beside the countdown
inline constexpr const char* TimerTextObject = "TimerText";     // the countdown "hh:mm:ss"
inline constexpr const char* ClaimObject = "ClaimObject";       // the strip reading "Ready"
inline constexpr const char* ButtonTreeObject = "LobbyButtonTree";
inline constexpr float TextSize = 34; // "Rewards" on one line beside the badge

// The button's face, the claim strip and the clock: told apart on a drawn frame.
inline constexpr Engine::Color ButtonColour{0.20f, 0.55f, 0.78f, 1};
inline constexpr Engine::Color ClaimColour{0.24f, 0.72f, 0.30f, 1};
inline constexpr Engine::Color TimerIconColour{1.0f, 0.80f, 0.25f, 1};

struct Parts {
    Engine::GameObject* button = nullptr;
    Engine::Ref<DailyRewardsLobbyButtonTree> tree;
    Engine::Ref<OpenDailyRewardsTree> opener;
};

// The button `name` at `anchor` of `parent`, `size` large: its text over the top half, the
// count badge at its corner, along the bottom either the claim strip or the clock and the
// countdown. The looks tree starts with the lobby and runs again at every change of the ladder
// record (a run still counting down is stopped first); the opener runs on each press (a press
// while it runs is refused). The lobby hands the opener its coins and lives views.
Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size);

} // namespace Client::Runtime::DailyRewardsLobbyButton
