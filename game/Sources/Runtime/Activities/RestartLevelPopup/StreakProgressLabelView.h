#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakProgressLabelItem.h"

namespace Client::Runtime {

// The win streak's progress strip: one item per step of the current stretch in display order,
// the text naming the stretch and the image of the chest that ends it.
class StreakProgressLabelView final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<StreakProgressLabelItem>> m_streakProgressLabelItems;
    Engine::Ref<Engine::TextLabel> m_text;
    Engine::Ref<Engine::Image> m_reward;

    const std::vector<Engine::Ref<StreakProgressLabelItem>>& StreakProgressLabelItems() const noexcept {
        return m_streakProgressLabelItems;
    }
    const Engine::Ref<Engine::TextLabel>& Text() const noexcept { return m_text; }
    const Engine::Ref<Engine::Image>& Reward() const noexcept { return m_reward; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakProgressLabelView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& item : m_streakProgressLabelItems) map.Remap(item);
        map.Remap(m_text);
        map.Remap(m_reward);
    }
};

} // namespace Client::Runtime
