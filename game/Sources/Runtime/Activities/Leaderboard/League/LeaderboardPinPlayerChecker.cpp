/*
 * Shows or hides the two pinned copies from Update, which asks State each frame where the player's
 * row lies against the viewport. The node made by SetPlayer has to run first: it stores the row's
 * rectangle, fills the copies and sets m_init, without which Update returns at once. m_isPinned
 * carries between frames whether a copy is up.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardPinPlayerChecker.h"

#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {
void Show(const Engine::Ref<LeaderboardLeagueItemView>& row, bool shown) {
    if (row) row->GetGameObject().SetActive(shown);
}
} // namespace

BehaviorTree::NodePtr LeaderboardPinPlayerChecker::SetPlayer(BehaviorTree::ReadOnlyPropertyPtr<Engine::Ref<LeaderboardLeagueItemView>> playerItem) {
    return TreeNodes::Action([self = Engine::Ref<LeaderboardPinPlayerChecker>(*this), playerItem] {
        if (!self || !playerItem) return;
        const Engine::Ref<LeaderboardLeagueItemView> row = playerItem->Value();
        if (!row) return;
        // A transform that is not a RectTransform leaves m_playerRow empty, which State reports as
        // None and Update skips.
        self->m_playerRow = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&row->GetTransform()));
        for (const auto& copy : {self->m_topPinnedRow, self->m_bottomPinnedRow})
            if (copy) copy->Fill(row->LeagueLeaderboardPlayerModel);
        self->m_init = true;
    });
}

LeaderboardPlayerPinState LeaderboardPinPlayerChecker::State() const {
    if (!m_playerRow || !m_scrollRect) return LeaderboardPlayerPinState::None;
    Engine::Ref<Engine::RectTransform> view = m_scrollRect->Viewport();
    if (!view) view = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&m_scrollRect->GetTransform()));
    if (!view) return LeaderboardPlayerPinState::None;
    // World corners put both rectangles in one space. With a viewport from y = 100 to 900, a row
    // whose bottom is at 910 gives Top, one whose top is at 90 gives Bottom, and one from 850 to
    // 950 gives None.
    const auto viewCorners = view->GetWorldCorners();
    const auto rowCorners = m_playerRow->GetWorldCorners();
    // Corners: bottom-left, top-left, top-right, bottom-right.
    if (rowCorners[0].y > viewCorners[1].y) return LeaderboardPlayerPinState::Top;
    if (rowCorners[1].y < viewCorners[0].y) return LeaderboardPlayerPinState::Bottom;
    return LeaderboardPlayerPinState::None;
}

void LeaderboardPinPlayerChecker::Update() {
    if (!m_init || !m_playerRow) return;
    const LeaderboardPlayerPinState state = State();
    if (state == LeaderboardPlayerPinState::None) {
        // The flag limits SetActive calls to the frames where the pinning changes.
        if (!m_isPinned) return;
        Show(m_topPinnedRow, false);
        Show(m_bottomPinnedRow, false);
        m_isPinned = false;
        return;
    }
    if (m_isPinned) return;
    Show(m_topPinnedRow, state == LeaderboardPlayerPinState::Top);
    Show(m_bottomPinnedRow, state == LeaderboardPlayerPinState::Bottom);
    m_isPinned = true;
}

} // namespace Client::Runtime
