#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/WinnersWheel/GetWinnersWheelCurrentConfigurationCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The button's info, with the tier in force and the current level taken at build, p the
// progress capped at the tier's amount:
// 1. LevelStartedAt := the level, once, while it is 0 and the level above 0;
// 2. "{p}/{amount}"; 3. the bar at p / amount (full, warned, for an amount of 0);
// 4. a spin available: the wheel picture turning (unless it turns), pointer and particles
//    shown; else the turn completed and they hidden;
// 5. the progress-effect tree, built when the step starts, its result the tree's.
class ShowWinnersWheelInfoBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextLabel> m_progressText;
    Engine::Ref<Engine::Slider> m_progress;
    Effects::EffectRef m_rotation;
    Engine::Ref<Engine::GameObject> m_pointer;
    Engine::Ref<Engine::GameObject> m_particles;
    Engine::Ref<Engine::GameObject> m_backParticles;
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_winnersWheelLobbyLevelUpBehaviorTree;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<GetWinnersWheelCurrentConfigurationCommand> m_getCurrentConfigurationCommand;

    ShowWinnersWheelInfoBehaviorTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowWinnersWheelInfoBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
