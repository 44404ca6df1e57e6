/*
 * Keeps two numbers, the target in m_value and the one on the label in m_displayedValue, and lets
 * a tween bring the second to the first. Inject must run before Awake, which takes the starting
 * balance from the profile and shows it without counting.
 */
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewState.h"

#include <cstdlib>
#include <string>

#include "engine/Di/DiContainer.h"
#include "engine/Tween/Tweens.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

Engine::Vector3 SoftCurrencyCounterViewState::WorldPosition() const {
    return m_worldPositionTransform ? m_worldPositionTransform->Position() : Engine::Vector3{0.0f, 0.0f, 0.0f};
}

void SoftCurrencyCounterViewState::SetValue(int value) {
    m_value = value;
    UpdateCoinsText();
}

void SoftCurrencyCounterViewState::Inject(Engine::DiContainer& container) {
    SoftCurrencyCounterViewStateBase::Inject(container);
    m_playerProfile = container.TryResolve<PlayerProfile>();
}

void SoftCurrencyCounterViewState::Awake() {
    m_value = m_playerProfile ? m_playerProfile->SoftCurrency() : 0;
    Show(m_value);
}

void SoftCurrencyCounterViewState::UpdateCoinsText() {
    // Equal numbers alone are not enough: a count from 0 to 100 may be passing 40 when 40 is
    // written, and it has to be stopped there.
    if (m_displayedValue == m_value && m_hasTween && !m_updateTextTween.IsActive()) return;
    if (m_hasTween) m_updateTextTween.Kill(false);
    const float distance = static_cast<float>(std::abs(m_value - m_displayedValue));
    // With the defaults, a change of 500 runs at 1000 * 500 / 50 = 10,000 coins a second and takes
    // 0.05 s, as long as a change of 50 does.
    const float speed = distance <= AmountThreshold ? m_updateSpeed : m_updateSpeed * distance / AmountThreshold;
    // The callbacks test this reference at each call, since the tween may still run when the
    // component is gone.
    Engine::Ref<SoftCurrencyCounterViewState> self(*this);
    m_updateTextTween = Engine::Tweens::To(
        [self] { return self ? self->m_displayedValue : 0; },
        [self](int shown) {
            if (self) self->Show(shown);
        },
        m_value, speed);
    // Speed-based makes the last argument of To a rate in coins a second instead of a duration.
    m_updateTextTween.SetSpeedBased().SetEase(Engine::Ease::Linear).SetTarget(Engine::Ref<Engine::Object>(*this));
    m_hasTween = true;
}

void SoftCurrencyCounterViewState::Show(int value) {
    m_displayedValue = value;
    if (m_coinsText) m_coinsText->SetText(std::to_string(value));
}

std::shared_ptr<Engine::Component> SoftCurrencyCounterViewState::Clone() const {
    auto copy = std::make_shared<SoftCurrencyCounterViewState>(*this);
    // The member-wise copy would share the source's tween handle, and a write to the copy would
    // then kill the source's count.
    copy->m_updateTextTween = {};
    copy->m_hasTween = false;
    return copy;
}

void SoftCurrencyCounterViewState::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_coinsText);
    map.Remap(m_worldPositionTransform);
}

} // namespace Client::Runtime
