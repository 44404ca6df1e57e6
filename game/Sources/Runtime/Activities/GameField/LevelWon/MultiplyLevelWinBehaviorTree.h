#pragma once

#include <memory>

#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/PlayNextLevelBehaviorTree.h"
#include "game/Sources/Runtime/Activities/GameField/LevelWon/PlayNextLevelPopupView.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"

namespace Client::Runtime {

// The multiply button of the level-won popup. Built at each press (whether a rewarded video
// is cached is read then); never fails. A sequence:
//  1. the connectivity check; a check that throws is logged as "<message> Check internet
//     connection before showing rewarded video" and counts as no connection;
//  2. no connection: ConnectionLostState true, nothing else;
//  3. else: MultiplyButton off and the continue button not interactable; Screen_Interaction
//     "Win_Screen" / "MultiplyReward" {"details": "ad_available" or "no_ad_available"}; the
//     process object on and its effect restarted; ShowRewardedVideoTree with the source
//     "multiply_reward", waited for; the process object off and its effect completed;
//  4. a completed video: the continue button off; WinCoinsText CurrencyReward x
//     CurrencyRewardMultiplier (the label disabled while written), TrophyCountText "+{0}" and
//     PiggyCountText multiplied too; MultiplyLevelWinState true; PlayNextLevelBehaviorTree run
//     and waited for;
//  5. otherwise MultiplyButton on and the continue button interactable again.
// The services left unset are resolved from the scene when it is injected; an unset object,
// effect or service skips its step.
class MultiplyLevelWinBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* RewardedVideoSource = "multiply_reward";

    Engine::Ref<PlayNextLevelBehaviorTree> m_playNextLevelBehaviorTree;
    std::shared_ptr<MultiplyLevelWinState> m_multiplyLevelWinState;
    Engine::Ref<Engine::Selectable> m_continueButton;
    Engine::Ref<PlayNextLevelPopupView> m_popupView;
    Engine::Ref<Engine::GameObject> m_processObject;
    Engine::Ref<Effects::Effect<>> m_processEffect;
    std::shared_ptr<LevelConfiguration> m_levelConfiguration;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnectionCommand;
    std::shared_ptr<ConnectionLostState> m_connectionLostState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<ShowRewardedVideoTree> m_showRewardedVideoTree;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;

    MultiplyLevelWinBehaviorTree() { m_disableCache = true; }
    MultiplyLevelWinBehaviorTree(const MultiplyLevelWinBehaviorTree&) = default;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MultiplyLevelWinBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_playNextLevelBehaviorTree);
        map.Remap(m_continueButton);
        map.Remap(m_popupView);
        map.Remap(m_processObject);
        map.Remap(m_processEffect);
        map.Remap(m_showRewardedVideoTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
