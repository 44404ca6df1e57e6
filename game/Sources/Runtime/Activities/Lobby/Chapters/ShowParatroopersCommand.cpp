/*
 * Plays a drop effect on each hexident gained since the last stored progress, and tells the caller
 * how long to wait. ShowHexidentsCommand hands in the hexidents through SetHexidents; Execute then
 * compares stored and current progress, starts the Drop routine and returns at once with a delay.
 * The stored progress is read here but written by ShowUpdatedHexidentsCommand, so this command has
 * to run before that one stores the new value.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowParatroopersCommand.h"

#include <algorithm>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"

namespace Client::Runtime {

void ShowParatroopersCommand::Inject(Engine::DiContainer& container) {
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

// A clone starts with references to the original's objects; each one is redirected here, so a new
// reference field needs a line of its own.
void ShowParatroopersCommand::RemapReferences(const Engine::CloneMap& map) {
    for (auto& hexident : m_hexidents) map.Remap(hexident);
    map.Remap(m_blueEffect);
    map.Remap(m_purpleEffect);
    map.Remap(m_redEffect);
    map.Remap(m_yellowEffect);
    map.Remap(m_blueTransform);
    map.Remap(m_purpleTransform);
    map.Remap(m_redTransform);
    map.Remap(m_yellowTransform);
}

void ShowParatroopersCommand::SetHexidents(std::vector<Engine::Ref<HexidentView>> hexidents) {
    // Drop indexes m_hexidents afresh after each wait, so it must not keep running while the list
    // is replaced.
    if (m_drop) StopCoroutine(m_drop);
    m_drop = {};
    m_hexidents = std::move(hexidents);
}

double ShowParatroopersCommand::Execute(int chapterIndex) {
    const int level = m_playerProfile ? m_playerProfile->CurrentLevel() : 0;
    const float progress = m_chaptersConfiguration ? ChapterProgress::OfChapter(chapterIndex, level, *m_chaptersConfiguration) : 0.0f;
    const int count = static_cast<int>(m_hexidents.size());
    // Once a run with effects has stored the current progress, previous equals target and nothing
    // drops.
    const float stored = Engine::Runtime::Current().Settings().GetFloat(ShowUpdatedHexidentsCommand::PreviousProgressKey, 0.0f);
    const int previous = ChapterProgress::Count(stored, count);
    const int target = ChapterProgress::Count(progress, count);
    // A repeated call replaces the running drop, so two routines never move the same four effects.
    if (m_drop) StopCoroutine(m_drop);
    m_drop = StartCoroutine(Drop(previous, target));
    m_totalDelay = static_cast<float>(target - previous) * AnimationDelay;
    // Half the unscaled drop time, in milliseconds. With 20 hexidents, stored progress 0.25 and
    // progress 0.75, previous is 5 and target 15: m_totalDelay is 10 × 0.5 = 5 seconds and the
    // result 2500.
    return static_cast<double>(m_totalDelay) * 0.5 * 1000.0;
}

Engine::Routine ShowParatroopersCommand::Drop(int previous, int target) {
    // Runs on this component and ends with it (or when a new list is handed in).
    if (m_hexidents.empty()) {
        Engine::Log::Error("Hexidents list is null or empty.");
        co_return;
    }
    // 10 new hexidents wait 0.5 s each, 11 wait 0.4 s each. The count is taken before target is
    // clamped to the list, and the shortening does not enter the delay that Execute returns.
    const float ratio = target - previous < 11 ? 1.0f : 0.8f;
    target = std::min(target, static_cast<int>(m_hexidents.size()));
    const Engine::Ref<Effects::Effect<>> effects[] = {m_blueEffect, m_purpleEffect, m_redEffect, m_yellowEffect};
    const Engine::Ref<Engine::Transform> transforms[] = {m_blueTransform, m_purpleTransform, m_redTransform, m_yellowTransform};
    for (int k = std::max(previous, 0); k < target; ++k) {
        const Engine::Ref<HexidentView> hexident = m_hexidents[static_cast<std::size_t>(k)];
        // The colour follows the hexident's index, not its place in this drop: a drop starting at
        // hexident 5 begins with purple.
        const std::size_t colour = static_cast<std::size_t>(k % 4);
        if (hexident) {
            // Hexident k shares its effect with k − 4, so a run that is still playing is finished
            // at the old place before the transform moves.
            if (effects[colour]) effects[colour]->Complete();
            if (transforms[colour]) transforms[colour]->SetPosition(hexident->GetGameObject().GetTransform().Position());
            if (effects[colour]) effects[colour]->Play();
        }
        // The wait also follows a skipped hexident, which keeps the rhythm of the drop even.
        co_await Engine::Wait::Seconds(AnimationDelay * ratio);
    }
}

} // namespace Client::Runtime
