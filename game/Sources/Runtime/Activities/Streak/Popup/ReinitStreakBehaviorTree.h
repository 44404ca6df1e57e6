#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Streak/Path/StreakPointsState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The popup opened again for a new event: every point of the path off, the path's list
// emptied, then the opening (`InitStreakBehaviorTree`, built anew) run to its end.
class ReinitStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_initStreakBehaviorTree;
    Engine::Ref<StreakPointsState> m_streakPoints;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ReinitStreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_initStreakBehaviorTree);
        map.Remap(m_streakPoints);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
