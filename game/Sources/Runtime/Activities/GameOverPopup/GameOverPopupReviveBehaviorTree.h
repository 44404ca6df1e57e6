#pragma once

#include <memory>

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupView.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelQuitHandler.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The game-over popup's revive button. Built at each press (whether a rewarded video is cached
// is read then). A sequence:
//  1. Screen_Interaction "Lose_Screen" / "Revive" {"details": "ad_available" or "no_ad_available"};
//  2. the connectivity check; one that throws is logged as "<message> Check internet connection
//     before revive" and counts as no connection;
//  3. connected: the revive button (and the popup's group) not interactable, the process object
//     on and its effect restarted, the rewarded-video flow with the source "revive", the process
//     object off and its effect completed, the group interactable again, the quit handler on again; a finished video: ReviveUsedState true
//     and the content hidden, else the revive button interactable again;
//     not connected: ConnectionLostState true, the popup stays.
// Services left unset are resolved from the scene; an unset one skips its step.
class GameOverPopupReviveBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* RewardedVideoSource = "revive";

    Engine::Ref<GameOverPopupView> m_popupView;
    Engine::Ref<Engine::Selectable> m_reviveButton;
    // Not interactable while the video flow runs, so nothing under its "AdLoading" popup or the
    // ad answers.
    Engine::Ref<Engine::CanvasGroup> m_popupCanvasGroup;
    Engine::Ref<Engine::GameObject> m_processObject;
    Engine::Ref<Effects::Effect<>> m_processEffect;
    Engine::Ref<ShowRewardedVideoTree> m_showRewardedVideoTree;
    Engine::Ref<LevelQuitHandler> m_gameSceneApplicationQuitHandler;
    std::shared_ptr<ReviveUsedState> m_reviveUsedState;
    std::shared_ptr<ConnectionLostState> m_connectionLostState;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnectionCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    GameOverPopupReviveBehaviorTree() { m_disableCache = true; }
    GameOverPopupReviveBehaviorTree(const GameOverPopupReviveBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameOverPopupReviveBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_reviveButton);
        map.Remap(m_popupCanvasGroup);
        map.Remap(m_processObject);
        map.Remap(m_processEffect);
        map.Remap(m_showRewardedVideoTree);
        map.Remap(m_gameSceneApplicationQuitHandler);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
