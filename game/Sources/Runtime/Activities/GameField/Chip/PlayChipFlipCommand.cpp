#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipFlipCommand.h"

#include "engine/Math/Quaternion.h"

namespace Client::Runtime {

Engine::Task<> PlayChipFlipCommand::Execute(Input input, Engine::CancellationToken /*token*/) {
    // A flip or an appearance still running (a quick drop cancelled the playback that started
    // it) is ended first, so the rest noted below is the model's place, not a point on its way.
    m_flipEffect->Complete();
    if (m_chipView && m_chipView->AppearEffect() && m_chipView->AppearEffect()->IsPlaying()) m_chipView->AppearEffect()->Complete();
    const unsigned play = ++m_plays;
    m_mainRotator->SetRotation(Engine::Quaternion::Euler({0, 0, input.Angle}));
    const float seconds = static_cast<float>(input.FlipAnimationDuration) / 1000.0f * input.FlipAnimationMultiplier;
    m_curveEffect->SetDuration(seconds).SetDelay(input.Delay);
    if (m_rotationEffect) m_rotationEffect->SetDuration(seconds).SetDelay(input.Delay);

    Engine::Transform& model = *m_curveEffect->Target();
    const Engine::Vector3 rest = model.LocalPosition();
    model.SetParent(nullptr, true);
    m_chipParent->SetPosition(input.Target);
    model.SetParent(m_mainRotator.Get(), true);
    m_curveEffect->SetEndPoint(rest);

    if (m_soundEffect) {
        if (auto* tween = dynamic_cast<Effects::Tween::BaseTweenEffect*>(m_soundEffect.Get())) tween->SetDelay(input.Delay);
        m_soundEffect->Play();
    }
    return TurnBackAfter(m_flipEffect->PlayAsync(), Engine::Ref<PlayChipFlipCommand>(this), play);
}

Engine::Task<> PlayChipFlipCommand::TurnBackAfter(Engine::Task<> flip, Engine::Ref<PlayChipFlipCommand> self, unsigned play) {
    co_await flip;
    // At rest the model sits on the rotator's axis, so turning the rotator back moves nothing;
    // left turned, the flat look would draw the chip's rim towards the cell it came from.
    PlayChipFlipCommand* command = self.Get();
    if (!command || command->m_plays != play) co_return; // a newer flip owns the rotator
    if (Engine::Transform* rotator = command->m_mainRotator.Get()) rotator->SetLocalRotation(Engine::Quaternion::Identity());
}

} // namespace Client::Runtime
