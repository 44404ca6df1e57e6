#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/HeartRestartButtonBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/HideRestartLevelPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/InitRestartPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelButtonHandlerBehaviorTree.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupView.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/ShowRestartLevelPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerInfiniteLivesTimerBehaviorTree.h"

namespace Client::Runtime {

// The restart-level popup as the game-field scene (Build) and the settings popup hold it: built under a parent, its content
// hidden, the view and the trees set, the confirm button running the level's confirm (and its
// hearts tree at each show), the close button the level's close. The restart tree, the lives
// popup and the game-over tree are set by the scene builder.
struct RestartLevelPopup {
    static constexpr int StreakItems = 10;

    Engine::Ref<RestartLevelPopupView> View;
    Engine::Ref<InitRestartPopupBehaviorTree> Init;
    Engine::Ref<ShowRestartLevelPopupBehaviorTree> Show;
    Engine::Ref<HeartRestartButtonBehaviorTree> Hearts;
    Engine::Ref<ShowPlayerInfiniteLivesTimerBehaviorTree> Countdown; // on the infinity timer, while it is shown
    Engine::Ref<HideRestartLevelPopupBehaviorTree> Close;
    Engine::Ref<RestartLevelButtonHandlerBehaviorTree> Confirm;
    Engine::Ref<Engine::Button> ConfirmButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::GameObject> Trees;

    // The level's popup.
    static RestartLevelPopup Build(Engine::Transform& parent);
    // The popup without its confirm and close trees, its two buttons unwired.
    static RestartLevelPopup BuildView(Engine::Transform& parent);
    // The confirm and close buttons run these trees.
    void Wire(BehaviorTree::Engine::ComponentBehaviorTree<>& confirm, BehaviorTree::Engine::ComponentBehaviorTree<>& close);
};

} // namespace Client::Runtime
