#pragma once

#include <memory>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakButtonTimerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonProgressBehaviorTree.h"

// The lobby's streak button, built into the lobby's feature column.
namespace Client::Runtime::StreakLobbyButton {

inline constexpr const char* Text = "Streak";
inline constexpr const char* EndedText = "Ended";
inline constexpr const char* JoinText = "Join!";
inline constexpr int Balloons = 3;

struct Parts {
    Engine::GameObject* button = nullptr; // stays active; its content shows and hides
    Engine::Ref<StreakLobbyButtonBehaviorTree> tree;
    Engine::Ref<StreakLobbyButtonProgressBehaviorTree> progress;
    Engine::Ref<StreakLobbyButtonNotificationBehaviorTree> notification;
    Engine::Ref<StreakButtonTimerBehaviorTree> timer;
    // The progress tree as the lobby's entry runs it (nothing once the button is gone).
    std::shared_ptr<IStreakLobbyButtonProgressBehaviorTree> entryProgress;
};

// The button `name` at `anchor` of `parent`, `size` large: under its content the title, the
// three icons, the bar with the win counter over it, the level-up text, the badge at its
// corner and the ended, join and timer panels under the title. The button, badge and timer
// trees start with the scene; the button and progress trees are built anew at each run and
// run again at every StreakProgressChanged (a run still going is stopped). A press opens the
// streak popup.
Parts Build(const std::string& name, Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 size);

} // namespace Client::Runtime::StreakLobbyButton
