#pragma once

#include <memory>
#include <optional>

#include "game/Sources/Runtime/_FuturePackages/Effects/RectTransformTweenEffect.h"

namespace Effects::Tween {

// Moves the anchored position from (From.x, From.y), set at the play, to (To.x, To.y), no
// snapping.
class RectTransformMoveToAnchorPositionEffect final : public RectTransformTweenEffect {
public:
    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<RectTransformMoveToAnchorPositionEffect>(*this);
    }

protected:
    std::optional<::Engine::Tween> Create() override;
};

} // namespace Effects::Tween
