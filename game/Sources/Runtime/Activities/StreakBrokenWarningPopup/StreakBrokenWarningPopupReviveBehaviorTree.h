#pragma once

#include <memory>

#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/StreakBrokenWarningPopup/StreakBrokenWarningPopupView.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Connection/ConnectionLostState.h"
#include "game/Sources/Runtime/System/Connection/ICheckInternetConnectionCommand.h"
#include "game/Sources/Runtime/System/State/LevelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The warning's revive button: ReviveWithVideo (Shared/LevelEnd) on "Streak_Warning", a check
// that throws logged as "<message> Check internet connection before streak revive"; a
// finished video sets ReviveUsedState and switches the content off. Built at each press.
// Services left unset are resolved from the scene; an unset one skips its step.
class StreakBrokenWarningPopupReviveBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* CheckFailed = "Check internet connection before streak revive";

    Engine::Ref<StreakBrokenWarningPopupView> m_streakBrokenWarningPopupView;
    Engine::Ref<Engine::Selectable> m_reviveButton;
    Engine::Ref<Engine::GameObject> m_processObject;
    Engine::Ref<Effects::Effect<>> m_processEffect;
    Engine::Ref<ShowRewardedVideoTree> m_showRewardedVideoTree;
    std::shared_ptr<ReviveUsedState> m_reviveUsedState;
    std::shared_ptr<ConnectionLostState> m_connectionLostState;
    std::shared_ptr<ICheckInternetConnectionCommand> m_checkInternetConnectionCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    StreakBrokenWarningPopupReviveBehaviorTree() { m_disableCache = true; }
    StreakBrokenWarningPopupReviveBehaviorTree(const StreakBrokenWarningPopupReviveBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakBrokenWarningPopupReviveBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_streakBrokenWarningPopupView);
        map.Remap(m_reviveButton);
        map.Remap(m_processObject);
        map.Remap(m_processEffect);
        map.Remap(m_showRewardedVideoTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
