/*
 * Shows a population's hexidents up to a given progress and keeps the stored progress and the
 * shared progress state in step. Execute turns the stored and the new progress into hexident
 * counts, shows the hexidents already earned, and leaves the newly earned ones to the Appear
 * routine when effects are wanted. The stored value is what separates old from new, so it must be
 * read before it is overwritten.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"

#include "engine/App/Runtime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"

namespace Client::Runtime {

namespace {

// Takes hexidents from the front of the list, so list order is the order in which they are earned.
// A count beyond the list is cut to its size, and dead references are passed over.
void ShowFirst(const std::vector<Engine::Ref<HexidentView>>& hexidents, int count) {
    for (int k = 0; k < count && k < static_cast<int>(hexidents.size()); ++k)
        if (const auto& hexident = hexidents[static_cast<std::size_t>(k)]) hexident->Show();
}

} // namespace

void ShowUpdatedHexidentsCommand::Awake() {
    Hexidents();
    if (!m_skeletonGraphic) m_skeletonGraphic = GetGameObject().GetComponent<Engine::SkeletonGraphic>();
}

// Can be called before Awake, as ShowHexidentsCommand may do. An empty result is not remembered,
// so the next call searches again.
const std::vector<Engine::Ref<HexidentView>>& ShowUpdatedHexidentsCommand::Hexidents() {
    if (m_hexidents.empty()) m_hexidents = GetGameObject().GetComponentsInChildren<HexidentView>(true);
    return m_hexidents;
}

void ShowUpdatedHexidentsCommand::Execute(float progress, int, bool oldOnly, bool withEffect) {
    const auto& hexidents = Hexidents();
    const int count = static_cast<int>(hexidents.size());
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    // With 10 hexidents, stored progress 0.2 and progress 0.6, previous is 2 and target 6:
    // hexidents 0 and 1 show at once and 2 to 5 appear one by one.
    const int previous = ChapterProgress::Count(settings.GetFloat(PreviousProgressKey, 0.0f), count);
    const int target = ChapterProgress::Count(progress, count);
    // oldOnly wins over withEffect. Because nothing is stored, a later run with effects still
    // finds the same hexidents to reveal.
    if (oldOnly) {
        ShowFirst(hexidents, previous);
    } else if (withEffect) {
        ShowFirst(hexidents, previous);
        // Stored before the routine runs, so an interrupted appearance is not replayed: the next
        // run shows those hexidents at once.
        settings.SetFloat(PreviousProgressKey, progress);
        if (previous != target) StartCoroutine(Appear(previous, target, progress));
    } else {
        ShowFirst(hexidents, count);
    }
    // This happens in all three cases, so each run restarts the idle animation from its beginning.
    if (m_skeletonGraphic) {
        m_skeletonGraphic->AnimationState().ClearTracks();
        m_skeletonGraphic->Initialize(true);
        m_skeletonGraphic->AnimationState().SetAnimation(0, "idle", true);
    }
}

Engine::Routine ShowUpdatedHexidentsCommand::Appear(int previous, int target, float finalProgress) {
    // Runs on this component and ends with it, so `this` outlives every resumption.
    const float ratio = target - previous < 11 ? 1.0f : 0.85f;
    // At a final progress of 1 both waits are skipped and the loop runs through without pausing.
    const bool animated = finalProgress < 1.0f;
    if (animated) co_await Engine::Wait::Seconds(1.25f * ratio);
    float step = AnimationDelay;
    const int count = static_cast<int>(m_hexidents.size());
    for (int k = previous; k < target; ++k) {
        if (animated) co_await Engine::Wait::Seconds(step * ratio);
        // Each wait is a little shorter than the last: 0.55 s, 0.5425 s, 0.535 s, before the ratio
        // is applied.
        step -= 0.0075f;
        if (ChapterProgressState) ChapterProgressState->SetValue(static_cast<float>(k) / static_cast<float>(count));
        if (k < count)
            if (const Engine::Ref<HexidentView> hexident = m_hexidents[static_cast<std::size_t>(k)]) hexident->ShowWithEffect();
    }
    // The loop last wrote (target − 1) / N, for example 0.5 for target 6 of 10, so the exact
    // progress is set here.
    if (ChapterProgressState) ChapterProgressState->SetValue(finalProgress);
}

} // namespace Client::Runtime
