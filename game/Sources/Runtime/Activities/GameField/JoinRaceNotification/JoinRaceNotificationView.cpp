/*
 * Moves the banner by setting both anchors to one point, so its size does not stretch with the
 * canvas, and then its offset from that point.
 */
#include "game/Sources/Runtime/Activities/GameField/JoinRaceNotification/JoinRaceNotificationView.h"

#include "engine/Ui/RectTransform.h"

namespace Client::Runtime {

void JoinRaceNotificationView::PlaceFor(bool overWinScreen) {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&GetGameObject().GetTransform());
    if (!rect) return;
    const Placement& place = overWinScreen ? m_overWinScreen : m_inLevel;
    rect->SetAnchorMin(place.anchor);
    rect->SetAnchorMax(place.anchor);
    rect->SetAnchoredPosition(place.position);
}

} // namespace Client::Runtime
