#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceFromNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationView.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowRaceStartRewardTree.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"

namespace Client::Runtime {

// The join-race banner of the game field, built by code under the scene's root:
// - "JoinRaceNotificationCanvas" (order 110: over the level's interface and over the
//   level-won popup, where the win screen shows it) holding the banner "JoinRaceNotification"
//   (inactive) at the top, below the target panel and clear of the settings button and the
//   coins counter: "Join the race!", the stage label "Stage {0}" and the "Join" button;
//   its show effect turns it on and fades it in (0.25 s), its hide effect fades it out and
//   turns it off; the button's press effect is a 150 ms wait;
// - "JoinRaceStartRewardCanvas" (order 120, over everything) with the race's start-reward
//   overlay, its tree built at each run;
// - "JoinRaceNotificationTrees": the banner's tree with the instruction the level start runs
//   it on, a second instruction ("WinScreenNotice") for the level-won popup's notice, and the
//   join tree with the button's runner (outside the banner, which its hide turns off).
struct JoinRaceNotificationParts {
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float JoinPressMs = 150.0f;
    static constexpr int CanvasOrder = 110;
    static constexpr int StartRewardOrder = 120;

    Engine::Ref<Engine::GameObject> Canvas;
    Engine::Ref<JoinRaceNotificationView> View;
    Engine::Ref<Engine::Button> JoinButton;
    Engine::Ref<JoinRaceNotificationBehaviorTree> Tree;
    Engine::Ref<BehaviorTree::Engine::BehaviorTreeYieldInstruction> NoticeInstruction;
    Engine::Ref<JoinRaceFromNotificationBehaviorTree> Join;
    Engine::Ref<ShowRaceStartRewardTree> StartReward;
    Engine::Ref<Engine::GameObject> StartRewardOverlay;

    static JoinRaceNotificationParts Build(Engine::Transform& root);
};

} // namespace Client::Runtime
