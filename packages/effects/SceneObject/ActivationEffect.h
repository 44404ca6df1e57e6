/*
 * Two effects that switch a game object on or off, built on one template whose bool parameter is
 * the value given to SetActive. A play takes no time: the task it returns is already completed.
 */
#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

namespace Detail {

// Sets m_target's active flag at once. Awake logs "m_target is NULL!" without a target; a
// play then does nothing.
template <bool Active>
class SetActiveEffect : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::GameObject> m_target;

    ::Engine::Task<> PlayAsync() override {
        if (::Engine::GameObject* target = m_target.Get()) target->SetActive(Active);
        return ::Engine::Task<>::CompletedTask();
    }
    // A clone starts with the original's m_target, copied as it was; this is where the clone map
    // can replace it.
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_target); }

protected:
    SetActiveEffect() = default;
    SetActiveEffect(const SetActiveEffect&) = default;
    void Awake() override;
};

void LogMissingTarget();

template <bool Active>
void SetActiveEffect<Active>::Awake() {
    // Only reports the problem: the base Awake still runs without a target.
    if (!m_target) LogMissingTarget();
    PlayableEffect<>::Awake();
}

} // namespace Detail

class ActivationEffect final : public Detail::SetActiveEffect<true> {
public:
    // Copies through the concrete type, so the clone is again an ActivationEffect with the same
    // target.
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<ActivationEffect>(*this); }
};

class DeactivationEffect final : public Detail::SetActiveEffect<false> {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<DeactivationEffect>(*this); }
};

} // namespace Effects
