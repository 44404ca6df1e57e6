/*
 * Fills the profile popup's scene with a dimmed backdrop, a titled panel and a button that unloads
 * the scene again. The scene's name comes from the tree that opens it, so opening and closing
 * cannot drift apart.
 */
#include "game/Sources/Runtime/Activities/Lobby/Header/ProfileSettingsStandInScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Bootstrap/ButtonTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/AssetSceneTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/OpenSettingsPopupBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime::ProfileSettingsStandInScene {

void Build(Engine::SceneBuildContext& context) {
    context.CreateGameObject(OpenSettingsPopupBehaviorTree::PopupScene);
    Engine::GameObject& canvas = Look::Canvas("PlayerProfileSettingsCanvas", nullptr, 40);
    // Black at 0.6 alpha, stretched from (0, 0) to (1, 1) to cover the whole canvas.
    Look::Shape(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), nullptr, {0, 0, 0, 0.6f}, true);
    Engine::GameObject& panel = Look::Box("Panel", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {800, 500});
    Look::Panel(panel);
    Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -100}, {700, 110}), Look::FontSize::Heading).SetText("Profile");
    Engine::GameObject& close = Look::Box("CloseButton", panel.GetTransform(), {0.5f, 0}, {0, 120}, {420, 130});
    auto& button = Look::Button(close, CloseText, Look::Palette::Button, Look::FontSize::Heading);
    // ButtonTree hands back the unload tree it ties to the button, so the scene name can be set on
    // it here. With any other name, Close would leave the popup loaded.
    ButtonTree<UnloadAssetSceneBehaviorTree>(close, button).m_sceneName = OpenSettingsPopupBehaviorTree::PopupScene;
}

} // namespace Client::Runtime::ProfileSettingsStandInScene
