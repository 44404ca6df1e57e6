#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Render/Camera.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventHandlers.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/UiSystem.h"

namespace Engine::Testing {

// A player's eye on a headless run: what the last frame drew (HeadlessRenderer's draw list)
// and a finger that presses where things are drawn, through the scripted input source, so
// the press takes the window's path (Engine::Input, then the event system's raycasts or the
// game's own pointer handling), never a call on an object.
//
// Finding a control is strict: its text or graphic must be drawn, the UI's topmost hit at the
// centre of what is drawn must belong to it, and something there must answer a click. Each
// failure names what is drawn and what takes the pointer instead:
// - drawn but not hit-testable: nothing takes the pointer there (a canvas without a raycaster);
// - covered: another graphic is topmost there;
// - hit-testable but not drawn: a control takes the pointer but the frame drew nothing of it
//   (AuditControls).
class PlayerEye {
public:
    struct Text {
        std::string text;
        Rect rect;
        std::string source; // the object that drew it
        std::string camera; // empty for overlay canvases
    };

    using StepFrame = std::function<void()>;

    PlayerEye(HeadlessRenderer& renderer, ScriptedInputSource& input, StepFrame frame)
        : m_renderer(renderer), m_input(input), m_frame(std::move(frame)) {}

    const DrawList& LastFrame() const noexcept { return m_renderer.LastFrame(); }

    // What a player can see: a command of no opacity is drawn for nobody.
    static bool Visible(const DrawCommand& c) { return c.color.a > 0.0f; }

    // ---- what is drawn ----
    std::vector<Text> Texts() const {
        std::vector<Text> texts;
        for (const DrawCommand& c : LastFrame().commands)
            if (c.kind == DrawCommand::Kind::Text && !c.text.empty() && Visible(c)) texts.push_back({c.text, c.Bounds(), c.source, c.camera});
        return texts;
    }
    // Every text drawn, one per line, for failure messages.
    std::string TextsDrawn() const {
        std::string all;
        for (const Text& t : Texts()) all += fmt::format("\n  '{}' by '{}' at {}", t.text, t.source, Describe(t.rect));
        return all.empty() ? std::string("\n  (no text is drawn)") : all;
    }
    // The texts drawn that read `text` exactly.
    std::vector<Text> TextsReading(const std::string& text) const {
        std::vector<Text> found;
        for (Text& t : Texts())
            if (t.text == text) found.push_back(std::move(t));
        return found;
    }
    // Whether `text` is drawn; the failure lists the texts that are.
    ::testing::AssertionResult Shows(const std::string& text) const {
        if (!TextsReading(text).empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no text '" << text << "' is drawn; the frame drew:" << TextsDrawn();
    }
    // Whether the object named `source` drew the text `text` (its label's text as drawn).
    ::testing::AssertionResult ShowsAt(const std::string& source, const std::string& text) const {
        std::string read;
        for (const Text& t : Texts())
            if (t.source == source) {
                if (t.text == text) return ::testing::AssertionSuccess();
                read += fmt::format(" '{}'", t.text);
            }
        if (read.empty()) return ::testing::AssertionFailure() << "'" << source << "' draws no text; the frame drew:" << TextsDrawn();
        return ::testing::AssertionFailure() << "'" << source << "' draws" << read << ", not '" << text << "'";
    }

    // The commands drawn by objects named `source` (or by the one object `object`).
    std::vector<const DrawCommand*> DrawnBy(const std::string& source) const {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& c : LastFrame().commands)
            if (c.source == source && Visible(c)) found.push_back(&c);
        return found;
    }
    std::vector<const DrawCommand*> DrawnBy(const GameObject& object) const {
        std::vector<const DrawCommand*> found;
        for (const DrawCommand& c : LastFrame().commands)
            if (c.object == &object && Visible(c)) found.push_back(&c);
        return found;
    }
    // The box around what `object` and everything below it drew, as far as its clip (a mask,
    // a scroll view's viewport) lets it show; empty when nothing shows.
    std::optional<Rect> DrawnArea(const GameObject& object) const {
        std::optional<Rect> area;
        const std::set<const GameObject*> below = Subtree(object);
        for (const DrawCommand& c : LastFrame().commands) {
            if (!c.object || !Visible(c) || !below.count(c.object)) continue;
            Rect b = c.Bounds();
            if (c.clip) {
                const Rect& clip = *c.clip;
                if (b.xMax() <= clip.xMin() || b.xMin() >= clip.xMax() || b.yMax() <= clip.yMin() || b.yMin() >= clip.yMax())
                    continue;
                b = Rect::MinMaxRect(std::max(b.xMin(), clip.xMin()), std::max(b.yMin(), clip.yMin()),
                                     std::min(b.xMax(), clip.xMax()), std::min(b.yMax(), clip.yMax()));
            }
            area = area ? Rect::MinMaxRect(std::min(area->xMin(), b.xMin()), std::min(area->yMin(), b.yMin()),
                                           std::max(area->xMax(), b.xMax()), std::max(area->yMax(), b.yMax()))
                        : b;
        }
        return area;
    }

    // No object drawn by two cameras (a camera that sees layers not its own draws them twice).
    ::testing::AssertionResult NoObjectDrawnByTwoCameras() const {
        std::map<const GameObject*, std::set<std::string>> cameras;
        std::map<const GameObject*, std::string> names;
        for (const DrawCommand& c : LastFrame().commands) {
            if (!c.object || c.camera.empty()) continue;
            cameras[c.object].insert(c.camera);
            names[c.object] = c.source;
        }
        std::string twice;
        for (const auto& [object, seen] : cameras)
            if (seen.size() > 1) {
                twice += fmt::format("\n  '{}' by", names[object]);
                for (const std::string& camera : seen) twice += fmt::format(" '{}'", camera);
            }
        if (twice.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "objects drawn by more than one camera:" << twice;
    }

    // A player looking on: one frame goes by with no input.
    void Wait() { m_frame(); }

    // ---- the finger ----
    // A press and a release at `at` (screen pixels, y up), a frame after each.
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
    void Press(Vector2 at) {
        m_input.MovePointer(at);
        m_input.PressPointer(at);
        m_frame();
    }
    void MoveTo(Vector2 at, int steps = 1) {
        Vector2 from = m_pointer;
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            m_input.MovePointer(from + (at - from) * t);
            m_frame();
        }
        m_pointer = at;
    }
    void Release(Vector2 at) {
        m_input.MovePointer(at);
        m_input.ReleasePointer(at);
        m_pointer = at;
        m_frame();
    }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 8) {
        Press(from);
        m_pointer = from;
        MoveTo(to, steps);
        Release(to);
    }

    // The control under the drawn text `text`, checked (below), then tapped at its centre.
    ::testing::AssertionResult TapText(const std::string& text) {
        Vector2 at;
        ::testing::AssertionResult found = FindTextControl(text, at);
        if (!found) return found;
        Tap(at);
        return ::testing::AssertionSuccess();
    }
    // The same for a control found by what `object` (and its children) drew.
    ::testing::AssertionResult TapObject(const GameObject& object) {
        Vector2 at;
        ::testing::AssertionResult found = FindObjectControl(object, at);
        if (!found) return found;
        Tap(at);
        return ::testing::AssertionSuccess();
    }

    // Where the control that shows `text` takes a press: the centre of the drawn text, whose
    // topmost UI hit must be the text's object or an object above it, with a click handler
    // on the way up. Fails when the text is not drawn, drawn more than once, drawn where
    // nothing takes the pointer, or covered.
    ::testing::AssertionResult FindTextControl(const std::string& text, Vector2& at) const {
        std::vector<const DrawCommand*> drawn;
        for (const DrawCommand& c : LastFrame().commands)
            if (c.kind == DrawCommand::Kind::Text && c.text == text && Visible(c)) drawn.push_back(&c);
        if (drawn.empty()) return ::testing::AssertionFailure() << "no text '" << text << "' is drawn; the frame drew:" << TextsDrawn();
        if (drawn.size() > 1)
            return ::testing::AssertionFailure() << "the text '" << text << "' is drawn " << drawn.size()
                                                 << " times; which control is meant?" << TextsDrawn();
        return CheckHit(*drawn.front(), fmt::format("the text '{}'", text), at);
    }
    ::testing::AssertionResult FindObjectControl(const GameObject& object, Vector2& at) const {
        std::optional<Rect> area = DrawnArea(object);
        if (!area)
            return ::testing::AssertionFailure() << "'" << object.Name() << "' is not drawn (nor anything below it)";
        const DrawCommand* top = nullptr;
        const std::set<const GameObject*> below = Subtree(object);
        for (const DrawCommand& c : LastFrame().commands)
            if (c.object && Visible(c) && below.count(c.object) && c.Bounds().Contains(area->center())) top = &c;
        DrawCommand probe;
        probe.points = {{area->xMin(), area->yMin()}, {area->xMax(), area->yMax()}};
        probe.source = top ? top->source : object.Name();
        probe.object = top ? top->object : &object;
        return CheckHit(probe, fmt::format("'{}'", object.Name()), at);
    }

    // Every interactable control on an active object of the open scenes, checked both ways:
    // drawn controls must take the pointer at their centre, and a control that takes the
    // pointer must be drawn. A control held under a screen cover (a drawn control over the
    // whole screen that answers clicks itself, such as the ad blocker), or drawn before it, is
    // not a fault.
    ::testing::AssertionResult AuditControls(SceneManager& scenes) const {
        std::string faults;
        const GameObject* cover = ScreenCover(scenes);
        ForEachObject(scenes, [&](GameObject& object) {
            for (const Ref<Selectable>& s : object.GetComponentsInChildren<Selectable>()) {
                const Selectable* control = s.Get();
                if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
                const GameObject& owner = control->GetGameObject();
                std::optional<Rect> area = DrawnArea(owner);
                if (area) {
                    Vector2 at;
                    DrawCommand probe;
                    probe.points = {{area->xMin(), area->yMin()}, {area->xMax(), area->yMax()}};
                    probe.source = owner.Name();
                    probe.object = &owner;
                    if (cover && !IsBelow(&owner, cover) && DrawnBefore(owner, *cover)) continue; // hidden under the cover
                    ::testing::AssertionResult hit = CheckHit(probe, fmt::format("the control '{}'", owner.Name()), at);
                    if (!hit && !(cover && !IsBelow(&owner, cover) && IsBelow(UiSystem::Raycast(at).gameObject.Get(), cover)))
                        faults += fmt::format("\n  {}", hit.message());
                    continue;
                }
                for (const RaycastResult& r : UiSystem::RaycastAll(ScreenCentre(owner)))
                    if (r.gameObject && IsBelow(r.gameObject.Get(), &owner)) {
                        faults += fmt::format("\n  the control '{}' is hit-testable (by its graphic '{}') but not drawn",
                                              owner.Name(), r.gameObject->Name());
                        break;
                    }
            }
            return false; // GetComponentsInChildren covered the whole root
        });
        if (faults.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "controls a player cannot use as drawn:" << faults;
    }

    // The drawn, clickable control whose drawing covers the whole screen; null when none.
    const GameObject* ScreenCover(SceneManager& scenes) const {
        const DrawList& frame = LastFrame();
        const GameObject* cover = nullptr;
        ForEachObject(scenes, [&](GameObject& object) {
            for (const Ref<Selectable>& s : object.GetComponentsInChildren<Selectable>()) {
                const Selectable* control = s.Get();
                if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable()) continue;
                const std::optional<Rect> area = DrawnArea(control->GetGameObject());
                if (area && area->xMin() <= 0 && area->yMin() <= 0 && area->xMax() >= static_cast<float>(frame.screenWidth) &&
                    area->yMax() >= static_cast<float>(frame.screenHeight) && HasClickHandler(control->GetGameObject()))
                    cover = &control->GetGameObject();
            }
            return false;
        });
        return cover;
    }

    // True when everything `object` and its children drew comes before the first command of `later`.
    bool DrawnBefore(const GameObject& object, const GameObject& later) const {
        const auto& commands = LastFrame().commands;
        std::size_t last = 0, first = commands.size();
        bool drawn = false;
        const std::set<const GameObject*> belowObject = Subtree(object), belowLater = Subtree(later);
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (!commands[i].object || !Visible(commands[i])) continue;
            if (belowObject.count(commands[i].object)) {
                last = i;
                drawn = true;
            }
            if (first == commands.size() && belowLater.count(commands[i].object)) first = i;
        }
        return drawn && last < first;
    }

    // `root` and every object below it, by identity. A draw command's object is looked up
    // here and never dereferenced: it may have been destroyed since its frame was drawn (a
    // scene unloaded after the last frame).
    static std::set<const GameObject*> Subtree(const GameObject& root) {
        std::set<const GameObject*> all;
        std::vector<const Transform*> open{&root.GetTransform()};
        while (!open.empty()) {
            const Transform* t = open.back();
            open.pop_back();
            all.insert(&t->GetGameObject());
            for (int i = 0; i < t->ChildCount(); ++i) open.push_back(&t->GetChild(i));
        }
        return all;
    }

    // True when `object` is `ancestor` or below it (both alive).
    static bool IsBelow(const GameObject* object, const GameObject* ancestor) {
        for (const GameObject* o = object; o; o = o->Parent())
            if (o == ancestor) return true;
        return false;
    }

    // A screen rectangle as "(x0, y0)-(x1, y1)" for failure messages.
    static std::string Describe(const Rect& r) {
        return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.xMin(), r.yMin(), r.xMax(), r.yMax());
    }

private:

    // The centre of `drawn` must be taken by its object or one above it, and a click
    // handler must answer there.
    ::testing::AssertionResult CheckHit(const DrawCommand& drawn, const std::string& what, Vector2& at) const {
        Rect bounds = drawn.Bounds();
        if (drawn.clip) {
            const Rect& c = *drawn.clip;
            bounds = Rect::MinMaxRect(std::max(bounds.xMin(), c.xMin()), std::max(bounds.yMin(), c.yMin()),
                                      std::min(bounds.xMax(), c.xMax()), std::min(bounds.yMax(), c.yMax()));
        }
        at = bounds.center();
        const DrawList& frame = LastFrame();
        if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(frame.screenWidth) || at.y >= static_cast<float>(frame.screenHeight))
            return ::testing::AssertionFailure() << what << " (drawn by '" << drawn.source << "') is drawn off the screen at "
                                                 << Describe(bounds);
        RaycastResult top = UiSystem::Raycast(at);
        if (!top.IsValid())
            return ::testing::AssertionFailure() << what << " (drawn by '" << drawn.source << "' at " << Describe(bounds)
                                                 << ") is drawn but not hit-testable: nothing takes the pointer at ("
                                                 << at.x << ", " << at.y << ")";
        const GameObject* hit = top.gameObject.Get();
        const GameObject* handler = hit;
        while (handler && !HasClickHandler(*handler)) handler = handler->Parent();
        // The drawn object is compared by identity only: it may be gone since its frame.
        const bool owns = drawn.object && (Subtree(*hit).count(drawn.object) || IsBelow(hit, drawn.object) ||
                                           (handler && Subtree(*handler).count(drawn.object)));
        if (!owns)
            return ::testing::AssertionFailure() << what << " (drawn by '" << drawn.source << "' at " << Describe(bounds)
                                                 << ") is covered: '" << hit->Name() << "' takes the pointer at (" << at.x
                                                 << ", " << at.y << ")";
        if (!handler)
            return ::testing::AssertionFailure() << what << " (drawn by '" << drawn.source << "') takes the pointer at '"
                                                 << hit->Name() << "', but nothing above it answers a click";
        return ::testing::AssertionSuccess();
    }

    static bool HasClickHandler(const GameObject& object) {
        for (int i = 0; i < object.ComponentCount(); ++i) {
            const Component& c = object.GetComponentAt(i);
            auto* behaviour = dynamic_cast<const Behaviour*>(&c);
            if (dynamic_cast<const IPointerClickHandler*>(&c) && (!behaviour || behaviour->IsActiveAndEnabled())) return true;
        }
        return false;
    }

    // The centre of a control's rectangle on the screen (overlay canvases: world = pixels;
    // camera canvases through their camera).
    static Vector2 ScreenCentre(const GameObject& object) {
        Vector3 p = object.GetTransform().Position();
        if (auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform())) {
            auto corners = rect->GetWorldCorners();
            p = (corners[0] + corners[2]) * 0.5f;
        }
        if (Ref<Canvas> canvas = object.GetComponentInParent<Canvas>())
            if (const Camera* camera = canvas->EventCamera()) {
                Vector3 s = camera->WorldToScreenPoint(p);
                return {s.x, s.y};
            }
        return {p.x, p.y};
    }

    template <typename F>
    static void ForEachObject(SceneManager& scenes, F&& visit) {
        auto roots = [&](const Scene& scene) {
            if (!scene.IsLoaded()) return;
            for (const Ref<GameObject>& root : scene.GetRootGameObjects())
                if (GameObject* r = root.Get(); r && r->ActiveInHierarchy()) visit(*r);
        };
        for (int i = 0; i < scenes.SceneCount(); ++i) roots(scenes.GetSceneAt(i));
        roots(scenes.PersistentScene());
    }

    HeadlessRenderer& m_renderer;
    ScriptedInputSource& m_input;
    StepFrame m_frame;
    Vector2 m_pointer;
};

} // namespace Engine::Testing
