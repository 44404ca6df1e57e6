#pragma once

#include <memory>
#include <vector>

#include "packages/effects/Core/EffectEntries.h"
#include "packages/effects/Tween/TransformationTweenEffect.h"

namespace Client::Runtime {

// Moves the target in local space from where it is to the end point along a Catmull-Rom
// path through the control point, at constant speed (the path sampled by arc length, ten
// steps a segment) with linear easing. The control point keeps its x and y; its z is the
// end's or the start's, whichever lies further along -z, plus m_controlPointOffset.
class MoveChipByCurveEffect final : public Effects::Tween::TransformationTweenEffect {
public:
    Engine::Vector3 m_controlPoint{0, 0, 0};
    float m_controlPointOffset = -1.7f;

    void SetEndPoint(Engine::Vector3 position) { m_endPoint = position; }
    Engine::Vector3 EndPoint() const noexcept { return m_endPoint; }
    // The waypoints of the last Create: start, control point, end.
    const std::vector<Engine::Vector3>& Points() const noexcept { return m_points; }

    // The point a fraction `t` (0..1) of the path's length along the Catmull-Rom path
    // through `points` (resolution: samples a segment for the length table).
    static Engine::Vector3 Sample(const std::vector<Engine::Vector3>& points, float t, int resolution = 10);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MoveChipByCurveEffect>(*this); }

protected:
    std::optional<Engine::Tween> Create() override;
    Engine::Vector3 CurrentValue(const Engine::Transform& target) const override { return target.Position(); }

private:
    Engine::Vector3 m_endPoint{0, 0, 0};
    std::vector<Engine::Vector3> m_points;
};

} // namespace Client::Runtime
