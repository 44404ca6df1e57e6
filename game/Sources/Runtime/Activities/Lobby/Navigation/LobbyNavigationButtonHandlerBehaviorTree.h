#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LobbyNavigationButtonView;
class SelectedLobbyNavigationState;

// A tab button's press, a sequence. Pressing the selected tab does nothing. Another tab sends
// "Screen_Interaction" (the screen of the tab left, the element of the tab pressed, the game
// type of the current mode), then "Screen_Shown" (Journey, the pressed tab's element as the
// screen, {"source": the left tab's screen}), and selects the pressed tab. The tab is
// recorded also while the navigation is blocked; the transition decides the rest. Services
// left unset are injected.
class LobbyNavigationButtonHandlerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LobbyNavigationButtonView> m_view;
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LobbyNavigationButtonHandlerBehaviorTree>(*this);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_view); }
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
