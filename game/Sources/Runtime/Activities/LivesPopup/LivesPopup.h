#pragma once

#include <vector>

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
#include "game/Sources/Runtime/Activities/Shared/Lives/ShowPlayerInfiniteLivesTimerBehaviorTree.h"

namespace Client::Runtime {

// The lives popup: built hidden under a parent with its view, the fill and show trees, one
// flying heart per life slot and the infinite-lives countdown on an enable runner; the level's
// (Build) has the refill, free-life, close and home buttons wired to the level's trees, whose
// restart trees, rewarded-video flow and exit tree the scene builder sets; the lobby's scene
// (LivesPopupScene) its own refill and close.
struct LivesPopup {
    static constexpr int Slots = 5;
    static constexpr float FlyHeartMs = 300.0f;

    Engine::Ref<Engine::GameObject> Root;
    Engine::Ref<Engine::GameObject> Window;
    Engine::Ref<Engine::CanvasGroup> WindowGroup;
    Engine::Ref<Engine::GameObject> Trees; // beside Root: hiding the popup does not stop them
    std::vector<Engine::Ref<Effects::Effect<>>> FlyHearts;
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

    // The level's popup.
    static LivesPopup Build(Engine::Transform& parent);
    // What both popups share: the hidden popup with its view, fill, show, refill and countdown
    // trees and the flying hearts, without buttons.
    static LivesPopup BuildView(Engine::Transform& parent);
    // The refill button in the refill block, running `tree`, with the price on its coin.
    void AddRefillButton(BehaviorTree::Engine::ComponentBehaviorTree<>& tree);
    // The free-life tree and its button (hidden until the show tree shows it), which runs
    // `buttonTree` when given, else the free-life tree.
    void AddFreeLife(BehaviorTree::Engine::ComponentBehaviorTree<>* buttonTree = nullptr);
    // The home and close buttons at the window's foot.
    void AddHomeAndClose(BehaviorTree::Engine::ComponentBehaviorTree<>& home, BehaviorTree::Engine::ComponentBehaviorTree<>& close);
};

} // namespace Client::Runtime
