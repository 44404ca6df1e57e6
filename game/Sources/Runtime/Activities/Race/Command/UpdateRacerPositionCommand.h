#pragma once

#include <memory>

#include "engine/Math/AnimationCurve.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/CancellationToken.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"

namespace Client::Runtime {

class RacerView;

struct UpdateRacerPositionInput {
    float AddPosition = 0.0f; // world units upward (negative: downward)
};

// Moves a lane's car: a speed-based tween of the car's world y from where it stands by
// AddPosition, at the lane's MoveSpeed (units a second), eased by m_curve (linear when it has
// no keys). The task completes when the car arrives; at once for 0. It ends cancelled when
// the car is destroyed before it arrives or the token is cancelled (the tween is killed).
class UpdateRacerPositionCommand final : public Commands::Engine::NoResponseComponentAsyncCommand<UpdateRacerPositionInput> {
public:
    using Input = UpdateRacerPositionInput;

    Engine::Ref<RacerView> m_racerView;
    Engine::AnimationCurve m_curve;

    Engine::Task<> Execute(Input input, Engine::CancellationToken token) override;

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
