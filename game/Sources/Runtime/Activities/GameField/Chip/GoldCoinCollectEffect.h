#pragma once

#include <memory>

#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "packages/effects/Core/EffectEntries.h"
#include "packages/effects/Wait/WaitEffect.h"

namespace Client::Runtime {

// A collected chip's or reward's flight to its counter: playing, completing and the
// duration are the inner effect's (the wait, then the path effect); it never plays by itself.
class GoldCoinCollectEffect final : public Effects::Effect<> {
public:
    Effects::EffectRef m_innerEffect;
    Engine::Ref<Effects::WaitEffect> m_delayEffect;
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> m_moveFromTargetWithOffsetEffec;

    Engine::Task<> PlayAsync() override { return m_innerEffect->PlayAsync(); }
    void Complete() override { m_innerEffect->Complete(); }
    bool IsPlaying() const override { return m_innerEffect && m_innerEffect->IsPlaying(); }
    float Duration() const override { return m_innerEffect ? m_innerEffect->Duration() : 0.0f; }

    // Milliseconds before the flight.
    float Delay() const { return m_delayEffect ? m_delayEffect->m_milliseconds : 0.0f; }
    void SetDelay(float milliseconds) {
        if (m_delayEffect) m_delayEffect->m_milliseconds = milliseconds;
    }
    // The path effect: on this object or a child.
    Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> PathEffect() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GoldCoinCollectEffect>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_innerEffect);
        map.Remap(m_delayEffect);
        map.Remap(m_moveFromTargetWithOffsetEffec);
    }

protected:
    void Awake() override {} // never plays on awake
};

// The pooled fly effects of one collect or reward command: the template first, then copies
// made when every pooled effect is playing. Each flight bends to the side opposite to the
// previous one of its command class (a flight that starts where it ends does not bend but
// still turns the side).
class FlyEffectPool final {
public:
    void SetTemplate(Engine::Ref<GoldCoinCollectEffect> effect);
    bool HasTemplate() const { return static_cast<bool>(m_template); }
    // A free effect, its path placed from `from` to `to` with the side multiplier taken
    // from (and flipping) `sideSign`.
    Engine::Ref<GoldCoinCollectEffect> Take(Engine::Vector3 from, Engine::Vector3 to, int& sideSign);
    std::size_t Size() const noexcept { return m_effects.size(); }
    const Engine::Ref<GoldCoinCollectEffect>& Template() const noexcept { return m_template; }

private:
    Engine::Ref<GoldCoinCollectEffect> m_template;
    std::vector<Engine::Ref<GoldCoinCollectEffect>> m_effects;
};

} // namespace Client::Runtime
