#pragma once

#include <memory>

#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGameCompleteAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/Interfaces/LevelQuitHandler.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

namespace Client::Runtime {

// Shows the game-over popup after a loss. A sequence:
//  1. the lose number (GameOverPrices::LoseNumber, read now);
//  2. the level's quit handler switched off;
//  3. Screen_Shown "Game_Over" {"source": "Game_Screen"}; when the moves differ from
//     m_previousMovesNum: Game_End Fail, GameComplete (win false), m_previousMovesNum := moves;
//  4. the GameLose sound;
//  5. lives "{0}/{1}" (lives / MaxLivesAmount);
//  6. each target's label: target minus collected;
//  7. each target's view shown when the level has the target (decided at build);
//  8. the eggs and brown eggs views shown with what is missing, or hidden;
//  9. the revive button interactable;
// 10. the play-on price into m_playOnPriceText;
// 11. the revive button shown only up to the first loss;
// 12. m_content shown;
// 13. the offers tree started on its own instruction (when set); AdBreakSceneLoadingBlocked true.
// Analytics that throw are logged and go no further. Services left unset are resolved from the
// scene when it is injected; an unset one skips its step.
class ShowGameOverPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<GameOverPopupView> m_popupView;
    Engine::Ref<Engine::Selectable> m_reviveButtonSelectable;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showPlayOnOfferBehaviorTree;
    // The move count when the loss was last reported; -1 until the component wakes.
    std::shared_ptr<BehaviorTree::StateProperty<int>> m_previousMovesNum = std::make_shared<BehaviorTree::StateProperty<int>>(-1);

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<DailyChallengeDateState> m_dailyChallengeDateState;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;
    std::shared_ptr<LevelMovesState> m_levelMovesState;
    Engine::Ref<LevelQuitHandler> m_gameSceneApplicationQuitHandler;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<ILevelEndAnalytics> m_levelEndAnalytics;
    std::shared_ptr<Analytics::SendGameCompleteAnalyticsCommand> m_sendGameCompleteAnalyticsCommand;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<AdBreakSceneLoadingBlocked> m_adBreakSceneLoadingBlocked;
    std::shared_ptr<LevelScoreState> m_levelScoreState;
    std::shared_ptr<NumOfRemovedWoodenPlanksState> m_woodState;
    std::shared_ptr<CollectCoinsState> m_coinsState;
    std::shared_ptr<CollectGemsState> m_gemsState;
    std::shared_ptr<CollectHeartGemsState> m_heartGemsState;
    std::shared_ptr<CollectStarGemsState> m_starGemsState;
    std::shared_ptr<CollectSleepingTileState> m_sleepingTileState;
    std::shared_ptr<CollectEggsState> m_eggsState;
    std::shared_ptr<CollectEggsBrownState> m_eggsBrownState;

    ShowGameOverPopupBehaviorTree() = default;
    ShowGameOverPopupBehaviorTree(const ShowGameOverPopupBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowGameOverPopupBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_reviveButtonSelectable);
        map.Remap(m_showPlayOnOfferBehaviorTree);
        map.Remap(m_gameSceneApplicationQuitHandler);
        map.Remap(m_playOneShotEffect);
    }

    void Awake() override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
