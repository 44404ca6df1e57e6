/*
 * Collects the parts of a single stage card so that outside code can fill and switch them; the
 * card decides nothing about its own state. Assignment goes to the public fields and reading
 * through const accessors, which return references into the view and so stay valid only while it
 * lives. A copied card needs RemapReferences after Clone to stop using the source card's objects.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/Timer/TimerView.h"

namespace Client::Runtime {

// One stage card of the join screen: the levels it needs, its duration, the lock and complete
// marks, the card's opacity, the chest (bright before the stage is passed, dimmed after) and
// the coins of its win reward.
class JoinStageView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_requiredLevelsText;
    // The type is written with its full namespace because the accessor below has the same name,
    // TimerView, and hides the type inside this class.
    Engine::Ref<::Client::Runtime::TimerView> m_timerView;
    Engine::Ref<Engine::GameObject> m_lockImage;
    Engine::Ref<Engine::GameObject> m_completeImage;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    // The bright and dimmed chests are separate objects, so a change of state has to switch both;
    // nothing here keeps exactly one of them visible.
    Engine::Ref<Engine::GameObject> m_chestImage;
    Engine::Ref<Engine::GameObject> m_chestDimmedImage;
    Engine::Ref<Engine::TextLabel> m_rewardText;

    const Engine::Ref<Engine::TextLabel>& RequiredLevelsText() const noexcept { return m_requiredLevelsText; }
    const Engine::Ref<::Client::Runtime::TimerView>& TimerView() const noexcept { return m_timerView; }
    const Engine::Ref<Engine::GameObject>& LockImage() const noexcept { return m_lockImage; }
    const Engine::Ref<Engine::GameObject>& CompleteImage() const noexcept { return m_completeImage; }
    const Engine::Ref<Engine::CanvasGroup>& CanvasGroup() const noexcept { return m_canvasGroup; }
    const Engine::Ref<Engine::GameObject>& ChestImage() const noexcept { return m_chestImage; }
    const Engine::Ref<Engine::GameObject>& ChestDimmedImage() const noexcept { return m_chestDimmedImage; }
    const Engine::Ref<Engine::TextLabel>& RewardText() const noexcept { return m_rewardText; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<JoinStageView>(*this); }
    // Covers all eight references. A reference field added to the class needs a line here too, or
    // a clone keeps the value copied from its source.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_requiredLevelsText);
        map.Remap(m_timerView);
        map.Remap(m_lockImage);
        map.Remap(m_completeImage);
        map.Remap(m_canvasGroup);
        map.Remap(m_chestImage);
        map.Remap(m_chestDimmedImage);
        map.Remap(m_rewardText);
    }
};

} // namespace Client::Runtime
