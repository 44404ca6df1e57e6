#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One quest row: its description, its progress bar and its "{progress}/{target}" label.
class WeeklyQuestItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_descriptionText;
    Engine::Ref<Engine::Slider> m_progressBar;
    Engine::Ref<Engine::TextLabel> m_progressText;

    const Engine::Ref<Engine::TextLabel>& DescriptionText() const noexcept { return m_descriptionText; }
    const Engine::Ref<Engine::Slider>& ProgressBar() const noexcept { return m_progressBar; }
    const Engine::Ref<Engine::TextLabel>& ProgressText() const noexcept { return m_progressText; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_descriptionText);
        map.Remap(m_progressBar);
        map.Remap(m_progressText);
    }
};

} // namespace Client::Runtime
