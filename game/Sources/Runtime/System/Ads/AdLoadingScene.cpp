/*
 * Builds the popup's objects in code and registers that builder in the game's scene table. Each
 * button carries its own tree component, chosen by template argument, and both trees get the same
 * canvas raycaster, so a press on either one blocks further presses on both.
 */
#include "game/Sources/Runtime/System/Ads/AdLoadingScene.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Ads/AdLoadingWindowTrees.h"
#include "game/Sources/Runtime/System/Ads/ShowRewardedVideoTree.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"

namespace Client::Runtime::AdLoadingScene {

namespace {

// The tree type alone decides what the button does, the rest is looks and place. TTree has to be a
// component with an m_sceneRaycaster field.
template <typename TTree>
void TreeButton(Engine::Transform& parent, const char* name, const char* text, Engine::Vector2 position, Engine::Color color,
                Engine::GraphicRaycaster& raycaster) {
    // With x at -200 and 200 and a width of 340, the two buttons are 400 apart and leave a gap of
    // 60.
    Engine::GameObject& object = Look::Box(name, parent, {0.5f, 0.5f}, position, {340, 140});
    auto& button = Look::Button(object, text, color, Look::FontSize::Heading);
    auto& tree = object.AddComponent<TTree>();
    // The tree copies this reference into its first step when it is built, so it has to be set
    // before then; with an empty one that step does nothing.
    tree.m_sceneRaycaster = Engine::Ref<Engine::GraphicRaycaster>(&raycaster);
    TreeButtons::RunOnClick(button, tree, object);
}

} // namespace

void Build(Engine::SceneBuildContext&) {
    Engine::GameObject& canvas = Look::Canvas("AdLoadingCanvas", nullptr, SortingOrder);
    // Relies on Look::Canvas having put a raycaster on the canvas object.
    auto& raycaster = *canvas.GetComponent<Engine::GraphicRaycaster>();
    Engine::GameObject& backdrop = Look::Stretched("Backdrop", canvas.GetTransform(), {0, 0}, {1, 1});
    Look::Shape(backdrop, nullptr, {0, 0, 0, 0.6f}, true); // takes the touches meant for what lies below
    Engine::GameObject& panel = Look::Box("Panel", canvas.GetTransform(), {0.5f, 0.5f}, {0, 0}, {880, 620});
    Look::Panel(panel);
    Engine::Transform& at = panel.GetTransform();
    Look::Label(Look::Box("Title", at, {0.5f, 0.5f}, {0, 210}, {800, 110}), Look::FontSize::Heading).SetText("Loading video");
    Look::Label(Look::Box("Message", at, {0.5f, 0.5f}, {0, 70}, {800, 120}), Look::FontSize::Body, Look::Palette::TextDim)
        .SetText("The video is not ready yet");
    TreeButton<RetryAdLoadingWindowTree>(at, "RetryButton", "Retry", {-200, -170}, Look::Palette::Button, raycaster);
    TreeButton<CloseAdLoadingWindowTree>(at, "CloseButton", "Cancel", {200, -170}, Look::Palette::ButtonSecondary, raycaster);
}

// The window trees unload the popup by this same constant, so the registered name and the unloaded
// one cannot drift apart.
void AddBuilder(BehaviorTree::Engine::Assets::GameSceneTable& table) { table.SetBuilder(ShowRewardedVideoTree::AdLoadingScene, Build); }

} // namespace Client::Runtime::AdLoadingScene
