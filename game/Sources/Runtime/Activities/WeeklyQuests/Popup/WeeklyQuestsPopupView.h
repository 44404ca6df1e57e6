/*
 * Holds the references through which the popup's trees reach its scene objects, and has no
 * behaviour of its own. The trees read them through the accessors and write to the objects behind
 * them, so what the popup shows lives in those objects and not here. When the popup is cloned,
 * Clone copies the references and RemapReferences then redirects them.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestItemView.h"
#include "game/Sources/Runtime/Activities/WeeklyQuests/Popup/WeeklyRewardItemView.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentAsyncCommand.h"

namespace Client::Runtime {

// The chest bar's animation, run with the star count to show.
using WeeklyRewardProgressCommand = Commands::Engine::NoResponseComponentAsyncCommand<int>;

// The weekly quests popup: the quest row template and the list, the chest bar with a view per
// chest, the countdown, the chest overlay, the all-claimed state and the panel.
class WeeklyQuestsPopupView final : public Engine::Behaviour {
public:
    Engine::Ref<WeeklyQuestItemView> m_weeklyQuestItemViewTemplate;
    // In chest order: the view at index i shows the week's chest i. An entry may be empty and is
    // then skipped by the all-claimed tree, so a missing view must keep its slot or the later ones
    // would shift to the wrong chest.
    std::vector<Engine::Ref<WeeklyRewardItemView>> m_weeklyRewardViews;
    // Switched off as a whole when every quest is claimed, which hides the rows without removing
    // them.
    Engine::Ref<Engine::Transform> m_questItemsParent;
    // Rewritten on each tick of the countdown tree.
    Engine::Ref<Engine::TextLabel> m_timerText;
    // Its value is a fraction from 0 to 1, as WeeklyChestBar::Fill gives it.
    Engine::Ref<Engine::Slider> m_weeklyRewardsProgressBar;
    Engine::Ref<Engine::TextLabel> m_weeklyRewardProgressText;
    Engine::Ref<WeeklyRewardProgressCommand> m_showWeeklyRewardProgressUpdateCommand;
    Engine::Ref<Engine::GameObject> m_weeklyRewardClaimOverlay;
    Engine::Ref<Engine::GameObject> m_allCompleted;
    // The caption that goes with the countdown, kept apart from m_timerText so that the ticks do
    // not overwrite it.
    Engine::Ref<Engine::TextLabel> m_timerDescriptionText;
    Engine::Ref<Engine::RectTransform> m_popupArea;

    // The accessors return the references as they are, possibly empty, so callers test them before
    // use.
    const Engine::Ref<WeeklyQuestItemView>& WeeklyQuestItemViewTemplate() const noexcept { return m_weeklyQuestItemViewTemplate; }
    const std::vector<Engine::Ref<WeeklyRewardItemView>>& WeeklyRewardViews() const noexcept { return m_weeklyRewardViews; }
    const Engine::Ref<Engine::Transform>& QuestItemsParent() const noexcept { return m_questItemsParent; }
    const Engine::Ref<Engine::TextLabel>& TimerText() const noexcept { return m_timerText; }
    const Engine::Ref<Engine::Slider>& WeeklyRewardsProgressBar() const noexcept { return m_weeklyRewardsProgressBar; }
    const Engine::Ref<Engine::TextLabel>& WeeklyRewardProgressText() const noexcept { return m_weeklyRewardProgressText; }
    const Engine::Ref<WeeklyRewardProgressCommand>& ShowWeeklyRewardProgressUpdateCommand() const noexcept {
        return m_showWeeklyRewardProgressUpdateCommand;
    }
    const Engine::Ref<Engine::GameObject>& WeeklyRewardClaimOverlay() const noexcept { return m_weeklyRewardClaimOverlay; }
    const Engine::Ref<Engine::GameObject>& AllCompleted() const noexcept { return m_allCompleted; }
    const Engine::Ref<Engine::TextLabel>& TimerDescriptionText() const noexcept { return m_timerDescriptionText; }
    const Engine::Ref<Engine::RectTransform>& PopupArea() const noexcept { return m_popupArea; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<WeeklyQuestsPopupView>(*this); }
    // After Clone the copied references still name the original's objects; this maps them to their
    // copies. A reference field added to the class needs a line here too, or the clone would go on
    // driving the original popup.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_weeklyQuestItemViewTemplate);
        // Taken by reference, so that the entries in the vector are changed and not copies of
        // them.
        for (auto& view : m_weeklyRewardViews) map.Remap(view);
        map.Remap(m_questItemsParent);
        map.Remap(m_timerText);
        map.Remap(m_weeklyRewardsProgressBar);
        map.Remap(m_weeklyRewardProgressText);
        map.Remap(m_showWeeklyRewardProgressUpdateCommand);
        map.Remap(m_weeklyRewardClaimOverlay);
        map.Remap(m_allCompleted);
        map.Remap(m_timerDescriptionText);
        map.Remap(m_popupArea);
    }
};

} // namespace Client::Runtime
