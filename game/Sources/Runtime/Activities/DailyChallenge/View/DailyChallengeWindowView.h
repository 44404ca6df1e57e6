/*
 * Gathers the calendar window's scene objects in one component, so that other code can reach them
 * without searching the scene. It holds references and no display logic: callers read them through
 * the getters and act on the objects themselves. The cell list is the one part that is private,
 * and it grows at run time through AddCurrentMonthDayViews.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Transform.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/MilestoneView.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// The calendar window's objects: its canvas group, the milestone sliders (one a segment) and
// views, the chest overlay, the paging arrows, the pages' parent, the play buttons, the month
// title, the spacers of four- and five-week pages, the hard-level badge, the information
// overlay, the appearance effect, the description, the tutorial and timer objects; and the
// current month's cells, appended by AddCurrentMonthDayViews.
class DailyChallengeWindowView final : public Engine::Behaviour {
public:
    using DayView = Engine::Ref<DailyChallengeCalenderDayView>;

    // These members are public and can be assigned from outside, while the getters below give a
    // read-only view of the same Refs.
    Engine::Ref<Engine::CanvasGroup> m_popupCanvasGroup;
    std::vector<Engine::Ref<Engine::Slider>> m_progressSliders;
    Engine::Ref<Engine::GameObject> m_rewardClaimOverlay;
    Engine::Ref<Engine::Button> m_arrowLeft;
    Engine::Ref<Engine::Button> m_arrowRight;
    Engine::Ref<Engine::Transform> m_pagesParent;
    Engine::Ref<Engine::GameObject> m_playButtonParent;
    Engine::Ref<Engine::GameObject> m_playButtonFree;
    Engine::Ref<Engine::GameObject> m_playButtonAd;
    Engine::Ref<Engine::TextLabel> m_monthText;
    Engine::Ref<Engine::GameObject> m_spacer4Weeks;
    Engine::Ref<Engine::GameObject> m_spacer5Weeks;
    Engine::Ref<Engine::GameObject> m_isHardLevelBadge;
    Engine::Ref<Engine::GameObject> m_infoOverlay;
    Effects::EffectRef m_appearanceEffect;
    Engine::Ref<Engine::GameObject> m_descriptionText;
    std::vector<Engine::Ref<MilestoneView>> m_milestoneViews;
    Engine::Ref<Engine::GameObject> m_tutorialObject;
    Engine::Ref<Engine::GameObject> m_timerObject;

    // The getters return const references to the members, not copies: they show later assignments
    // and are valid only while this component lives. None of them checks its Ref, so a caller has
    // to allow for an unset one.
    const Engine::Ref<Engine::CanvasGroup>& PopupCanvasGroup() const noexcept { return m_popupCanvasGroup; }
    const std::vector<Engine::Ref<Engine::Slider>>& ProgressSliders() const noexcept { return m_progressSliders; }
    const Engine::Ref<Engine::GameObject>& RewardClaimOverlay() const noexcept { return m_rewardClaimOverlay; }
    const Engine::Ref<Engine::Button>& ArrowLeft() const noexcept { return m_arrowLeft; }
    const Engine::Ref<Engine::Button>& ArrowRight() const noexcept { return m_arrowRight; }
    const Engine::Ref<Engine::Transform>& PagesParent() const noexcept { return m_pagesParent; }
    const Engine::Ref<Engine::GameObject>& PlayButtonParent() const noexcept { return m_playButtonParent; }
    const Engine::Ref<Engine::GameObject>& PlayButtonFree() const noexcept { return m_playButtonFree; }
    const Engine::Ref<Engine::GameObject>& PlayButtonAd() const noexcept { return m_playButtonAd; }
    const Engine::Ref<Engine::TextLabel>& MonthText() const noexcept { return m_monthText; }
    const Engine::Ref<Engine::GameObject>& Spacer4Weeks() const noexcept { return m_spacer4Weeks; }
    const Engine::Ref<Engine::GameObject>& Spacer5Weeks() const noexcept { return m_spacer5Weeks; }
    const Engine::Ref<Engine::GameObject>& IsHardLevelBadge() const noexcept { return m_isHardLevelBadge; }
    const Engine::Ref<Engine::GameObject>& InfoOverlay() const noexcept { return m_infoOverlay; }
    const Effects::EffectRef& AppearanceEffect() const noexcept { return m_appearanceEffect; }
    // Gives the object and not a label, so a caller can switch it on or off directly but has to
    // look up a text component to change the wording.
    const Engine::Ref<Engine::GameObject>& DescriptionText() const noexcept { return m_descriptionText; }
    const std::vector<Engine::Ref<MilestoneView>>& MilestoneViews() const noexcept { return m_milestoneViews; }
    const Engine::Ref<Engine::GameObject>& TutorialObject() const noexcept { return m_tutorialObject; }
    const Engine::Ref<Engine::GameObject>& TimerObject() const noexcept { return m_timerObject; }
    // Holds the cells added for the current month, not for a single week. This is the live vector,
    // so adding cells while iterating over it can invalidate the iterators.
    const std::vector<DayView>& CurrentWeekDayViews() const noexcept { return m_currentWeekDayViews; }

    // Keeps the given order and places the new cells after those already held.
    void AddCurrentMonthDayViews(const std::vector<DayView>& cells);

    // The copy starts with the same Refs as the original, cells included, and points at its own
    // objects only after RemapReferences; a new Ref member therefore needs a line there.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DailyChallengeWindowView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Has no setter and is not emptied by this class, so entries stay for the component's
    // lifetime.
    std::vector<DayView> m_currentWeekDayViews;
};

} // namespace Client::Runtime
