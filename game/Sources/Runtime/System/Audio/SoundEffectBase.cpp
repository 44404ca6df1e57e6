/*
 * Turns the delay into whole milliseconds and hands the rest to a static coroutine that works
 * through a reference instead of `this`, because the component can go away during the wait.
 */
#include "game/Sources/Runtime/System/Audio/SoundEffectBase.h"

#include <cmath>

#include "engine/Di/DiContainer.h"
#include "engine/Tasks/Delay.h"

namespace Client::Runtime {

void SoundEffectBase::Inject(::Engine::DiContainer& container) {
    if (m_playOneShotEffect.IsEmpty())
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = ::Engine::Ref<PlayOneShotEffect>(player.get());
}

::Engine::Task<> SoundEffectBase::PlayAsync() {
    // NaN and negative delays play at once.
    const double milliseconds = m_delay > 0.0f ? std::round(static_cast<double>(m_delay) * 1000.0) : 0.0;
    // The rounding makes 0.25 give 250, and 0.0004 give 0, which skips the wait.
    return PlayAfter(::Engine::Ref<SoundEffectBase>(this), std::chrono::milliseconds(static_cast<long long>(milliseconds)));
}

::Engine::Task<> SoundEffectBase::PlayAfter(::Engine::Ref<SoundEffectBase> self, std::chrono::milliseconds delay) {
    if (delay.count() > 0) co_await ::Engine::Delay(delay);
    SoundEffectBase* effect = self.Get();
    if (!effect || effect->m_isDestroyed) co_return;
    PlayOneShotEffect* player = effect->m_playOneShotEffect.Get();
    if (!player) co_return;
    // SFX is read after the wait, so an id changed meanwhile is the one played.
    player->Play(effect->SFX());
}

} // namespace Client::Runtime
