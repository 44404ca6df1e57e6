#pragma once

#include <cstdint>

namespace Engine {

// Named eases: progress over normalised time. Every ease maps 0 to 0 and 1 to 1; back and
// elastic eases overshoot in between.
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The progress of `ease` at time t (clamped to 0..1).
float EaseValue(Ease ease, float t) noexcept;

} // namespace Engine
