#pragma once

#include <memory>

#include "engine/Media/Collider.h"
#include "engine/Render/Camera.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Runtime {

// Runs its tree on a frame where the first touch began over its collider: the ray from the
// camera (unset: the main camera) through the touch hits the collider (enabled, on an active
// object). Polls every frame while enabled; only touch 0 is looked at.
class ColliderTapRunner final : public BehaviorTree::Engine::PlainTreeRunner {
public:
    Engine::Ref<Engine::Collider> m_collider;
    Engine::Ref<Engine::Camera> m_camera;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ColliderTapRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        PlainTreeRunner::RemapReferences(map);
        map.Remap(m_collider);
        map.Remap(m_camera);
    }

protected:
    void Update() override;
};

} // namespace Client::Runtime
