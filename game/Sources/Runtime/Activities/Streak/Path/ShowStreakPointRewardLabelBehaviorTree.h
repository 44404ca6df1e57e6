#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointView.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// A milestone's reward tooltip: the progress and the point's target are read at build; while
// the milestone is ahead the tooltip and its container show, and the tooltip hides again
// m_timeToHide ms later (the container stays). On a reached milestone it fails at once and
// shows nothing.
class ShowStreakPointRewardLabelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<StreakPointView> m_streakPointView;
    Engine::Ref<Engine::GameObject> m_tooltip;
    Engine::Ref<Engine::GameObject> m_container;
    float m_timeToHide = 2000.0f;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowStreakPointRewardLabelBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_streakPointView);
        map.Remap(m_tooltip);
        map.Remap(m_container);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
