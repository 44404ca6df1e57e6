/*
 * Declares the component that closes the race info screen, holding a scene reference to the race
 * view and an analytics command it gets by injection.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {


// The info screen's close button, a Sequence: "Screen_Interaction" "Race" "CloseInfo"; the
// info screen off.
class HideRaceInfoBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<RaceScreenView> m_raceScreenView;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideRaceInfoBehaviorTree>(*this); }
    // Clone copies the members as they are, so the copy's view still names the source's object
    // until the map is applied here.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_raceScreenView); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
