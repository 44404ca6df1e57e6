/*
 * Builds a two-step sequence that first settles the progress effects and then restarts them
 * towards the current chapter progress. The progress and the slider are read when the second step
 * runs, so it uses their values at that moment, whereas the stored previous percentage is taken at
 * build.
 */
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/ShowChapterProgressBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

void ShowChapterProgressBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_chapterProgressState) m_chapterProgressState = container.TryResolve<ChapterProgressState>();
}

BehaviorTree::NodePtr ShowChapterProgressBehaviorTree::Build() {
    using namespace LobbyNodes;
    const int p = ChapterProgress::Percent(ChapterProgress::StoredPrevious());
    const auto fill = m_chapterProgressFillEffect;
    const auto text = m_textProgressEffect;
    const auto bar = m_chapterProgressBarEffect;
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        Action([fill, text, bar] {
            // Completing comes before the next step because that step reads the slider as its
            // starting point and rewrites the effects' end values and durations.
            if (fill) fill->Complete();
            if (text) text->Complete();
            if (bar) bar->Complete();
        }),
        Action([fill, text, bar, p, slider = m_slider, state = m_chapterProgressState] {
            const float progress = Engine::Deref(state, "m_chapterProgressState").Value();
            // Exact comparisons: 0.99 still animates, only 1 and 0 get a zero duration.
            const bool instant = progress == 1.0f || progress == 0.0f;
            // Both stay 0 when the progress is 0, so the label goes straight to 0.
            int from = 0;
            int to = 0;
            if (progress == 1.0f) {
                from = p;
                to = 100;
            } else if (progress != 0.0f) {
                // The label counts on from what the slider shows: a slider at 0.25 and a progress
                // of 0.5 count from 25 to 50. Without a slider it starts at 0.
                from = ChapterProgress::Percent(slider ? slider->Value() : 0.0f);
                to = ChapterProgress::Percent(progress);
            }
            if (fill) {
                fill->m_endValue = progress == 1.0f ? 1.0f : progress;
                fill->SetDuration(instant ? 0.0f : AnimationDelay);
                fill->Play();
            }
            if (text) {
                text->m_startValue = from;
                text->m_endValue = to;
                text->SetDuration(instant ? 0.0f : AnimationDelay);
                text->Play();
            }
            if (bar) bar->Play();
        }),
    });
}

} // namespace Client::Runtime
