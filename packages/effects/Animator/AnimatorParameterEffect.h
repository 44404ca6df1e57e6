/*
 * Plays a change of one animator parameter as an effect that completes at once. PlayAsync finds
 * the animator and hands it to Apply, which the derived classes fill in. The bool, float and
 * integer effects share ValueAnimatorEffect, whose function argument selects the animator call at
 * compile time; the trigger has no value and overrides Apply directly. Clone copies an effect with
 * its settings, and RemapReferences adjusts the copied animator reference.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Media/Animator.h"
#include "engine/Scenes/Ref.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Effects {

// Sets one parameter of an animator at once; without an animator a play does nothing.
class AnimatorParameterEffect : public PlayableEffect<> {
public:
    ::Engine::Ref<::Engine::Animator> m_animator;
    // Handed to the animator unchanged and unchecked by this class.
    std::string m_parameterName;

    const ::Engine::Ref<::Engine::Animator>& Animator() const noexcept { return m_animator; }
    const std::string& ParameterName() const noexcept { return m_parameterName; }

    ::Engine::Task<> PlayAsync() override {
        // The reference is looked up on every play, so an animator assigned later is used from the
        // next play on.
        if (::Engine::Animator* animator = m_animator.Get()) Apply(*animator);
        // The task is already complete, so whoever awaits it does not wait for any animation the
        // parameter sets off.
        return ::Engine::Task<>::CompletedTask();
    }

    // A copied effect starts with the source's animator reference; the map is what can redirect it
    // to the cloned counterpart.
    void RemapReferences(const ::Engine::CloneMap& map) override { map.Remap(m_animator); }

protected:
    AnimatorParameterEffect() = default;
    // Protected, so outside code cannot copy just this base part, while Clone still works through
    // the derived classes' copy constructors.
    AnimatorParameterEffect(const AnimatorParameterEffect&) = default;

    // Runs only from PlayAsync, after the null test, which is why it takes a reference.
    virtual void Apply(::Engine::Animator& animator) = 0;
};

namespace Detail {

// One animator effect per parameter kind; `Set` makes the animator call.
template <typename TValue, void (*Set)(::Engine::Animator&, std::string_view, const TValue&)>
class ValueAnimatorEffect : public AnimatorParameterEffect {
public:
    // Read at each play, so a change made between two plays shows in the second.
    TValue m_value;

protected:
    // There is no default here, so each derived effect has to state its starting value.
    explicit ValueAnimatorEffect(TValue value) : m_value(value) {}
    ValueAnimatorEffect(const ValueAnimatorEffect&) = default;
    void Apply(::Engine::Animator& animator) override { Set(animator, m_parameterName, m_value); }
};

// These wrappers take the value by const reference because they must match the signature of the
// Set template parameter exactly.
inline void SetBool(::Engine::Animator& animator, std::string_view name, const bool& value) { animator.SetBool(name, value); }
inline void SetFloat(::Engine::Animator& animator, std::string_view name, const float& value) { animator.SetFloat(name, value); }
inline void SetInteger(::Engine::Animator& animator, std::string_view name, const int& value) { animator.SetInteger(name, value); }

} // namespace Detail

// Sets the bool parameter to m_value (true unless set).
class BoolAnimatorEffect final : public Detail::ValueAnimatorEffect<bool, Detail::SetBool> {
public:
    BoolAnimatorEffect() : ValueAnimatorEffect(true) {}
    // The copy constructor carries over the name, the value and the animator reference; the class
    // is final, so the copy has the exact type.
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<BoolAnimatorEffect>(*this); }
};

// Sets the float parameter to m_value (0 unless set).
class FloatAnimatorEffect final : public Detail::ValueAnimatorEffect<float, Detail::SetFloat> {
public:
    FloatAnimatorEffect() : ValueAnimatorEffect(0.0f) {}
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<FloatAnimatorEffect>(*this); }
};

// Sets the integer parameter to m_value (0 unless set).
class IntegerAnimatorEffect final : public Detail::ValueAnimatorEffect<int, Detail::SetInteger> {
public:
    IntegerAnimatorEffect() : ValueAnimatorEffect(0) {}
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<IntegerAnimatorEffect>(*this); }
};

// Sets the trigger m_parameterName.
class TriggerAnimatorEffect final : public AnimatorParameterEffect {
public:
    std::shared_ptr<::Engine::Component> Clone() const override { return std::make_shared<TriggerAnimatorEffect>(*this); }

protected:
    // Each play sets the trigger again, with no stored value involved.
    void Apply(::Engine::Animator& animator) override { animator.SetTrigger(m_parameterName); }
};

} // namespace Effects
