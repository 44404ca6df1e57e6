#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One reward in a tooltip: its icon and amount, filled by the tooltip's tree.
class TooltipRewardView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::TextLabel> m_amount;

    const Engine::Ref<Engine::Image>& Icon() const noexcept { return m_icon; }
    const Engine::Ref<Engine::TextLabel>& Amount() const noexcept { return m_amount; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<TooltipRewardView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_icon);
        map.Remap(m_amount);
    }
};

} // namespace Client::Runtime
