#pragma once

#include <memory>
#include <optional>

#include "engine/Math/AnimationCurve.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Tween/Tween.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Spreads a stack's chips: each chip under m_chipsParent but the first moves its world z by
// m_moveOffset x its index at m_moveSpeed units a second with the ease; with
// m_reverseChipsOrder chip k starts after m_delayBetweenChips x k seconds, otherwise the
// chips start from the last one. A stack of fewer than two chips completes at once.
// IsPlaying while a spread runs; Complete drops it without stopping the tweens; Duration is
// the last tween's (0 before any).
class MoveChipsStackEffect final : public Effects::Effect<> {
public:
    Engine::Ref<Engine::Transform> m_chipsParent;
    float m_moveOffset = 0.3f;
    float m_moveSpeed = 0.6f;
    float m_delayBetweenChips = 0.0f;
    Engine::AnimationCurve m_ease = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool m_reverseChipsOrder = false;

    MoveChipsStackEffect() = default;
    MoveChipsStackEffect(const MoveChipsStackEffect& other);

    Engine::Task<> PlayAsync() override;
    void Complete() override;
    bool IsPlaying() const override { return m_signal != nullptr; }
    float Duration() const override { return m_lastDuration; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MoveChipsStackEffect>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_chipsParent); }

private:
    std::shared_ptr<Engine::TaskCompletionSource<bool>> m_signal;
    float m_lastDuration = 0.0f;
};

} // namespace Client::Runtime
