/*
 * Fans out the chips of a stack with one tween per chip and waits for all of them. PlayAsync
 * counts the tweens down and the last one to end resolves a shared signal; m_signal marks which
 * playback is the current one.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/MoveChipsStackEffect.h"

#include <cmath>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Activities/GameField/Chip/ChipView.h"

namespace Client::Runtime {

// Leaves out m_signal and m_lastDuration, so a copy made during a spread does not count as
// playing.
MoveChipsStackEffect::MoveChipsStackEffect(const MoveChipsStackEffect& other)
    : Effects::Effect<>(other), m_chipsParent(other.m_chipsParent), m_moveOffset(other.m_moveOffset),
      m_moveSpeed(other.m_moveSpeed), m_delayBetweenChips(other.m_delayBetweenChips), m_ease(other.m_ease),
      m_reverseChipsOrder(other.m_reverseChipsOrder) {}

Engine::Task<> MoveChipsStackEffect::PlayAsync() {
    const std::vector<Engine::Ref<ChipView>> chips =
        m_chipsParent ? m_chipsParent->GetGameObject().GetComponentsInChildren<ChipView>() : std::vector<Engine::Ref<ChipView>>{};
    const int n = static_cast<int>(chips.size());
    if (n < 2) co_return;
    auto signal = std::make_shared<Engine::TaskCompletionSource<bool>>();
    m_signal = signal;
    auto left = std::make_shared<int>(n - 1);
    for (int index = 1; index < n; ++index) {
        Engine::Ref<Engine::Transform> chip = chips[static_cast<std::size_t>(index)]->GetTransform();
        const float endZ = chip->Position().z + m_moveOffset * static_cast<float>(index);
        const float distance = std::fabs(endZ - chip->Position().z);
        // Of four chips, index 3 gets order 1 and index 1 gets order 3, or the other way round
        // when reversed. The lowest order is 1, so even the first chip to move waits one delay.
        const int order = m_reverseChipsOrder ? index : n - index; // 1 .. n-1
        Engine::Tween tween = Engine::Tweens::To(
            [chip] { return chip ? chip->Position().z : 0.0f; },
            [chip](float z) {
                if (!chip) return;
                // Reads the position afresh and replaces only z, so x and y changes made elsewhere
                // during the spread survive.
                Engine::Vector3 p = chip->Position();
                p.z = z;
                chip->SetPosition(p);
            },
            endZ, m_moveSpeed);
        tween.SetSpeedBased().SetEase(m_ease).SetDelay(m_delayBetweenChips * static_cast<float>(order));
        // A tween ends once, by completing or by being killed (a destroyed chip).
        auto ended = [left, signal, done = std::make_shared<bool>(false)] {
            // Both callbacks share this flag, so a kill that follows a completion does not lower
            // the count twice.
            if (*done) return;
            *done = true;
            if (--*left == 0) signal->TrySetResult(true);
        };
        tween.OnComplete(ended).OnKill(ended);
        m_lastDuration = m_moveSpeed > 0.0f ? distance / m_moveSpeed : 0.0f;
    }
    co_await signal->Task();
    // After a Complete or a newer PlayAsync the member no longer holds this signal, and an older
    // playback must not clear the newer one's.
    if (m_signal == signal) Complete();
}

void MoveChipsStackEffect::Complete() {
    // Does not resolve the signal: whoever awaits PlayAsync still waits until the tweens end.
    m_signal.reset();
}

} // namespace Client::Runtime
