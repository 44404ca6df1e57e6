#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakProgressLabelView.h"
#include "game/Sources/Runtime/Activities/Streak/Popup/ShowStreakInfoBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Reward/ShowStreakRewardBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Strip/ShowProgressLabelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/Title/StreakTitleView.h"

// The popup canvas's pieces, each laid out under `parent` with its trees on `trees`.
namespace Client::Runtime::StreakPopupParts {

inline constexpr const char* InfoCloseText = "Got it";
inline constexpr const char* ClaimText = "Claim";

// The two-line title and its command.
Engine::Ref<StreakTitleView> AddTitle(Engine::Transform& parent, Engine::GameObject& trees, const char* name, float y);

// The progress strip (off until joined): step marks lit over dim, the chest, the text; its tree.
struct Strip {
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<StreakProgressLabelView> view;
    Engine::Ref<ShowProgressLabelBehaviorTree> tree;
};
Strip AddStrip(Engine::Transform& parent, Engine::GameObject& trees);

// The milestone reward overlay (off): the chests of the three kinds with their open effects, the
// rewards' row, the item template, "Claim" on `ClaimStreakRewardBehaviorTree`; its show tree.
struct Reward {
    Engine::Ref<Engine::GameObject> overlay;
    Engine::Ref<ShowStreakRewardBehaviorTree> tree;
};
Reward AddReward(Engine::Transform& parent, Engine::GameObject& trees);

// The event's info screen (off): its title, the player's avatar, how the event goes, and
// "Got it" on `HideStreakInfoBehaviorTree`; its show tree.
struct Info {
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<ShowStreakInfoBehaviorTree> show;
};
Info AddInfo(Engine::Transform& parent, Engine::GameObject& trees);

// The panel shown on later visits once the path is complete (off), with its text (off).
struct CompletedPanel {
    Engine::Ref<Engine::GameObject> panel;
    Engine::Ref<Engine::TextLabel> text;
};
CompletedPanel AddCompletedPanel(Engine::Transform& parent);

} // namespace Client::Runtime::StreakPopupParts
