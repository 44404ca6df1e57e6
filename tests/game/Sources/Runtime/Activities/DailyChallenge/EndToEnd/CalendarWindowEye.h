#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime::Testing {

// The calendar window ("DailyChallenge") as a player sees it, for any end-to-end run (`test`
// has Scenes(), Loaded(), RunUntil() and `eye`): its objects are found in the open scene, and
// every press goes where they are drawn.
namespace CalendarWindowEye {

namespace Scene = DailyChallengeScene;

template <typename TEndToEnd> Engine::Ref<DailyChallengeWindowView> View(TEndToEnd& test) {
    if (!test.Loaded(Scene::Name)) return {};
    return test.Scenes().template FindObjectOfType<DailyChallengeWindowView>(true);
}

// The object named `name` in the open window; null when there is none.
template <typename TEndToEnd> Engine::GameObject* Find(TEndToEnd& test, const std::string& name) {
    if (!test.Loaded(Scene::Name)) return nullptr;
    for (const auto& root : test.Scenes().GetSceneByName(Scene::Name).GetRootGameObjects())
        if (Engine::GameObject* found = TEndToEnd::FindIn(root->GetTransform(), name)) return found;
    return nullptr;
}

// The texts drawn by `object` and everything below it, in drawing order.
inline std::vector<std::string> TextsBelow(const Engine::Testing::PlayerEye& eye, const Engine::GameObject& object) {
    std::vector<std::string> texts;
    for (const Engine::DrawCommand& c : eye.LastFrame().commands)
        if (c.kind == Engine::DrawCommand::Kind::Text && !c.text.empty() && Engine::Testing::PlayerEye::Visible(c) &&
            Engine::Testing::PlayerEye::IsBelow(c.object, &object))
            texts.push_back(c.text);
    return texts;
}
inline bool Drawn(const Engine::Testing::PlayerEye& eye, const Engine::GameObject* object) {
    return object && eye.DrawnArea(*object).has_value();
}
template <typename T> bool Drawn(const Engine::Testing::PlayerEye& eye, const Engine::Ref<T>& part) {
    return part && eye.DrawnArea(part->GetGameObject()).has_value();
}
inline bool Drawn(const Engine::Testing::PlayerEye& eye, const Engine::Ref<Engine::GameObject>& object) {
    return object && eye.DrawnArea(*object).has_value();
}

// The month title as drawn; empty when the window draws none.
template <typename TEndToEnd> std::string DrawnTitle(TEndToEnd& test) {
    Engine::Ref<DailyChallengeWindowView> view = View(test);
    if (!view || !view->MonthText()) return {};
    const std::vector<std::string> texts = TextsBelow(test.eye, view->MonthText()->GetGameObject());
    return texts.empty() ? std::string() : texts.front();
}

// The window is open and takes presses: its month title is drawn and its canvas group is
// interactable (the start-up and a started level turn it off).
template <typename TEndToEnd> bool Usable(TEndToEnd& test) {
    Engine::Ref<DailyChallengeWindowView> view = View(test);
    return view && !DrawnTitle(test).empty() && (!view->PopupCanvasGroup() || view->PopupCanvasGroup()->Interactable());
}

// The current month's cell of day `day`; empty when the window has none.
template <typename TEndToEnd> Engine::Ref<DailyChallengeCalenderDayView> Cell(TEndToEnd& test, int day) {
    Engine::Ref<DailyChallengeWindowView> view = View(test);
    if (!view) return {};
    for (const auto& cell : view->CurrentWeekDayViews())
        if (cell && cell->DayNumber() == day) return cell;
    return {};
}

// The information overlay, when drawn, closed by its close control where drawn. False when it
// is drawn and its close cannot be pressed.
template <typename TEndToEnd> ::testing::AssertionResult CloseInfo(TEndToEnd& test) {
    Engine::Ref<DailyChallengeWindowView> view = View(test);
    if (!view || !Drawn(test.eye, view->InfoOverlay())) return ::testing::AssertionSuccess();
    Engine::GameObject* close = Find(test, Scene::InfoOverlayCloseObject);
    if (!close) return ::testing::AssertionFailure() << "the information overlay has no '" << Scene::InfoOverlayCloseObject << "'";
    ::testing::AssertionResult tapped = test.eye.TapObject(*close);
    if (!tapped) return tapped;
    if (!test.RunUntil([&] { return !Drawn(test.eye, view->InfoOverlay()); }, 60))
        return ::testing::AssertionFailure() << "the information overlay stayed after its close was tapped";
    return ::testing::AssertionSuccess();
}

// The window left as a player leaves it: the information overlay closed when it shows, then
// the window's close control tapped where drawn, and the scene gone. False when a control to
// press is not drawn or the window stays.
template <typename TEndToEnd> ::testing::AssertionResult Close(TEndToEnd& test) {
    const auto up = [&] {
        Engine::Ref<DailyChallengeWindowView> view = View(test);
        return Usable(test) || (view && Drawn(test.eye, view->InfoOverlay()));
    };
    if (!test.RunUntil(up, 300))
        return ::testing::AssertionFailure() << "the calendar window never came up; the frame drew:" << test.eye.TextsDrawn();
    ::testing::AssertionResult info = CloseInfo(test);
    if (!info) return info;
    if (!test.RunUntil([&] { return Usable(test); }, 300))
        return ::testing::AssertionFailure() << "the calendar window never took presses";
    Engine::GameObject* close = Find(test, Scene::CloseButtonObject);
    if (!close) return ::testing::AssertionFailure() << "the window has no '" << Scene::CloseButtonObject << "'";
    ::testing::AssertionResult tapped = test.eye.TapObject(*close);
    if (!tapped) return tapped;
    if (!test.RunUntil([&] { return !test.Loaded(Scene::Name); }, 200))
        return ::testing::AssertionFailure() << "the calendar window stayed after its close was tapped";
    return ::testing::AssertionSuccess();
}

} // namespace CalendarWindowEye

} // namespace Client::Runtime::Testing
