/*
 * Builds the shared background's objects, wires the view, the commands and the loading tree to
 * them, and returns the view. The canvas and its layers come first, because everything after them
 * holds references to those objects. The installer then binds the view on the application context,
 * and the loading tree is added last, on a separate object.
 */
#include "game/Sources/Runtime/Activities/Lobby/BackgroundScene.h"

#include <memory>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Render/LayerMask.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundInstaller.h"
#include "game/Sources/Runtime/Activities/Shared/Background/ResetBackgroundsCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/LoadChapterBackgroundsBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"

namespace Client::Runtime::BackgroundScene {
namespace {

// A full-screen UI object under `parent`.
Engine::GameObject& Layer(Engine::SceneBuildContext& context, const std::string& name, Engine::Transform& parent) {
    Engine::GameObject& object = context.CreateGameObject<Engine::RectTransform>(name, &parent);
    // The object was created with a RectTransform, so the cast holds; on any other transform the
    // reference cast would throw.
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    // Anchors at opposite corners with a zero size delta make the layer exactly as large as its
    // parent, and it follows when the parent is resized.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

} // namespace

Engine::Ref<BackgroundView> Build(Engine::SceneBuildContext& context) {
    Engine::DiContainer& application = Engine::Runtime::Current().ApplicationContext();
    Engine::GameObject& canvasObject = context.CreateGameObject<Engine::RectTransform>("BackgroundCanvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas.SetSortingOrder(-100); // behind the screens drawn over it while it has no camera
    canvasObject.SetLayer(Engine::LayerMask::NameToLayer("UI")); // the layer its cameras draw
    auto& view = canvasObject.AddComponent<BackgroundView>();
    view.m_canvas = canvas;
    // This group sits on the canvas object and so covers the whole background, while the two
    // groups made below cover only the next biome and the level.
    view.m_backgroundCanvasGroup = canvasObject.AddComponent<Engine::CanvasGroup>();

    auto& backdrop = Layer(context, "Backdrop", canvasObject.GetTransform()).AddComponent<Engine::Image>();
    backdrop.SetColor(Look::Palette::Background);
    // The backdrop fills the screen, so it must not take pointer hits.
    backdrop.SetRaycastTarget(false);
    Engine::GameObject& current = Layer(context, CurrentIslandsName, canvasObject.GetTransform());
    Engine::GameObject& nextBiome = Layer(context, "NextBiome", canvasObject.GetTransform());
    view.m_nextBiomeCanvasGroup = nextBiome.AddComponent<Engine::CanvasGroup>();
    // Placed inside the next biome's object, so whatever is loaded under it takes that group's
    // alpha.
    Engine::GameObject& next = Layer(context, NextIslandName, nextBiome.GetTransform());
    Engine::GameObject& level = Layer(context, LevelName, canvasObject.GetTransform());
    view.m_levelCanvasGroup = level.AddComponent<Engine::CanvasGroup>();
    // Until the lobby fades them in: the next chapter's background and the level's.
    view.m_nextBiomeCanvasGroup->SetAlpha(0.0f);
    view.m_levelCanvasGroup->SetAlpha(0.0f);

    auto& installer = canvasObject.AddComponent<BackgroundInstaller>();
    // Must be set before the installer runs: InstallBindings skips the view's binding when this
    // reference is empty.
    installer.m_backgroundView = view;
    // Tested before installing, so that a second build in the same run leaves the first binding in
    // place. The new objects are still built and their view is still returned.
    if (application.HasBinding<BackgroundView>())
        Engine::Log::Warning("BackgroundScene: the application has a background already; this one is not bound");
    else
        Engine::Runtime::Current().InstallApplication(installer);
    canvasObject.AddComponent<ResetBackgroundsCommand>();

    Engine::GameObject& trees = context.CreateGameObject("Background");
    auto& load = trees.AddComponent<LoadChapterBackgroundsCommand>();
    // The parents are the inner layer objects, not the canvas, so each background lands under the
    // right canvas group.
    load.m_currentIslandsParent = current.GetTransform();
    load.m_nextIslandsParent = next.GetTransform();
    load.m_levelParent = level.GetTransform();
    auto& update = trees.AddComponent<UpdateBackgroundsCommand>();
    // Copied from the load command so that both commands work on the same three layers. A changed
    // parent above carries over to the update by itself.
    update.m_currentIslandsParent = load.m_currentIslandsParent;
    update.m_nextIslandsParent = load.m_nextIslandsParent;
    update.m_levelParent = load.m_levelParent;
    // The tree only receives the two commands; the layer parents reach it through them.
    auto& tree = StartedTree<LoadChapterBackgroundsBehaviorTree>(trees);
    tree.m_loadChapterBackgroundsCommand = load;
    tree.m_updateBackgroundsCommand = update;
    return view;
}

} // namespace Client::Runtime::BackgroundScene
