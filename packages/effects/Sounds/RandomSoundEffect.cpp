/*
 * Draws a random clip from m_clips, first erasing dead entries from the list itself, so they do
 * not come back in later draws.
 */
#include "packages/effects/Sounds/RandomSoundEffect.h"

#include "engine/Math/Random.h"

namespace Effects {

void RandomSoundEffect::Prune() {
    std::erase_if(m_clips, [](const std::shared_ptr<::Engine::AudioClip>& clip) { return !IsLive(clip); });
}

void RandomSoundEffect::Awake() {
    Prune();
    BaseSoundEffect::Awake();
}

std::shared_ptr<::Engine::AudioClip> RandomSoundEffect::Clip() {
    Prune();
    if (m_clips.empty()) {
        m_next = nullptr;
        return nullptr;
    }
    // Range has to exclude its upper bound: three clips allow the indexes 0 to 2.
    const int index = ::Engine::Random::Range(0, static_cast<int>(m_clips.size()));
    m_next = m_clips[static_cast<std::size_t>(index)];
    return m_next;
}

} // namespace Effects
