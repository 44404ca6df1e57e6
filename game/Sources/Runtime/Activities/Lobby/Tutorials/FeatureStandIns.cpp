#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureStandIns.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/Header/AssetSceneTrees.h"
#include "game/Sources/Runtime/Activities/Lobby/Tutorials/FeatureShownMark.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "game/Sources/Runtime/System/Trees/ButtonTree.h"

namespace Client::Runtime::FeatureStandIns {

namespace {

constexpr int SortingOrder = 60; // over the lobby, its header and its popups

} // namespace

Engine::SceneBuilder Builder(std::string scene, std::string title) {
    return [scene = std::move(scene), title = std::move(title)](Engine::SceneBuildContext& context) {
        context.CreateGameObject(scene).AddComponent<FeatureShownMark>().m_sceneName = scene;
        Engine::GameObject& canvas = Look::Canvas(scene + "Canvas", nullptr, SortingOrder);
        Look::Shape(Look::Stretched("Dim", canvas.GetTransform(), {0, 0}, {1, 1}), nullptr, {0, 0, 0, 0.6f}, true);
        Engine::GameObject& panel = Look::Box("Panel", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {800, 500});
        Look::Panel(panel);
        Look::Label(Look::Box("Title", panel.GetTransform(), {0.5f, 1}, {0, -100}, {700, 110}), Look::FontSize::Heading).SetText(title);
        Engine::GameObject& close = Look::Box("CloseButton", panel.GetTransform(), {0.5f, 0}, {0, 120}, {420, 130});
        auto& button = Look::Button(close, CloseText, Look::Palette::Button, Look::FontSize::Heading);
        ButtonTree<UnloadAssetSceneBehaviorTree>(close, button).m_sceneName = scene;
    };
}

void AddBuilders(BehaviorTree::Engine::Assets::GameSceneTable& table) {
    const std::vector<std::string> missing = table.MissingBuilders();
    for (const Feature& feature : Features)
        if (std::find(missing.begin(), missing.end(), feature.scene) != missing.end())
            table.SetBuilder(feature.scene, Builder(feature.scene, feature.title));
}

void OpenFeatureStandInBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
}

BehaviorTree::NodePtr OpenFeatureStandInBehaviorTree::Build() {
    return OpenScenes::LoadUnlessOpen(m_sceneName, Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadScene(m_sceneName));
}

} // namespace Client::Runtime::FeatureStandIns
