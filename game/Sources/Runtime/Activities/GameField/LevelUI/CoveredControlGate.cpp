/*
 * Casts one UI ray at the centre of a control and walks up the parents of the object it hits to
 * see whether that object belongs to the control, then stores the answer as its interactable flag.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelUI/CoveredControlGate.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiSystem.h"

namespace Client::Runtime {

namespace {

bool IsAtOrBelow(const Engine::GameObject* object, const Engine::GameObject& top) {
    for (; object; object = object->Parent())
        if (object == &top) return true;
    // A null object, or a parent chain that ends without meeting top, counts as covered.
    return false;
}

} // namespace

void CoveredControlGate::LateUpdate() {
    if (!m_control) return;
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&m_control->GetTransform());
    if (!rect) return;
    Engine::Vector3 centre{};
    for (const Engine::Vector3& corner : rect->GetWorldCorners()) centre = centre + corner * 0.25f;
    const Engine::RaycastResult hit = Engine::UiSystem::Raycast({centre.x, centre.y});
    const bool uncovered = IsAtOrBelow(hit.gameObject.Get(), m_control->GetGameObject());
    // Written only when the answer differs from the current flag.
    if (m_control->IsInteractable() != uncovered) m_control->SetInteractable(uncovered);
}

} // namespace Client::Runtime
