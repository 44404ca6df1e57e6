#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Tween/Tween.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/SoftCurrencyCounterViewStateBase.h"

namespace Client::Runtime {

class PlayerProfile;

// A screen's coins counter. It wakes showing the profile's balance; a write of Value stores
// the target and counts the label there in a linear tween:
// - nothing happens when the label already shows the target and the last count has ended;
// - a running count is killed where it stands (not completed) and the new one starts from
//   the number on screen;
// - the count runs at m_updateSpeed coins a second for a change of up to AmountThreshold
//   coins, and faster beyond, so that no count lasts longer than AmountThreshold / m_updateSpeed.
// The label shows plain digits ("{0}").
class SoftCurrencyCounterViewState final : public SoftCurrencyCounterViewStateBase {
public:
    Engine::Ref<Engine::TextLabel> m_coinsText;
    float m_updateSpeed = 1000.0f;
    float AmountThreshold = 50.0f;
    Engine::Ref<Engine::Transform> m_worldPositionTransform;

    Engine::Vector3 WorldPosition() const override;
    int Value() const override { return m_value; }
    void SetValue(int value) override;
    // The number the label shows now.
    int DisplayedValue() const noexcept { return m_displayedValue; }

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;

private:
    void UpdateCoinsText();
    void Show(int value);

    std::shared_ptr<PlayerProfile> m_playerProfile;
    int m_value = 0;
    int m_displayedValue = 0;
    Engine::Tween m_updateTextTween;
    bool m_hasTween = false;
};

} // namespace Client::Runtime
