#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/HideStreakBrokenWarningPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/ShowStreakBrokenWarningPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupPlayOnBehaviorTree.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupReviveBehaviorTree.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupView.h"

namespace Client::Runtime {

// The streak-broken warning as the game-field scene holds it: on its own canvas (hit-tested)
// under `parent`, its content hidden; the view and the four trees set, the play-on, revive and
// close buttons wired (each runs its tree on an instruction of the tree's object). The
// rewarded-video flow, the play-on offers and the restart popup's show tree are set by the
// scene builder; the services are resolved from the scene.
struct StreakBrokenWarningPopup {
    static constexpr int SortingOrder = 31; // over the game-over and restart popups (30)
    static constexpr int StreakItems = 10;
    static constexpr float ProcessMs = 300.0f;
    static constexpr float AppearanceMs = 200.0f;
    static constexpr const char* PlayOnText = "Play on";
    static constexpr const char* ReviveText = "Revive";
    static constexpr const char* CloseText = "Close";

    Engine::Ref<StreakBrokenWarningPopupView> View;
    Engine::Ref<ShowStreakBrokenWarningPopupBehaviorTree> Show;
    Engine::Ref<StreakBrokenWarningPopupPlayOnBehaviorTree> PlayOn;
    Engine::Ref<StreakBrokenWarningPopupReviveBehaviorTree> Revive;
    Engine::Ref<HideStreakBrokenWarningPopupBehaviorTree> Hide;
    Engine::Ref<Engine::Button> PlayOnButton;
    Engine::Ref<Engine::Button> ReviveButton;
    Engine::Ref<Engine::Button> CloseButton;

    static StreakBrokenWarningPopup Build(Engine::Transform& parent);
};

} // namespace Client::Runtime
