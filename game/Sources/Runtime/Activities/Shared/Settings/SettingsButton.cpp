/*
 * Makes the settings button and, for the places that need it, a gate that decides each frame
 * whether the button takes presses. Add builds the box, its look and its tree but attaches no
 * gate; a caller that wants one adds ButtonGate and sets its button.
 */
#include "game/Sources/Runtime/Activities/Shared/Settings/SettingsButton.h"

#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiSystem.h"
#include "game/Sources/Runtime/Activities/Shared/Settings/ShowSettingsPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"

namespace Client::Runtime::SettingsButton {

Engine::GameObject& Add(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position) {
    Engine::GameObject& object = Look::Box(Name, parent, anchor, position, {220, 90});
    auto& button = Look::Button(object, Text, Look::Palette::Tile, Look::FontSize::Small);
    ButtonTree<ShowSettingsPopupBehaviorTree>(object, button);
    return object;
}

// An unset m_open counts as open. The raycast runs only when that check passes, and is skipped for
// a button without a RectTransform.
void ButtonGate::Update() {
    if (!m_button) return;
    bool open = !m_open || m_open();
    if (open) {
        // The first hit at the button's centre must be the button or a part of it.
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&m_button->GetGameObject().GetTransform());
        if (rect) {
            const auto corners = rect->GetWorldCorners();
            // Corners 0 and 2 are diagonal opposites, so their average is the centre.
            const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
            const std::vector<Engine::RaycastResult> hits = Engine::UiSystem::RaycastAll({centre.x, centre.y});
            const Engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
            open = top && top->GetTransform().IsChildOf(m_button->GetGameObject().GetTransform());
        }
    }
    // Written every frame, so a value set elsewhere lasts only until the next Update.
    m_button->SetInteractable(open);
}

} // namespace Client::Runtime::SettingsButton
