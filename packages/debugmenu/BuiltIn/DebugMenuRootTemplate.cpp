/*
 * Assembles the menu's object tree in code: a plain root with one child that carries the canvas,
 * its scaler and its raycaster. DebugMenuInstaller searches a copied root for that canvas and
 * hangs the screens under it.
 */
#include "packages/debugmenu/BuiltIn/DebugMenuRootTemplate.h"

#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasScaler.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/RectTransform.h"

namespace Velostra::DebugMenu {

Engine::GameObject& DebugMenuRootTemplate(Engine::Transform& parent) {
    Engine::GameObject& root = Engine::GameObject::Create("DebugMenuRoot", &parent);
    Engine::GameObject& canvasObject = Engine::GameObject::Create<Engine::RectTransform>("DebugCanvas", &root.GetTransform());
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(DebugCanvasSortingOrder);
    auto& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({720, 1280});
    // Weighs width and height equally. A 1440x2560 screen is twice the reference in both
    // directions, so its scale is 2 with any weight.
    scaler.SetMatchWidthOrHeight(0.5f);
    canvasObject.AddComponent<Engine::GraphicRaycaster>();
    return root;
}

} // namespace Velostra::DebugMenu
