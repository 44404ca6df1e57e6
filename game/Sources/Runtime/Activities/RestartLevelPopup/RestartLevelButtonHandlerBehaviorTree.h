#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/RestartLevelPopup/RestartLevelPopupView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The level's confirm of the restart popup. A sequence:
//  1. the lives copied;
//  2. Screen_Interaction "Confirm_Retry" / "Retry";
//  3. with lives above 0 or infinite lives the level's restart tree; else the content hidden,
//     Screen_Shown "Restore_Lives" {"source": "Lose_Screen"} and the lives popup's show tree.
// Services left unset are resolved from the scene.
class RestartLevelButtonHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RestartLevelPopupView> m_popupView;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_restartLevelBehaviorTree;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showLivesPopupBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GameModeState> m_gameModeState;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RestartLevelButtonHandlerBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_popupView);
        map.Remap(m_restartLevelBehaviorTree);
        map.Remap(m_showLivesPopupBehaviorTree);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
