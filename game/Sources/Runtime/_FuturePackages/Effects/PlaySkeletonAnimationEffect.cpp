/*
 * Starts a track animation and ties a task to the track entry's Complete event, with FinishPending
 * as the one place that ends a pending play.
 */
#include "game/Sources/Runtime/_FuturePackages/Effects/PlaySkeletonAnimationEffect.h"

namespace Effects {

::Engine::Task<> PlaySkeletonAnimationEffect::PlayAsync() {
    ::Engine::SkeletonAnimation* skeleton = m_skeletonAnimation.Get();
    if (!skeleton) return ::Engine::Task<>::CompletedTask();
    // Must run before the new source is stored; otherwise the earlier source would be overwritten
    // and its caller's task would not finish.
    FinishPending();
    auto completion = std::make_shared<::Engine::TaskCompletionSource<void>>();
    m_taskCompletionSource = completion;
    const std::shared_ptr<::Engine::TrackEntry> entry = skeleton->AnimationState().SetAnimation(0, m_animationName, m_setLoop);
    m_trackCompletion = entry->Complete.Connect([this](::Engine::TrackEntry&) { FinishPending(); });
    return completion->Task();
}

void PlaySkeletonAnimationEffect::FinishPending() {
    m_trackCompletion.Disconnect();
    // The member is emptied before SetResult, so code resumed by the result already sees IsPlaying
    // as false and can start a new play.
    if (const auto pending = std::exchange(m_taskCompletionSource, nullptr)) pending->SetResult();
}

} // namespace Effects
