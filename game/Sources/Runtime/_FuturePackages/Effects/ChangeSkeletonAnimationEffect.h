#pragma once

#include <memory>
#include <string>

#include "engine/Media/SkeletonAnimation.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

namespace Detail {

// Sets track 0 of the component's animation state to m_animationName, looping when
// m_setLoop, at once; without the component a play does nothing.
template <typename TSkeleton>
class ChangeSkeletonTrackEffect : public PlayableEffect<> {
public:
    ::Engine::Ref<TSkeleton> m_skeletonAnimation;
    std::string m_animationName;
    bool m_setLoop = false;

    ::Engine::Task<> PlayAsync() override {
        if (TSkeleton* skeleton = m_skeletonAnimation.Get())
            skeleton->AnimationState().SetAnimation(0, m_animationName, m_setLoop);
        return ::Engine::Task<>::CompletedTask();
    }
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_skeletonAnimation); }

protected:
    ChangeSkeletonTrackEffect() = default;
    ChangeSkeletonTrackEffect(const ChangeSkeletonTrackEffect&) = default;
};

} // namespace Detail

// The animation switch of a skeletal animation in the scene.
class ChangeSkeletonAnimationEffect final : public Detail::ChangeSkeletonTrackEffect<::Engine::SkeletonAnimation> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<ChangeSkeletonAnimationEffect>(*this);
    }
};

// The animation switch of a UI skeleton graphic.
class ChangeSkeletonGraphicAnimationEffect final : public Detail::ChangeSkeletonTrackEffect<::Engine::SkeletonGraphic> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<ChangeSkeletonGraphicAnimationEffect>(*this);
    }
};

} // namespace Effects
