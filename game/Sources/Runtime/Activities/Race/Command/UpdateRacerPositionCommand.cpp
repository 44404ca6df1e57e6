/*
 * Execute turns one tween into an awaitable task: the tween's callbacks settle a completion
 * source, and the coroutine waits on it. Cancelling the token takes the same path, since it kills
 * the tween and the kill callback cancels the source. Clone and RemapReferences together give a
 * copied lane a command that drives its own car.
 */
#include "game/Sources/Runtime/Activities/Race/Command/UpdateRacerPositionCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tasks/MainThreadDispatcher.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Activities/Race/View/RacerView.h"

namespace Client::Runtime {

Engine::Task<> UpdateRacerPositionCommand::Execute(Input input, Engine::CancellationToken token) {
    const RacerView& lane = Engine::Deref(m_racerView, "m_racerView");
    Engine::GameObject& car = Engine::Deref(lane.CarObject(), "CarObject");
    // Checked before the zero test, so a cancelled token ends the task as cancelled even when
    // there is nothing to move.
    if (token.IsCancellationRequested()) co_await Engine::Task<>::FromCanceled();
    if (input.AddPosition == 0.0f) co_return;

    const Engine::Ref<Engine::Transform> transform(car.GetTransform());
    // The goal is fixed here, so y 100 with AddPosition 50 ends at 150; the setter rereads the
    // position and replaces y alone.
    const float end = transform->Position().y + input.AddPosition;
    Engine::TaskCompletionSource<void> arrived;
    Engine::Tween tween = Engine::Tweens::To(
        [transform] { return transform->Position().y; },
        [transform](float y) {
            Engine::Vector3 position = transform->Position();
            position.y = y;
            transform->SetPosition(position);
        },
        end, lane.MoveSpeed());
    tween.SetSpeedBased().SetTarget(Engine::Ref<Engine::Object>(car));
    if (!m_curve.keys().empty()) tween.SetEase(m_curve);
    // The first callback settles the task, so a kill after arrival changes nothing.
    tween.OnComplete([arrived] { arrived.TrySetResult(); });
    // A destroyed car kills the tween without completing it.
    tween.OnKill([arrived] { arrived.TrySetCanceled(); });
    // Killed from the dispatcher's queue: the registration must not end inside its own callback.
    const Engine::CancellationTokenRegistration stop = token.Register([tween] {
        Engine::MainThreadDispatcher::Current().Post([tween]() mutable { tween.Kill(); });
    });
    co_await arrived.Task();
}

std::shared_ptr<Engine::Component> UpdateRacerPositionCommand::Clone() const { return std::make_shared<UpdateRacerPositionCommand>(*this); }

// The copy made by Clone still refers to the source's view until this runs.
void UpdateRacerPositionCommand::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_racerView); }

} // namespace Client::Runtime
