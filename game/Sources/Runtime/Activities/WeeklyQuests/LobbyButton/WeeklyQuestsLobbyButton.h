#pragma once

#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/OpenWeeklyQuestsPopupBehaviorTree.h"

// The lobby's weekly quests button, built into the lobby's feature column.
namespace Client::Runtime::WeeklyQuestsLobbyButton {

inline constexpr const char* Text = "Quests";
inline constexpr int ChestIcons = 3;

struct Parts {
    Engine::GameObject* button = nullptr;
    Engine::Ref<OpenWeeklyQuestsPopupBehaviorTree> opener;
};

// The button `name` at `anchor` of `parent`, `size` large: its text, the badge at its corner
// (a count over one icon per chest or the star; off until the badge tree shows it) and the
// timer under the text. On it: the opener on its press, the badge tree run at the lobby's
// start and at every change of the week (a run still waiting is started again), the timer tree
// started once.
Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size);

} // namespace Client::Runtime::WeeklyQuestsLobbyButton
