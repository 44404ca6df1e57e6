/*
 * Draws the two popups in code and wires each button to the tree it runs. Add calls one template
 * twice, which builds the shared layout and differs only in texts and tree type, then returns the
 * objects and appear effects in the form PlayLevelChecks::Build takes. The caller's canvas is the
 * parent of both popups.
 */
#include "game/Sources/Runtime/Activities/Shared/Play/PlayPopups.h"

#include <string>
#include <utility>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/AssetBundle/CloseNewLevelsPopup.h"
#include "game/Sources/Runtime/System/AssetBundle/RestartApplicationBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/CanvasFade.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/behaviortree-engine/Core/RunInstructions/BehaviorTreeYieldInstruction.h"
#include "packages/behaviortree-engine/Core/Runners/ButtonRunner.h"

namespace Client::Runtime::PlayPopups {

namespace {

namespace BTE = BehaviorTree::Engine;

// What AddPopup gives back for showing the popup later: the object to switch on and the fade to
// play.
struct Popup {
    Engine::Ref<Engine::GameObject> object;
    Engine::Ref<Effects::Effect<>> appear;
};

// `Tree` has to be a component tree with an `m_resetEffect` field. The new component comes back
// through `tree`, so the caller can set fields that only its type has.
template <typename Tree>
Popup AddPopup(Engine::Transform& canvas, const std::string& name, const std::string& message, const std::string& buttonText, Tree*& tree) {
    Engine::GameObject& popup = Look::Stretched(name, canvas, {0, 0}, {1, 1});
    auto group = Engine::Ref<Engine::CanvasGroup>(&popup.AddComponent<Engine::CanvasGroup>());
    Look::Shape(popup, Look::Shapes::Box(), {0, 0, 0, 0.6f});
    // Corners are fractions of the parent: the panel takes 0.38 to 0.62 of the screen's height,
    // and inside it the button ends at 0.38, clear of the message that starts at 0.45.
    Engine::GameObject& panel = Look::Stretched("Panel", popup.GetTransform(), {0.1f, 0.38f}, {0.9f, 0.62f});
    Look::Panel(panel);
    Engine::GameObject& text = Look::Stretched("Message", panel.GetTransform(), {0.05f, 0.45f}, {0.95f, 0.9f});
    Look::Label(text, Look::FontSize::Body, Look::Palette::Text).SetText(message);
    Engine::GameObject& buttonObject = Look::Stretched("Button", panel.GetTransform(), {0.25f, 0.1f}, {0.75f, 0.38f});
    auto& button = Look::Button(buttonObject, buttonText, Look::Palette::Button, Look::FontSize::Body);
    tree = &buttonObject.AddComponent<Tree>();
    auto& runner = buttonObject.AddComponent<BTE::ButtonRunner>();
    // The runner needs all three: the button to listen to, the tree to run and the instruction for
    // running it.
    runner.m_button = button;
    runner.m_tree = Engine::Ref<BTE::ComponentBehaviorTree<>>(tree);
    runner.m_runInstruction = Engine::Ref<BTE::BehaviorTreeRunInstruction>(&buttonObject.AddComponent<BTE::BehaviorTreeYieldInstruction>());
    // Both fades work on the same canvas group: this one goes from 0 to 1 over 0.2, the reset
    // below from 1 to 0 with no duration.
    auto& appear = Look::AddFade(popup, group, 0.0f, 1.0f, 0.2f);
    tree->m_resetEffect = Engine::Ref<Effects::IPlayableEffect<>>(&Look::AddFade(popup, group, 1.0f, 0.0f, 0.0f));
    // Switching off the root hides the panel and the button with it.
    popup.SetActive(false);
    return {popup, Engine::Ref<Effects::Effect<>>(&appear)};
}

} // namespace

PlayLevelChecks::Popups Add(Engine::Transform& canvas) {
    // The pointer's type selects the tree that the template attaches; its null value is
    // overwritten.
    RestartApplicationBehaviorTree* restart = nullptr;
    const Popup loadMore = AddPopup(canvas, LoadMoreChaptersPopupName, LoadMoreChaptersText, "Restart", restart);
    CloseNewLevelsPopup* close = nullptr;
    const Popup comingSoon = AddPopup(canvas, NewLevelsComingSoonPopupName, NewLevelsComingSoonText, "OK", close);
    // Set after the call because the popup's object exists only then.
    close->m_popup = comingSoon.object;
    return {loadMore.object, loadMore.appear, comingSoon.object, comingSoon.appear};
}

} // namespace Client::Runtime::PlayPopups
