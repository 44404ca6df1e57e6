#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;
class RaceConfigurationProvider;
class RaceScreenView;

// The race screen's countdown, built from the values of the moment it is built (the scene
// turns its cache off, so every run builds it):
// - no configuration offering a stage, no stage, or the stage's time over: the ended display
//   (timer Hide, EndedTimer on) and Success;
// - else timer Show and Start towards the end: the stage's end, or the event's when the
//   stage's StageDuration is longer than the event's time left; Show again on every tick
//   until StageFinished, then the ended display.
class RaceEventTimerBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RaceScreenView> m_raceScreenView;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<RaceConfigurationProvider> m_raceConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
