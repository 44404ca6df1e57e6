#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/GameOverPopup/GameOverPopupView.h"
#include "game/Sources/Runtime/Activities/Shared/LevelEnd/ExitToLobbyBehaviorTree.h"
#include "game/Sources/Runtime/Configuration/Features/StreaksConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Interfaces/GameOverCloseServices.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The game-over popup's close button. At build it works out the streak progress a loss would
// cost (StreakProgressSinceMilestone). A sequence:
//  1. Screen_Interaction "Lose_Screen" / "Close";
//  2. journey: the restart-level popup when the current level is below StreakUnlockLevel, the
//     streak has no id, no progress since its last milestone, has reached its last milestone or
//     has ended; else the streak-broken warning; then the content hidden;
//     daily challenge: ExitToLobbySourceState GameOverDailyChallengeLevel, the content hidden,
//     ExitToLobbyBehaviorTree started on its own instruction.
// Services left unset are resolved from the scene; an unset one skips its step.
class GameOverPopupCloseBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    struct StreakAnalysis {
        int progressSinceMilestone = 0;
        bool configured = false; // a streak configuration was found
        int lastMilestone = 0;
    };

    Engine::Ref<GameOverPopupView> m_popupView;
    Engine::Ref<ExitToLobbyBehaviorTree> m_exitToLobbyBehaviorTree;
    std::shared_ptr<IRestartLevelPopup> m_restartLevelPopup;
    std::shared_ptr<IStreakBrokenWarningPopup> m_streakBrokenWarningPopup;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<const GameConfiguration> m_gameConfiguration;
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<ExitToLobbySourceState> m_exitToLobbySourceState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    GameOverPopupCloseBehaviorTree() = default;
    GameOverPopupCloseBehaviorTree(const GameOverPopupCloseBehaviorTree&) = default;
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameOverPopupCloseBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_exitToLobbyBehaviorTree);
    }

    // The milestones are the keys of the configuration's WinStreak, in its order; the next one is
    // the first above the progress (the last one once the progress reaches it), the previous one
    // the key before it (0 before the first).
    static StreakAnalysis AnalyseStreak(const Streak* streak, const StreakConfiguration* configuration);

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
