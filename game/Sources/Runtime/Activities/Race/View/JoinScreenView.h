/*
 * Gives the join screen's code one component through which to reach the scene objects it fills,
 * with no display logic of its own. The fields are public so they can be assigned from outside,
 * while readers use const accessors that return the stored references unchecked. Copying takes two
 * steps: Clone duplicates the references as they are, and RemapReferences then passes them through
 * the clone map.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinStageView.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"

namespace Client::Runtime {

// The join screen: one card per stage of the event, the repeat tag with its amount and the
// event's countdown.
class JoinScreenView final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<JoinStageView>> m_joinStageViews;
    Engine::Ref<Engine::GameObject> m_repeatTag;
    Engine::Ref<Engine::TextLabel> m_repeatTagRewardText;
    Engine::Ref<::Client::Runtime::TimerView> m_timerView;

    const std::vector<Engine::Ref<JoinStageView>>& JoinStageViews() const noexcept { return m_joinStageViews; }
    const Engine::Ref<Engine::GameObject>& RepeatTag() const noexcept { return m_repeatTag; }
    const Engine::Ref<Engine::TextLabel>& RepeatTagRewardText() const noexcept { return m_repeatTagRewardText; }
    const Engine::Ref<::Client::Runtime::TimerView>& TimerView() const noexcept { return m_timerView; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinScreenView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        // Iterating by reference matters: Remap must change the elements stored in the vector, not
        // temporary copies of them.
        for (auto& card : m_joinStageViews) map.Remap(card);
        map.Remap(m_repeatTag);
        map.Remap(m_repeatTagRewardText);
        map.Remap(m_timerView);
    }
};

} // namespace Client::Runtime
