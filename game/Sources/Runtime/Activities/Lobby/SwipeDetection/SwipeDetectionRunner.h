#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "packages/behaviortree-engine/Core/Runners/EventSubscription.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// While enabled, runs its tree (SwipeDetectionBehaviorTree) at every SwipeDetectionState
// change. The state is injected unless set.
class SwipeDetectionRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SwipeDetectionRunner>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    void OnEnable() override;
    void OnDisable() override { m_changed.Unsubscribe(); }

private:
    BehaviorTree::Engine::Detail::EventSubscription m_changed;
};

} // namespace Client::Runtime
