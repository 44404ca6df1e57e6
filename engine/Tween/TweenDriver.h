#pragma once

namespace Engine {

// What a tween moves. The manager calls Begin once, when the delay has passed (it takes the
// start value), then Apply with the position between start (0) and end (1): eases that
// overshoot go beyond, and incremental loops add one per finished loop. Distance (after Begin)
// is the length a speed-based tween covers. An exception ends the tween (logged, killed).
class ITweenDriver {
public:
    virtual ~ITweenDriver() = default;
    virtual void Begin() = 0;
    virtual void Apply(float position) = 0;
    virtual float Distance() const = 0;
};

} // namespace Engine
