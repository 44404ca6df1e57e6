#pragma once

#include <memory>

#include "engine/Math/Vector3.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"

namespace Client::Runtime {

// Keeps its object at the target's world position plus Offset: every frame in which the
// target's transform reports a change. The change flag is never cleared here, so once the
// target has moved it follows every frame. Without a target it stays where it is.
class AttachToTarget final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> Target;
    Engine::Vector3 Offset{};

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<AttachToTarget>(*this); }

protected:
    void Update() override {
        const Engine::Transform* target = Target.Get();
        if (target && target->HasChanged()) GetTransform().SetPosition(target->Position() + Offset);
    }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(Target); }
};

} // namespace Client::Runtime
