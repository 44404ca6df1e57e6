#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Time/DateTime.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

// One day cell of a calendar page. When created it listens to m_clickButton and raises
// Selected with itself on a click; when destroyed it removes every listener of the button.
// The Show operations only switch on what the cell look needs (a new cell starts with all
// of its pictures and labels off):
// - ShowCompleted(date): Date, the completed image, the day number;
// - ShowActiveMonth(date, unlocked), against today's day of month (local clock): today: the
//   lock and the open background; a past day: the open background, the lock exactly when
//   unlocked; both with the day number; a later day: only the locked day number;
// - ShowFromPreviousMonth(completed): the completed image, else the previous-month lock;
//   Date stays the minimum date.
class DailyChallengeCalenderDayView final : public Engine::Behaviour {
public:
    Engine::Event<Engine::Ref<DailyChallengeCalenderDayView>> Selected;

    Engine::Ref<Engine::Image> m_availableDayBackground;
    Engine::Ref<Engine::Image> m_selectedDayBackground;
    Engine::Ref<Engine::Image> m_selectedDayBeforeBackground;
    Engine::Ref<Engine::Image> m_completedImage;
    Engine::Ref<Engine::TextLabel> m_dayNumberText;
    Engine::Ref<Engine::TextLabel> m_lockedDayNumberText;
    Engine::Ref<Engine::Image> m_lockImage;
    Engine::Ref<Engine::Image> m_lockedPreviousMonthImage;
    Engine::Ref<Engine::Button> m_clickButton;
    Effects::EffectRef m_showCompleteEffect;

    const Engine::DateTime& Date() const noexcept { return m_date; }
    int DayNumber() const noexcept { return m_date.Day(); }
    const Engine::Ref<Engine::Image>& SelectedDayBackground() const noexcept { return m_selectedDayBackground; }
    const Engine::Ref<Engine::Image>& SelectedDayBeforeBackground() const noexcept { return m_selectedDayBeforeBackground; }
    const Engine::Ref<Engine::Image>& LockImage() const noexcept { return m_lockImage; }
    const Effects::EffectRef& ShowCompleteEffect() const noexcept { return m_showCompleteEffect; }

    void ShowCompleted(const Engine::DateTime& date);
    void ShowActiveMonth(const Engine::DateTime& date, bool unlocked);
    void ShowFromPreviousMonth(bool completed);
    // Activates the label and sets its text; an unset label is skipped.
    static void ShowDayNumber(const std::string& text, const Engine::Ref<Engine::TextLabel>& label);

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::DateTime m_date = Engine::DateTime::MinValue();
};

} // namespace Client::Runtime
