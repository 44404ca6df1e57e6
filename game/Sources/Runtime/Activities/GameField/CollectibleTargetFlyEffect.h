#pragma once

#include <memory>

#include "engine/Scenes/Transform.h"
#include "packages/effects/Decorators/SequenceEffect.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {

// The flight of a collectible marker to a board cell at level start: playing, completing
// and the duration are those of its sequence (the wait, then the fly towards the fly
// target, then any chip replace effects appended).
class CollectibleTargetFlyEffect final : public Effects::Effect<> {
public:
    Engine::Ref<Effects::SequenceEffect> m_flyEffect;
    Engine::Ref<Engine::Transform> m_flyTarget;
    Engine::Ref<Effects::WaitEffect> m_waitEffect;

    Engine::Task<> PlayAsync() override { return m_flyEffect->PlayAsync(); }
    void Complete() override { m_flyEffect->Complete(); }
    bool IsPlaying() const override { return m_flyEffect && m_flyEffect->IsPlaying(); }
    float Duration() const override { return m_flyEffect ? m_flyEffect->Duration() : 0.0f; }

    void SetFlyTargetPosition(Engine::Vector3 position) { m_flyTarget->SetPosition(position); }
    void SetDelay(int milliseconds) { m_waitEffect->m_milliseconds = static_cast<float>(milliseconds); }
    void AddChipReplaceEffect(Effects::EffectRef effect) { m_flyEffect->Add(std::move(effect)); }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CollectibleTargetFlyEffect>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_flyEffect);
        map.Remap(m_flyTarget);
        map.Remap(m_waitEffect);
    }
};

} // namespace Client::Runtime
