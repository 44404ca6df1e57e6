#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Media/SkeletonAnimation.h"
#include "engine/Scenes/Ref.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

// Plays m_animationName on track 0 (looping when m_setLoop) and completes at the first end
// of that track entry; a looping animation goes on looping after that.
// - No skeleton: completes at once.
// - A play while one is pending completes the pending one first (its animation was
//   replaced) and drops its subscription, so every caller's task ends.
// - IsPlaying is true exactly while a completion is pending. Complete does nothing.
class PlaySkeletonAnimationEffect final : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::SkeletonAnimation> m_skeletonAnimation;
    std::string m_animationName;
    bool m_setLoop = false;

    PlaySkeletonAnimationEffect() = default;
    PlaySkeletonAnimationEffect(const PlaySkeletonAnimationEffect& other)
        : PlayableEffect(other),
          m_skeletonAnimation(other.m_skeletonAnimation),
          m_animationName(other.m_animationName),
          m_setLoop(other.m_setLoop) {}

    ::Engine::Task<> PlayAsync() override;
    void Play() override { PlayAsync().Forget(); }
    bool IsPlaying() const override { return m_taskCompletionSource != nullptr; }

    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<PlaySkeletonAnimationEffect>(*this);
    }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_skeletonAnimation); }

private:
    void FinishPending();

    std::shared_ptr<::Engine::TaskCompletionSource<void>> m_taskCompletionSource;
    ::Engine::Connection m_trackCompletion;
};

} // namespace Effects
