#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/Activities/LivesPopup/HideLivesPopupGameFieldBehaviorTree.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPanelGoToHomeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/LivesPopup/LivesPopupView.h"
#include "game/Sources/Runtime/Activities/LivesPopup/RestoreFreeLifeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/LivesPopup/RestoreLivesBehaviorTree.h"
#include "game/Sources/Runtime/Activities/LivesPopup/ShowLivesPopupBehaviorTree.h"
#include "game/Sources/Runtime/Activities/LivesPopup/ShowPlayerInfiniteLivesTimerBehaviorTree.h"

namespace Client::Runtime {

// The level's lives popup: built hidden under a parent with its view, the fill and show trees,
// the refill, free-life, close and home buttons wired to the level's trees, one flying heart
// per life slot and the infinite-lives countdown on an enable runner. The restart trees, the
// rewarded-video flow and the exit tree are set by the scene builder.
struct LivesPopup {
    static constexpr int Slots = 5;
    static constexpr float FlyHeartMs = 300.0f;

    Engine::Ref<Engine::GameObject> Root;
    Engine::Ref<Engine::CanvasGroup> Group;
    Engine::Ref<LivesPopupView> View;
    Engine::Ref<LivesPopupBehaviorTree> Fill;
    Engine::Ref<ShowLivesPopupBehaviorTree> Show;
    Engine::Ref<RestoreLivesBehaviorTree> Refill;
    Engine::Ref<RestoreFreeLifeBehaviorTree> FreeLife;
    Engine::Ref<HideLivesPopupGameFieldBehaviorTree> Close;
    Engine::Ref<LivesPanelGoToHomeBehaviorTree> Home;
    Engine::Ref<ShowPlayerInfiniteLivesTimerBehaviorTree> Timer;
    Engine::Ref<Engine::Button> RefillButton;
    Engine::Ref<Engine::Button> FreeLifeButton;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Button> HomeButton;

    static LivesPopup Build(Engine::Transform& parent);
};

} // namespace Client::Runtime
