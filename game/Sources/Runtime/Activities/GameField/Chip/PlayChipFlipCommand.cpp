#include "game/Sources/Runtime/Activities/GameField/Chip/PlayChipFlipCommand.h"

#include "engine/Math/Quaternion.h"

namespace Client::Runtime {

Engine::Task<> PlayChipFlipCommand::Execute(Input input, Engine::CancellationToken /*token*/) {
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

    m_flipEffect->Complete();
    if (m_soundEffect) {
        if (auto* tween = dynamic_cast<Effects::Tween::BaseTweenEffect*>(m_soundEffect.Get())) tween->SetDelay(input.Delay);
        m_soundEffect->Play();
    }
    return m_flipEffect->PlayAsync();
}

} // namespace Client::Runtime
