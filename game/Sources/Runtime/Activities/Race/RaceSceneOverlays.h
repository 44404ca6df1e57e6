#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceStartRewardTree.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRewardTooltipBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/ShowChestRewardBehaviorTree.h"

// The race scene's screens over its track, drawn with the look (canvas units of the reference
// frame); each inactive until its tree shows it.
namespace Client::Runtime::RaceSceneOverlays {

inline constexpr int Cards = 5;

// The info screen's body and its close button (under `info`, the titled overlay).
Engine::Button& InfoContents(Engine::GameObject& info);

struct JoinScreen {
    Engine::GameObject* screen = nullptr; // its dim, the object shown and hidden
    JoinScreenView* view = nullptr;
    Engine::Button* play = nullptr;
    Engine::Button* close = nullptr;
    std::vector<Engine::Ref<Engine::Button>> chests; // one per card
    std::vector<Engine::Ref<Engine::Transform>> chestMarkers; // where each card's tooltip shows
};
// The join screen: the title, the event's countdown, five stage cards (number, levels, stage
// countdown, coins, chest, dimmed chest, lock, complete mark, the card's opacity), the repeat
// tag with its amount, "Start" and "X".
JoinScreen Join(Engine::Transform& root);

struct StartReward {
    Engine::GameObject* overlay = nullptr;
    ShowRaceStartRewardTree* tree = nullptr;
};
// The start-reward overlay: its title, logo, the rewards' row, the inactive item template and
// its button; the tree on the overlay's host.
StartReward StartRewardOverlay(Engine::Transform& root, std::shared_ptr<RewardsIcons> icons);

struct StageReward {
    ShowChestRewardBehaviorTree* chest = nullptr;
    Engine::Button* collect = nullptr;
};
// The stage reward overlay: the shared chest overlay (three chests) taking the presses below
// it, with its collect button.
StageReward StageRewardOverlay(Engine::GameObject& root, std::shared_ptr<RewardsIcons> icons);

// The reward tooltip (inactive): its panel, the rewards' row and the inactive item template;
// the tree on its host, placed at `markers`.
ShowRewardTooltipBehaviorTree& Tooltip(Engine::Transform& root, std::shared_ptr<RewardsIcons> icons,
                                       std::vector<Engine::Ref<Engine::Transform>> markers);

} // namespace Client::Runtime::RaceSceneOverlays
