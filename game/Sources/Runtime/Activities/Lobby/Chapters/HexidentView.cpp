/*
 * Keeps a hexident's object switched off until it is shown, whichever of Awake and Show comes
 * first.
 */
#include "game/Sources/Runtime/Activities/Lobby/Chapters/HexidentView.h"

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

void HexidentView::Awake() {
    if (!m_shown) GetGameObject().SetActive(false);
}

void HexidentView::Show() {
    // Set before the activation, so an Awake that this activation triggers sees it and does not
    // hide the object again.
    m_shown = true;
    GetGameObject().SetActive(true);
}

void HexidentView::ShowWithEffect() {
    Show();
    if (m_appearEffect) m_appearEffect->Play();
}

} // namespace Client::Runtime
