#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "game/Sources/Runtime/System/State/WinnersWheelStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The button's progress effect, with ProgressUpdated u and the tier in force taken at build:
// 1. with u and the progress at most the tier's amount, the effect played and ProgressUpdated
//    cleared (above the amount nothing plays and it stays set);
// 2. fails while ShowLobbyWinnersWheelUpdateState is false;
// 3. the update state cleared.
class WinnersWheelLobbyLevelUpBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Effects::EffectRef m_preparationEffect;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ShowLobbyWinnersWheelUpdateState> m_showLobbyWinnersWheelUpdateState;
    std::shared_ptr<GetWinnersWheelCurrentConfigurationCommand> m_getCurrentConfigurationCommand;

    WinnersWheelLobbyLevelUpBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WinnersWheelLobbyLevelUpBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_preparationEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
