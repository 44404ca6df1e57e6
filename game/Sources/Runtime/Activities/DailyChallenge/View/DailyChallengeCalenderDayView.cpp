/*
 * Switches on the parts of one calendar day cell and passes its button's clicks on as the Selected
 * event. The Show methods never switch a part off, so each expects a cell in its initial state and
 * is meant to be called once per cell. Clone and RemapReferences together make an independent cell
 * out of a template.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeCalenderDayView.h"

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

namespace {

void TurnOn(const Engine::Ref<Engine::Image>& image) {
    if (image) image->GetGameObject().SetActive(true);
}

} // namespace

void DailyChallengeCalenderDayView::ShowCompleted(const Engine::DateTime& date) {
    m_date = date;
    TurnOn(m_completedImage);
    ShowDayNumber(std::to_string(DayNumber()), m_dayNumberText);
}

void DailyChallengeCalenderDayView::ShowActiveMonth(const Engine::DateTime& date, bool unlocked) {
    m_date = date;
    // Only days of the month are compared, so the date has to lie in the current month: on the
    // 15th, day 16 is locked, and day 14 counts as past whatever its month.
    const int today = Engine::DateTime::Now().Day();
    const std::string number = std::to_string(DayNumber());
    if (DayNumber() > today) {
        ShowDayNumber(number, m_lockedDayNumberText);
        return;
    }
    if (DayNumber() == today || unlocked) TurnOn(m_lockImage);
    TurnOn(m_availableDayBackground);
    ShowDayNumber(number, m_dayNumberText);
}

// Leaves m_date alone, so DayNumber() does not tell which day such a cell stands for.
void DailyChallengeCalenderDayView::ShowFromPreviousMonth(bool completed) { TurnOn(completed ? m_completedImage : m_lockedPreviousMonthImage); }

void DailyChallengeCalenderDayView::ShowDayNumber(const std::string& text, const Engine::Ref<Engine::TextLabel>& label) {
    if (!label) return;
    label->GetGameObject().SetActive(true);
    label->SetText(text);
}

// Copies member by member so that Selected starts empty. A new member has to be added here too, or
// clones keep its default.
std::shared_ptr<Engine::Component> DailyChallengeCalenderDayView::Clone() const {
    auto copy = std::make_shared<DailyChallengeCalenderDayView>();
    copy->m_availableDayBackground = m_availableDayBackground;
    copy->m_selectedDayBackground = m_selectedDayBackground;
    copy->m_selectedDayBeforeBackground = m_selectedDayBeforeBackground;
    copy->m_completedImage = m_completedImage;
    copy->m_dayNumberText = m_dayNumberText;
    copy->m_lockedDayNumberText = m_lockedDayNumberText;
    copy->m_lockImage = m_lockImage;
    copy->m_lockedPreviousMonthImage = m_lockedPreviousMonthImage;
    copy->m_clickButton = m_clickButton;
    copy->m_showCompleteEffect = m_showCompleteEffect;
    copy->m_date = m_date;
    return copy; // a copy has no subscribers yet
}

// Lists the members that refer to scene objects; one left out would keep a clone tied to the
// template's object.
void DailyChallengeCalenderDayView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_availableDayBackground);
    map.Remap(m_selectedDayBackground);
    map.Remap(m_selectedDayBeforeBackground);
    map.Remap(m_completedImage);
    map.Remap(m_dayNumberText);
    map.Remap(m_lockedDayNumberText);
    map.Remap(m_lockImage);
    map.Remap(m_lockedPreviousMonthImage);
    map.Remap(m_clickButton);
    map.Remap(m_showCompleteEffect);
}

void DailyChallengeCalenderDayView::Awake() {
    if (!m_clickButton) return;
    // The listener holds a Ref instead of a raw this and tests it at each click before raising
    // Selected.
    m_clickButton->onClick.AddListener([self = Engine::Ref<DailyChallengeCalenderDayView>(this)] {
        if (self) self->Selected.Invoke(self);
    });
}

void DailyChallengeCalenderDayView::OnDestroy() {
    if (m_clickButton) m_clickButton->onClick.RemoveAllListeners();
}

} // namespace Client::Runtime
