#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/States/LobbyStates.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// While enabled, runs its tree at every change of the selected lobby tab. The state is
// injected unless set.
class LobbyNavigationChangedRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyNavigationChangedRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { m_changed.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
