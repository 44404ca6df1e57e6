/*
 * Lays out the three overlays that close a streak event and wires them to their trees. Each
 * overlay is a full-size dark layer with a panel, built by the same helpers and left off; a tree
 * that shows it and a button that runs its closing tree are then added. The countdown tree comes
 * last and ties the overlays together, as it refers to the trees that show the completion and the
 * end. Parts hands the caller references to the overlays, the showing trees and the countdown.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakEventEndOverlays.h"

#include <string>

#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/CloseEndStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/EndCongratsStreakBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Streak/EventEnd/HideCompleteStreakBehaviorTree.h"
#include "game/Sources/Runtime/System/Look/CanvasFade.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Scenes/ChildObject.h"
#include "game/Sources/Runtime/System/UI/TreeButtons.h"

namespace Client::Runtime::StreakEventEndOverlays {

namespace {

// Plain pointers for use while Add does its wiring; what outlasts the call is kept as Refs in
// Parts and in the trees.
struct Overlay {
    Engine::GameObject* object;
    Engine::GameObject* panel;
};

// A dark layer keeping the touches under it and a panel with its heading.
Overlay AddOverlay(Engine::Transform& parent, const std::string& name, const std::string& heading) {
    // Anchors from {0, 0} to {1, 1} stretch the layer over the whole parent, so no spot beside the
    // panel is left uncovered.
    Engine::GameObject& overlay = Look::Stretched(name, parent, {0, 0}, {1, 1});
    Look::Shape(overlay, nullptr, {0, 0, 0, 0.75f}, true);
    overlay.AddComponent<Engine::Button>(); // a press beside the panel does nothing
    // Above the strip, whose text the end overlay writes.
    Engine::GameObject& panel = Look::Stretched("Panel", overlay.GetTransform(), {0.06f, 0.42f}, {0.94f, 0.8f});
    Look::Panel(panel);
    Look::Label(Look::Box("Heading", panel.GetTransform(), {0.5f, 1}, {0, -90}, {860, 120}), Look::FontSize::Heading, Look::Palette::Accent)
        .SetText(heading);
    // Turning the layer off hides the panel with it, including the texts and buttons that Add puts
    // in later, so these need no switching of their own.
    overlay.SetActive(false);
    return {&overlay, &panel};
}

// Returns the label so that Add can either write a fixed text or hand the label to a tree, as it
// does for the completion's title.
Engine::TextLabel& Body(Engine::GameObject& panel, const std::string& name) {
    return Look::Label(Look::Box(name, panel.GetTransform(), {0.5f, 0.5f}, {0, 20}, {860, 240}), Look::FontSize::Body);
}

// The caption also names the object: "Continue" gives "ContinueButton". Changing a caption
// therefore renames its button.
void CloseButton(Engine::GameObject& panel, const char* text, BehaviorTree::Engine::ComponentBehaviorTree<>& tree) {
    Engine::GameObject& button = Look::Box(std::string(text) + "Button", panel.GetTransform(), {0.5f, 0}, {0, 110}, {420, 130});
    TreeButtons::RunOnClick(Look::Button(button, text, Look::Palette::Button, Look::FontSize::Heading), tree, tree.GetGameObject());
}

} // namespace

Parts Add(Engine::Transform& parent, Engine::GameObject& trees, const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>& close,
          const Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>& reinit) {
    Parts parts;
    const Overlay congrats = AddOverlay(parent, "CongratsOverlay", "Congratulations!");
    Body(*congrats.panel, "Text").SetText("You reached the last chest of the path!");
    // The effect handed over as `m_hexidentsEffect` is this fade of the overlay's own canvas group
    // between 0 and 1.
    auto& hexidents = Look::AddFade(*congrats.object, congrats.object->AddComponent<Engine::CanvasGroup>(), 0.0f, 1.0f, 0.3f);
    auto& showCongrats = Child("ShowCongrats", trees).AddComponent<ShowCongratsStreakBehaviorTree>();
    // Set on each tree made here, the countdown included.
    showCongrats.m_disableCache = true;
    showCongrats.m_congratsStreakOverlay = *congrats.object;
    showCongrats.m_hexidentsEffect = Engine::Ref<Effects::Effect<>>(&hexidents);
    auto& endCongrats = Child("EndCongrats", trees).AddComponent<EndCongratsStreakBehaviorTree>();
    endCongrats.m_disableCache = true;
    // This closing tree is given its overlay and no `close` tree, unlike those of the completion
    // and the end.
    endCongrats.m_congratsStreakOverlay = *congrats.object;
    CloseButton(*congrats.panel, CongratsCloseText, endCongrats);
    parts.congrats = *congrats.object;
    parts.showCongrats = showCongrats;

    const Overlay complete = AddOverlay(parent, "CompleteOverlay", "Well done!");
    auto& showComplete = Child("ShowComplete", trees).AddComponent<ShowCompleteStreakBehaviorTree>();
    showComplete.m_disableCache = true;
    showComplete.m_completeStreakOverlay = *complete.object;
    // The label is left without text here; the tree receives it to fill in.
    showComplete.m_title = Body(*complete.panel, "Title");
    auto& hideComplete = Child("HideComplete", trees).AddComponent<HideCompleteStreakBehaviorTree>();
    hideComplete.m_disableCache = true;
    hideComplete.m_closeTree = close;
    CloseButton(*complete.panel, CompleteCloseText, hideComplete);
    parts.complete = *complete.object;
    parts.showComplete = showComplete;

    const Overlay end = AddOverlay(parent, "EndOverlay", "Ended");
    Body(*end.panel, "Text").SetText("The time of this event is up. A new one starts soon!");
    auto& showEnd = Child("ShowEnd", trees).AddComponent<ShowEndStreakBehaviorTree>();
    showEnd.m_disableCache = true;
    showEnd.m_endStreakOverlay = *end.object;
    auto& closeEnd = Child("CloseEnd", trees).AddComponent<CloseEndStreakBehaviorTree>();
    closeEnd.m_disableCache = true;
    closeEnd.m_endStreakOverlay = *end.object;
    closeEnd.m_closeTree = close;
    // The end's closing tree receives both ways on, `close` and `reinit`; the choice between them
    // is made in that tree, not here.
    closeEnd.m_reinitStreakBehaviorTree = reinit;
    CloseButton(*end.panel, EndCloseText, closeEnd);
    parts.end = *end.object;
    parts.showEnd = showEnd;

    auto& timer = Child("Countdown", trees).AddComponent<StreakPopupTimerBehaviorTree>();
    timer.m_disableCache = true;
    // Held by base type, so the countdown can refer to either tree without its concrete class.
    // Both must already exist at this point, which is why the countdown is wired after the
    // overlays.
    timer.m_endStreakTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&showEnd);
    timer.m_showCompleteStreakBehaviorTree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(&showComplete);
    timer.m_congratsStreakOverlay = *congrats.object;
    parts.timer = timer;
    return parts;
}

} // namespace Client::Runtime::StreakEventEndOverlays
