#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The lobby interface per tab: on Leaderboard the hide effect played (not awaited) and the
// interface's group (when set) no longer hit-tested, so that the faded controls take no
// press under the league screen; on any other tab the group hit-tested again and the show
// effect played to its end. The tab state is injected unless set.
class OnLobbyNavigationSwitchBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;
    Engine::Ref<Effects::Effect<>> m_hideUi;
    Engine::Ref<Effects::Effect<>> m_showUi;
    Engine::Ref<Engine::CanvasGroup> m_interfaceGroup;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<OnLobbyNavigationSwitchBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_hideUi);
        map.Remap(m_showUi);
        map.Remap(m_interfaceGroup);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
