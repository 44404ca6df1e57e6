/*
 * Collects the current month's cells for the calendar window and redirects its references after a
 * clone.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"

namespace Client::Runtime {

void DailyChallengeWindowView::AddCurrentMonthDayViews(const std::vector<DayView>& cells) {
    // Appends without clearing or looking for duplicates: adding the same 30 cells twice leaves 60
    // entries.
    m_currentWeekDayViews.insert(m_currentWeekDayViews.end(), cells.begin(), cells.end());
}

void DailyChallengeWindowView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_popupCanvasGroup);
    // The loops take elements by reference, so that the Ref stored in the vector is remapped and
    // not a temporary copy.
    for (auto& slider : m_progressSliders) map.Remap(slider);
    map.Remap(m_rewardClaimOverlay);
    map.Remap(m_arrowLeft);
    map.Remap(m_arrowRight);
    map.Remap(m_pagesParent);
    map.Remap(m_playButtonParent);
    map.Remap(m_playButtonFree);
    map.Remap(m_playButtonAd);
    map.Remap(m_monthText);
    map.Remap(m_spacer4Weeks);
    map.Remap(m_spacer5Weeks);
    map.Remap(m_isHardLevelBadge);
    map.Remap(m_infoOverlay);
    map.Remap(m_appearanceEffect);
    map.Remap(m_descriptionText);
    for (auto& view : m_milestoneViews) map.Remap(view);
    map.Remap(m_tutorialObject);
    map.Remap(m_timerObject);
    for (auto& cell : m_currentWeekDayViews) map.Remap(cell);
}

} // namespace Client::Runtime
