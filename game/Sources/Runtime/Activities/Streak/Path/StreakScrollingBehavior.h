#pragma once

#include <memory>

#include "engine/Math/Vector3.h"
#include "engine/Render/Camera.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"

namespace Client::Runtime {

// Drags the streak path: the clamps are taken once, at the first start, from the children of
// m_streakPoints (6.8 above the lowest, the highest; a path less high than that has the single
// height of the lower clamp). On touch 0's began phase the pointer and the container are noted;
// on every moved frame the container glides 0.5 s (quadratic ease-out) to the noted height
// minus the pointer's world move, clamped. Without a camera a drag does nothing.
class StreakScrollingBehavior final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_cameraContainer;
    Engine::Ref<Engine::Camera> m_cameraMain;
    Engine::Ref<Engine::Transform> m_streakPoints;

    float MinYClamp() const noexcept { return m_minYClamp; }
    float MaxYClamp() const noexcept { return m_maxYClamp; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakScrollingBehavior>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_cameraContainer);
        map.Remap(m_cameraMain);
        map.Remap(m_streakPoints);
    }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 m_hitPosition;
    Engine::Vector3 m_currentPosition;
    Engine::Vector3 m_cameraPosition;
    float m_cameraPositionZ = 0.0f;
    float m_minYClamp = 0.0f;
    float m_maxYClamp = 0.0f;
};

} // namespace Client::Runtime
