/*
 * Builds in code a camera limited to the UI layer and a canvas that holds the stretched image for
 * the frozen frame. The overlay gets a reference to the image, and the installer gets references
 * to the overlay and the camera, so each object is made before the one that refers to it.
 */
#include "game/Sources/Runtime/System/UI/SystemGuiCameraScene.h"

#include "engine/App/Runtime.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Render/LayerMask.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/System/UI/UICameraInstaller.h"

namespace Client::Runtime {

void SystemGuiCameraScene::Build(Engine::SceneBuildContext& context) {
    Engine::GameObject& cameraObject = context.CreateGameObject("GUICamera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    // Only depth is cleared, so what cameras of lower depth have drawn stays visible behind the
    // UI.
    camera.SetClearFlags(Engine::CameraClearFlags::Depth);
    camera.SetDepth(10.0f);
    // The canvases given to it only: a camera that saw every layer would draw the board again.
    camera.SetCullingMask(1 << Engine::LayerMask::NameToLayer("UI"));

    Engine::GameObject& canvasObject = context.CreateGameObject<Engine::RectTransform>("LoadingOverlayCanvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(1000);

    Engine::GameObject& imageObject = context.CreateGameObject<Engine::RectTransform>("FrozenFrame", &canvasObject.GetTransform());
    auto& rect = dynamic_cast<Engine::RectTransform&>(imageObject.GetTransform());
    // Anchors at opposite corners with a zero size delta make the image exactly as large as its
    // canvas at any resolution.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = imageObject.AddComponent<Engine::RawImage>();
    imageObject.SetActive(false);

    auto& overlay = canvasObject.AddComponent<LoadingOverlay>();
    overlay.m_rawImage = Engine::Ref<Engine::RawImage>(&image);
    // Left enabled, its LateUpdate would start a capture without any Show.
    overlay.SetEnabled(false);

    auto& installer = canvasObject.AddComponent<UICameraInstaller>();
    installer.m_loadingOverlay = Engine::Ref<LoadingOverlay>(&overlay);
    installer.m_guiCamera = Engine::Ref<Engine::Camera>(&camera);
    // Comes last because the installer's two references must be set before it is run.
    Engine::Runtime::Current().InstallApplication(installer);
}

void SystemGuiCameraScene::AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(Name, Build); }

} // namespace Client::Runtime
