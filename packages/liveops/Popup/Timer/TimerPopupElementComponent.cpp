/*
 * Draws a countdown to a stored moment. PopulateInternal keeps the target and clock and forces the
 * first drawing; Update then asks for a redraw, which is skipped while the whole seconds are
 * unchanged or once m_isExpired is set.
 */
#include "packages/liveops/Popup/Timer/TimerPopupElementComponent.h"

#include <string>

namespace SolVendar::LiveOpsSdk {

void TimerPopupElementComponent::PopulateInternal(const TimerLayoutValue& value, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                                                  const std::shared_ptr<ITime>& time) {
    m_useAuthoredModificator = static_cast<bool>(timerModificator);
    m_time = time;
    m_targetTime = value.TimeStamp;
    m_stringBuilder.clear();
    // Forced because the first span may equal the initial m_actualTimeSpan, and the label would
    // then keep its authored text.
    UpdateTimerVisualisation(true);
}

void TimerPopupElementComponent::Expire() {
    m_isExpired = true;
    OnTimerEnd.Invoke();
}

void TimerPopupElementComponent::UpdateTimerVisualisation(bool force) {
    if (m_targetTime == Engine::DateTime::MinValue() || m_isExpired || !m_time) return;
    // The span as shown: fractions of a second dropped.
    const Engine::TimeSpan left = m_targetTime - m_time->GetNowDataTime();
    Engine::TimeSpan remaining = Engine::TimeSpan::FromTicks(left.Ticks() - left.Ticks() % Engine::TimeSpan::TicksPerSecond);
    // Tests the untruncated span: half a second past the moment, remaining is already zero but
    // left is negative. At exactly zero "0s" shows and the timer has not ended yet.
    if (left < Engine::TimeSpan::Zero()) {
        m_isExpired = true;
        remaining = Engine::TimeSpan::Zero();
        OnTimerEnd.Invoke();
    }
    if (remaining == m_actualTimeSpan && !force) return;
    m_actualTimeSpan = remaining;
    m_stringBuilder.clear();
    int counter = 0;
    static const DefaultTimerModificator defaultSuffixes;
    // The component may have gone since it was filled; the default suffixes then serve.
    const BaseTimerModificator* authored = m_useAuthoredModificator ? timerModificator.Get() : nullptr;
    const ITimerModificator& suffixes = authored ? static_cast<const ITimerModificator&>(*authored) : defaultSuffixes;
    AppendTimespanPart(remaining.Days(), suffixes.GetDaysSuffix(), counter, false);
    AppendTimespanPart(remaining.Hours(), suffixes.GetHoursSuffix(), counter, false);
    AppendTimespanPart(remaining.Minutes(), suffixes.GetMinutesSuffix(), counter, false);
    AppendTimespanPart(remaining.Seconds(), suffixes.GetSecondsSuffix(), counter, true);
    if (Engine::TextGraphic* label = text.Get()) label->SetText(m_stringBuilder);
}

void TimerPopupElementComponent::AppendTimespanPart(int value, const std::string& suffix, int& counter, bool force) {
    if (counter >= TimeDisplayLimit) return;
    // Leading zeros are skipped, later ones kept: 1 h 0 min 7 s gives "1h 0m". Seconds are forced,
    // so a zero span gives "0s".
    if (value == 0 && counter == 0 && !force) return;
    if (counter > 0) m_stringBuilder += ' ';
    m_stringBuilder += std::to_string(value);
    m_stringBuilder += suffix;
    ++counter;
}

} // namespace SolVendar::LiveOpsSdk
