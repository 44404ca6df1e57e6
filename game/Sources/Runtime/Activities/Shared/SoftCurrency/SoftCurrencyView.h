#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// The coins counter of a screen: the amount, the button over the counter (the shop shortcut)
// and its plus sign.
class SoftCurrencyView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_coinsAmount;
    Engine::Ref<Engine::Button> m_pressButton;
    Engine::Ref<Engine::GameObject> m_plus;

    const Engine::Ref<Engine::TextLabel>& CoinsAmount() const noexcept { return m_coinsAmount; }
    const Engine::Ref<Engine::Button>& PressButton() const noexcept { return m_pressButton; }
    const Engine::Ref<Engine::GameObject>& Plus() const noexcept { return m_plus; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SoftCurrencyView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_coinsAmount);
        map.Remap(m_pressButton);
        map.Remap(m_plus);
    }
};

} // namespace Client::Runtime
