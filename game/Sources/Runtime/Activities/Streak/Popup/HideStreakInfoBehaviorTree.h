/*
 * Declares the tree component that closes the info screen, with one service filled in by `Inject`
 * and one scene reference that must follow the component when it is cloned.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Analytics/SendScreenInteractionAnalyticsEventCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The info screen's close: "Streak_Popup" "CloseInfo", then the info object off.
class HideStreakInfoBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Engine::GameObject> m_infoObject;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<HideStreakInfoBehaviorTree>(*this); }
    // `Clone` copies `m_infoObject` unchanged, so it is redirected here through the map; a new
    // `Engine::Ref` field needs its own line.
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_infoObject);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
