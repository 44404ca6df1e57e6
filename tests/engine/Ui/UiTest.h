/*
 * Gives UI tests a canvas and helpers that hang elements and images below it. ImageAt builds on
 * Element, which falls back to the canvas's own rect when no parent is passed, so both rely on the
 * constructor having set the canvas pointer.
 */
#pragma once

#include <string>

#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {

// A runtime with an 800x600 screen and an overlay canvas covering it.
struct UiTest : EngineTest {
    UiTest() {
        Screen::SetSize(800, 600);
        GameObject& object = GameObject::Create<RectTransform>("Canvas");
        canvas = &object.AddComponent<Canvas>();
        object.AddComponent<GraphicRaycaster>();
        // Comes after SetSize, since the root rect has to cover the 800x600 screen.
        canvas->RefreshRootRect();
    }
    // The screen size is static and outlives the fixture, so 720x1280 is set again for the tests
    // that follow.
    ~UiTest() override { Screen::SetSize(720, 1280); }

    // A child element of `parent` (the canvas when null) with equal anchors at `anchor`.
    RectTransform& Element(const std::string& name, Vector2 anchoredPosition, Vector2 size,
                           RectTransform* parent = nullptr, Vector2 anchor = {0.5f, 0.5f}) {
        GameObject& object = GameObject::Create<RectTransform>(name, parent ? parent : &CanvasRect());
        auto& rect = dynamic_cast<RectTransform&>(object.GetTransform());
        // Both anchors sit on one point, so the size delta is the element's whole size and does
        // not depend on the parent's.
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }
    Image& ImageAt(const std::string& name, Vector2 anchoredPosition, Vector2 size, RectTransform* parent = nullptr) {
        return Element(name, anchoredPosition, size, parent).GetGameObject().AddComponent<Image>();
    }
    RectTransform& CanvasRect() { return canvas->GetRectTransform(); }

    Scene scene = runtime.Scenes().CreateScene("Ui");
    Canvas* canvas = nullptr;
};

} // namespace Engine::Testing
