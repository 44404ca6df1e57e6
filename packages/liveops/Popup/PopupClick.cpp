/*
 * Finds the button a component answers, by reference or by path, and holds the connection to its
 * click.
 */
#include "packages/liveops/Popup/PopupClick.h"

#include "engine/Scenes/GameObject.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace SolVendar::LiveOpsSdk {

void PopupClick::Bind(const Engine::Component& owner, std::function<void()> pressed) {
    // A button already set wins over the path.
    if (!m_button) {
        if (const Engine::GameObject* target = PopupObjectBelow(owner.GetGameObject(), m_path)) m_button = target->GetComponent<Engine::Button>();
    }
    if (!m_button) return;
    m_connection = m_button->onClick.Connect(std::move(pressed));
}

} // namespace SolVendar::LiveOpsSdk
