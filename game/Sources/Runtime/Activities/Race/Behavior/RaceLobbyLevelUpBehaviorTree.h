#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Interfaces/IRaceLobbyLevelUpBehaviorTree.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class ShowLobbyRaceUpdateState;

// The race button's level-up after a race step, run by the lobby's entry. A Sequence:
// ShowLobbyRaceUpdateState true (else Failure at once, nothing played), the state cleared,
// the preparation effect played and waited for until it stops playing, the flag-fly effect
// played (not awaited). A missing effect is skipped; a missing state reads false.
class RaceLobbyLevelUpBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<>, public IRaceLobbyLevelUpBehaviorTree {
public:
    std::shared_ptr<ShowLobbyRaceUpdateState> m_showLobbyRaceUpdateState;
    Engine::Ref<Effects::Effect<>> m_preparationEffect;
    Engine::Ref<Effects::Effect<>> m_flagFlyEffect;

    RaceLobbyLevelUpBehaviorTree() = default;
    RaceLobbyLevelUpBehaviorTree(const RaceLobbyLevelUpBehaviorTree&) = default;
    BehaviorTree::NodePtr Execute() override { return ComponentBehaviorTree::Execute(); }
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceLobbyLevelUpBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_preparationEffect);
        map.Remap(m_flagFlyEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
