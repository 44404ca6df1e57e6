#pragma once

#include <string>

#include "engine/Scenes/GameObject.h"
#include "tests/engine/Ui/UiTest.h"

namespace Velostra::DebugMenu::Testing {

// A UI test with an inactive holder for templates (which then never wake, as the pools
// expect) and an active list area for the pools' copies.
struct PresenterTest : Engine::Testing::UiTest {
    PresenterTest() {
        templates.GetGameObject().SetActive(false);
    }
    Engine::RectTransform& templates = Element("Templates", {}, {600, 600});
    Engine::RectTransform& list = Element("List", {0, 0}, {600, 600});
};

} // namespace Velostra::DebugMenu::Testing
