#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDetection.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// One action: the detector's object active exactly when SwipeDetectionState is true (read at
// each run). The state is injected unless set.
class SwipeDetectionBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<SwipeDetection> m_swipeDetection;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SwipeDetectionBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_swipeDetection);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
