/*
 * Drives the event system against real UI elements and checks which object gets each pointer event
 * and in what order. Some tests call ProcessPointer directly with a screen position, a pressed
 * flag and a released flag; others queue input in a scripted source and let stepped frames deliver
 * it. Listeners and recorders append to one shared log, which is cleared between phases so that a
 * check sees just the latest events. Positions are offsets from the centre of an 800 by 600
 * screen: (50, 0) is screen point (450, 300).
 */
#include "engine/Ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/EventTrigger.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/UiSystem.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

// Records the pointer events reaching its object as "<event> <object>".
class PointerRecorder final : public Behaviour,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler {
public:
    // Add dereferences this on each event, so it must be set before the first one arrives; Record
    // does so as it adds the component. The log belongs to the test.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }

private:
    void Add(const char* what) { log->push_back(std::string(what) + " " + GetGameObject().Name()); }
};

void Record(GameObject& object, std::vector<std::string>& log) { object.AddComponent<PointerRecorder>().log = &log; }

struct EventSystemTest : UiTest {
    EventSystemTest() {
        GameObject& object = GameObject::Create("EventSystem");
        system = &object.AddComponent<EventSystem>();
        runtime.SetInputSource(input);
    }
    // The press and the release are separate calls at one point; a press and release on different
    // objects has to be sent by hand.
    void Click(Vector2 p) {
        system->ProcessPointer(p, true, false);
        system->ProcessPointer(p, false, true);
    }
    EventSystem* system = nullptr;
    std::shared_ptr<ScriptedInputSource> input = std::make_shared<ScriptedInputSource>();
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TopmostElementTakesTheClickAndFiltersLetHitsThrough) {
    Image& back = ImageAt("Back", {0, 0}, {200, 200});
    Image& front = ImageAt("Front", {50, 0}, {200, 200}); // later sibling: drawn above
    Record(back.GetGameObject(), log);
    Record(front.GetGameObject(), log);
    // Back covers x 300 to 500 and Front x 350 to 550, so x 450 lies in both and x 320 in Back
    // alone.
    Vector2 overlap{450, 300}, backOnly{320, 300};

    EXPECT_EQ(UiSystem::Raycast(overlap).gameObject.Get(), &front.GetGameObject());
    auto all = UiSystem::RaycastAll(overlap);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].gameObject.Get(), &back.GetGameObject());
    EXPECT_GT(all[0].depth, all[1].depth);
    EXPECT_EQ(UiSystem::Raycast(backOnly).gameObject.Get(), &back.GetGameObject());

    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* hit;
    };
    CanvasGroup* group = nullptr;
    // The cases build on each other and can't be reordered or run alone. The second makes Front a
    // raycast target again so that its group alone decides; the fifth reactivates Front so that
    // only the sorting order puts Back on top.
    const Case cases[] = {
        {"front not a raycast target", [&] { front.SetRaycastTarget(false); }, "Back"},
        {"front's group does not block", [&] { front.SetRaycastTarget(true); group = &front.GetGameObject().AddComponent<CanvasGroup>(); group->SetBlocksRaycasts(false); }, "Back"},
        {"group disabled", [&] { group->SetEnabled(false); }, "Front"},
        {"front inactive", [&] { front.GetGameObject().SetActive(false); }, "Back"},
        {"back raised by its own canvas", [&] {
             front.GetGameObject().SetActive(true);
             Canvas& raised = back.GetGameObject().AddComponent<Canvas>();
             raised.SetOverrideSorting(true);
             raised.SetSortingOrder(5);
             // A nested canvas needs its own raycaster to be hit: the next case disables this one
             // and the hit falls to Front, though Back is still sorted above.
             back.GetGameObject().AddComponent<GraphicRaycaster>();
         }, "Back"},
        {"raised canvas loses its raycaster", [&] { back.GetComponent<GraphicRaycaster>()->SetEnabled(false); }, "Front"},
        {"screen edge outside both", [] {}, nullptr},
    };
    for (const Case& c : cases) {
        c.setup();
        Vector2 at = c.hit ? overlap : Vector2{10, 10};
        GameObject* hit = UiSystem::Raycast(at).gameObject.Get();
        EXPECT_EQ(hit ? hit->Name() : std::string("nothing"), c.hit ? c.hit : "nothing") << c.what;
    }
}

TEST_F(EventSystemTest, EnterExitDownUpAndClickFollowTheHierarchy) {
    // Panel covers x 200 to 600, A x 250 to 350 and B x 450 to 550, so the pointer can change
    // children without leaving their parent. That is why Panel logs nothing on the way from A to
    // B.
    Image& panel = ImageAt("Panel", {0, 0}, {400, 400});
    auto& panelRect = panel.GetRectTransform();
    Image& a = ImageAt("A", {-100, 0}, {100, 100}, &panelRect);
    Image& b = ImageAt("B", {100, 0}, {100, 100}, &panelRect);
    for (Graphic* g : std::initializer_list<Graphic*>{&panel, &a, &b}) Record(g->GetGameObject(), log);

    system->ProcessPointer({300, 300}, false, false);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "enter Panel"}));
    log.clear();
    system->ProcessPointer({500, 300}, false, false);
    EXPECT_EQ(log, (std::vector<std::string>{"exit A", "enter B"}));
    log.clear();
    Click({500, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"down B", "up B", "click B"}));
    log.clear();
    // Pressed on B, released on A: no click.
    system->ProcessPointer({500, 300}, true, false);
    // One call both moves and releases. The up still goes to B, which took the press, and comes
    // before the hover changes.
    system->ProcessPointer({300, 300}, false, true);
    EXPECT_EQ(log, (std::vector<std::string>{"down B", "up B", "exit B", "enter A"}));
    log.clear();
    system->ProcessPointer({10, 10}, false, false);
    EXPECT_EQ(log, (std::vector<std::string>{"exit A", "exit Panel"}));
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, EventTriggerForwardsMatchingEntriesInOrder) {
    Image& image = ImageAt("Target", {0, 0}, {100, 100});
    EventTrigger& trigger = image.GetGameObject().AddComponent<EventTrigger>();
    trigger.Add(EventTriggerType::PointerDown, [&](BaseEventData&) { log.push_back("down 1"); });
    trigger.Add(EventTriggerType::PointerClick, [&](BaseEventData& data) {
        auto& pointer = dynamic_cast<PointerEventData&>(data);
        log.push_back("click at " + std::to_string(static_cast<int>(pointer.position.x)));
    });
    trigger.Add(EventTriggerType::PointerDown, [&](BaseEventData&) { log.push_back("down 2"); });
    Click({400, 300});
    // Entries of one type run in the order they were added, even with another type's entry between
    // them. The click comes last because the release raises it.
    EXPECT_EQ(log, (std::vector<std::string>{"down 1", "down 2", "click at 400"}));
}

TEST_F(EventSystemTest, ClicksArriveThroughTheFrameLoopsInput) {
    Image& image = ImageAt("Button", {0, 0}, {100, 100});
    Button& button = image.GetGameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Both are queued before any frame runs, so the frame loop must deliver a press and then a
    // release, losing neither and clicking once.
    input->PressPointer({400, 300});
    input->ReleasePointer({400, 300});
    driver.Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(system->CurrentSelectedGameObject().Get(), &image.GetGameObject());
}

TEST_F(EventSystemTest, TextTypedJustBeforeAClickElsewhereStaysInItsField) {
    // A person types into a field and at once presses a button: one slow frame takes it all.
    Image& fieldImage = ImageAt("Field", {0, 100}, {300, 60});
    TextInputField& field = fieldImage.GetGameObject().AddComponent<TextInputField>();
    Image& confirmImage = ImageAt("Confirm", {0, -100}, {200, 60});
    Button& confirm = confirmImage.GetGameObject().AddComponent<Button>();
    std::string confirmed;
    confirm.onClick.AddListener([&] { confirmed = field.GetText(); });
    input->PressPointer({400, 400});
    input->ReleasePointer({400, 400});
    driver.Step(2);
    ASSERT_TRUE(field.IsFocused());
    // Text, press and release wait in the queue together. The text must reach the field before the
    // press moves the focus away, because the listener copies the field at the moment of the
    // click.
    input->TypeText("Ann");
    input->PressPointer({400, 200});
    input->ReleasePointer({400, 200});
    driver.Step(3);
    EXPECT_EQ(confirmed, "Ann");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheButtonPressInside) {
    Image& view = ImageAt("View", {0, 0}, {200, 200});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(ScrollRect::MovementType::Unrestricted);
    RectTransform& content = Element("Content", {0, 0}, {200, 600}, &view.GetRectTransform());
    scroll.SetContent(Ref<RectTransform>(&content));
    Image& item = ImageAt("Item", {0, 0}, {100, 50}, &content);
    Button& button = item.GetGameObject().AddComponent<Button>();
    Record(item.GetGameObject(), log);
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    system->ProcessPointer({400, 300}, false, false);
    system->ProcessPointer({400, 300}, true, false);
    system->ProcessPointer({400, 305}, false, false); // under the drag threshold
    system->ProcessPointer({400, 320}, false, false); // the drag begins here
    // The item still covers y 275 to 325 when the pointer reaches 360, hence the exit. The drag
    // then moves it to 315 to 365, so the next call enters it again. The up is logged before that
    // exit, so it comes from the drag cancelling the press and not from the release.
    system->ProcessPointer({400, 360}, false, false);
    system->ProcessPointer({400, 360}, false, true);
    EXPECT_EQ(clicks, 0);
    // Movement counts from where the drag began, not from the press: 360 - 320 = 40.
    EXPECT_NEAR(content.AnchoredPosition().y, 40.0f, 1e-3f);
    // The drag moved the content (and the item) by 40 from where it began.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Item", "down Item", "up Item", "exit Item", "enter Item"}));
}

TEST_F(EventSystemTest, ListenersMayDestroyTheirOwnObjectsAndSceneMidEvent) {
    runtime.Scenes().Registry().Register("Popup", [](SceneBuildContext& context) {
        GameObject& root = context.CreateGameObject<RectTransform>("PopupCanvas");
        root.AddComponent<Canvas>().SetSortingOrder(10);
        root.AddComponent<GraphicRaycaster>();
        GameObject& close = context.CreateGameObject<RectTransform>("Close", &root.GetTransform());
        dynamic_cast<RectTransform&>(close.GetTransform()).SetSizeDelta({800, 600});
        close.AddComponent<Image>();
        close.AddComponent<Button>();
        // Also a handler of enter and exit above the button, to be reached after the unload.
        EventTrigger& trigger = root.AddComponent<EventTrigger>();
        trigger.Add(EventTriggerType::PointerExit, [](BaseEventData&) {});
    });
    // Additive loading keeps the fixture's canvas and event system, which the test still needs
    // once the popup is gone.
    runtime.Scenes().LoadSceneAsync("Popup", LoadSceneMode::Additive);
    driver.Step(2);
    Scene popup = runtime.Scenes().GetSceneByName("Popup");
    ASSERT_TRUE(popup.IsLoaded());
    auto roots = popup.GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    // A Ref compares equal to null once its object is destroyed, which shows the unload below. The
    // plain reference close has no such check and must not be used after the scene unloads.
    Ref<GameObject> popupRoot = roots[0];
    Button& close = *popupRoot->GetComponentInChildren<Button>();
    int clicks = 0;
    close.onClick.AddListener([&] {
        ++clicks;
        runtime.Scenes().UnloadSceneAsync("Popup");
    });
    Image& below = ImageAt("Below", {0, 0}, {800, 600});
    Record(below.GetGameObject(), log);

    input->PressPointer({400, 300});
    input->ReleasePointer({400, 300});
    driver.Step(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(runtime.Scenes().GetSceneByName("Popup").IsValid());
    EXPECT_TRUE(popupRoot == nullptr);
    // The pointer now rests on the element below.
    EXPECT_EQ(log, std::vector<std::string>{"enter Below"});

    // A listener that destroys its button at once during the click.
    Button& instant = below.GetGameObject().AddComponent<Button>();
    // Once this has run, the references below and instant are invalid, so the rest of the test
    // uses only the log and the system.
    instant.onClick.AddListener([&] { Object::DestroyImmediate(&below.GetGameObject()); });
    log.clear();
    Click({400, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"down Below", "up Below", "click Below"}));
    // The hovered object no longer exists when this move arrives; the system must drop it and,
    // with nothing else under the pointer, report no hover.
    system->ProcessPointer({401, 300}, false, false);
    EXPECT_FALSE(system->IsPointerOverGameObject());
}

} // namespace
} // namespace Engine::Testing
