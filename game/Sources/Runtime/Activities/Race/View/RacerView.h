/*
 * Bundles what one lane needs to present a racer: the widgets to fill, the car with its move
 * command, and the behaviour tree that does the filling. The racer's data is not stored here; it
 * reaches the fill tree as the tree's target, so the view stays tied to a lane rather than to a
 * racer. Cloning a lane must remap its command, tree and road as well as its widgets, or the copy
 * would drive the source lane.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Race/Command/UpdateRacerPositionCommand.h"
#include "game/Sources/Runtime/Activities/Race/View/RoadView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// One lane of the race track: the racer's avatar, name and level counter, the car and its
// speed (world units a second), the car's move command, the lane's fill tree and its road.
class RacerView final : public Engine::Behaviour {
public:
    using FillTree = BehaviorTree::Engine::ComponentBehaviorTree<std::shared_ptr<RacerData>>;

    Engine::Ref<Engine::Image> m_avatar;
    Engine::Ref<Engine::TextLabel> m_name;
    Engine::Ref<Engine::TextLabel> m_passedLevelsCounter;
    Engine::Ref<Engine::GameObject> m_carObject;
    // A plain value, so Clone carries it over and RemapReferences has nothing to do for it. At the
    // default of 1, a car covers a gap of 5 world units in 5 seconds.
    float m_moveSpeed = 1.0f;
    // Needs the full namespace because the accessor UpdateRacerPositionCommand() hides the class
    // of the same name; m_roadView is qualified for the same reason.
    Engine::Ref<::Client::Runtime::UpdateRacerPositionCommand> m_updateRacerPositionCommand;
    // Takes a shared pointer to RacerData as its target, so whoever runs the tree supplies the
    // racer to show.
    Engine::Ref<FillTree> m_updateRacerViewBehaviorTree;
    Engine::Ref<::Client::Runtime::RoadView> m_roadView;

    const Engine::Ref<Engine::Image>& Avatar() const noexcept { return m_avatar; }
    // The Name property; Name() is the engine object's own name.
    const Engine::Ref<Engine::TextLabel>& NameText() const noexcept { return m_name; }
    const Engine::Ref<Engine::TextLabel>& PassedLevelsCounter() const noexcept { return m_passedLevelsCounter; }
    const Engine::Ref<Engine::GameObject>& CarObject() const noexcept { return m_carObject; }
    float MoveSpeed() const noexcept { return m_moveSpeed; }
    const Engine::Ref<::Client::Runtime::UpdateRacerPositionCommand>& UpdateRacerPositionCommand() const noexcept {
        return m_updateRacerPositionCommand;
    }
    const Engine::Ref<FillTree>& UpdateRacerViewBehaviorTree() const noexcept { return m_updateRacerViewBehaviorTree; }
    const Engine::Ref<::Client::Runtime::RoadView>& RoadView() const noexcept { return m_roadView; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RacerView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_avatar);
        map.Remap(m_name);
        map.Remap(m_passedLevelsCounter);
        map.Remap(m_carObject);
        map.Remap(m_updateRacerPositionCommand);
        map.Remap(m_updateRacerViewBehaviorTree);
        map.Remap(m_roadView);
    }
};

} // namespace Client::Runtime
