#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One milestone of the calendar's track: the claimed mark, the milestone's day count and the
// group faded to m_receivedRewardAlpha once its chest is claimed.
class MilestoneView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_rewardCheckbox;
    Engine::Ref<Engine::TextLabel> m_milestoneDay;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    float m_receivedRewardAlpha = 0.6f;

    const Engine::Ref<Engine::GameObject>& RewardCheckbox() const noexcept { return m_rewardCheckbox; }
    const Engine::Ref<Engine::TextLabel>& MilestoneDay() const noexcept { return m_milestoneDay; }
    const Engine::Ref<Engine::CanvasGroup>& CanvasGroup() const noexcept { return m_canvasGroup; }
    float ReceivedRewardAlpha() const noexcept { return m_receivedRewardAlpha; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<MilestoneView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_rewardCheckbox);
        map.Remap(m_milestoneDay);
        map.Remap(m_canvasGroup);
    }
};

} // namespace Client::Runtime
