/*
 * Creates the button that is tied to the settings popup's show tree, placed under a parent the
 * caller chooses.
 */
#include "game/Sources/Runtime/Activities/SettingsPopup/SettingsButton.h"

#include "game/Sources/Runtime/Activities/Bootstrap/ButtonTree.h"
#include "game/Sources/Runtime/Activities/SettingsPopup/ShowSettingsPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime::SettingsButton {

Engine::GameObject& Add(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position) {
    Engine::GameObject& object = Look::Box(Name, parent, anchor, position, {220, 90});
    auto& button = Look::Button(object, Text, Look::Palette::Tile, Look::FontSize::Small);
    // The tree is attached last because it needs both the object and its finished button.
    ButtonTree<ShowSettingsPopupBehaviorTree>(object, button);
    return object;
}

} // namespace Client::Runtime::SettingsButton
