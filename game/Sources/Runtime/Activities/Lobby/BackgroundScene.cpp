#include "game/Sources/Runtime/Activities/Lobby/BackgroundScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Render/LayerMask.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundInstaller.h"
#include "game/Sources/Runtime/Activities/Lobby/ResetBackgroundsCommand.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"

namespace Client::Runtime::BackgroundScene {
namespace {

// A full-screen UI object under `parent`.
Engine::GameObject& Layer(Engine::SceneBuildContext& context, const std::string& name, Engine::Transform& parent) {
    Engine::GameObject& object = context.CreateGameObject<Engine::RectTransform>(name, &parent);
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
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
    view.m_backgroundCanvasGroup = canvasObject.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& chapters = Layer(context, "Chapters", canvasObject.GetTransform());
    const auto chapterSet = application.TryResolve<ChaptersConfiguration>();
    const std::size_t count = std::max<std::size_t>(1, chapterSet ? chapterSet->Count() : 0);
    for (std::size_t i = 0; i < count; ++i)
        view.m_canvasGroups.emplace_back(
            &Layer(context, "Chapter" + std::to_string(i), chapters.GetTransform()).AddComponent<Engine::CanvasGroup>());
    view.m_levelCanvasGroup = Layer(context, "Level", canvasObject.GetTransform()).AddComponent<Engine::CanvasGroup>();
    ResetBackgroundsCommand(view).Execute(0);

    auto& installer = canvasObject.AddComponent<BackgroundInstaller>();
    installer.m_backgroundView = view;
    if (application.HasBinding<BackgroundView>())
        Engine::Log::Warning("BackgroundScene: the application has a background already; this one is not bound");
    else
        Engine::Runtime::Current().InstallApplication(installer);
    return view;
}

} // namespace Client::Runtime::BackgroundScene
