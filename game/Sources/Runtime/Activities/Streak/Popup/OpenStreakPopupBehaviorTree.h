#pragma once

#include <memory>

#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Interfaces/IOpenStreakPopupBehaviorTree.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/effects/Core/IPlayableEffect.h"

namespace Client::Runtime {

// "Screen_Shown" "Journey" "Streak_Popup" {"source": "Lobby"}, "Screen_Interaction" "Lobby"
// "OpenStreak", the tap effect, "StreakPopup" queued on the loader (unless it is open), the
// lobby ambient stopped, `StreakMusic` and `StreakAmbience` played. A missing sender, player or
// effect skips its step; a missing loader fails the load step.
class OpenStreakPopupBehaviorTree final : public IOpenStreakPopupBehaviorTree {
public:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<Effects::IPlayableEffect<>> m_tapEffect;

    BehaviorTree::NodePtr Execute() override;
};

} // namespace Client::Runtime
