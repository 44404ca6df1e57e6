/*
 * Drives UI controls directly through their setters and input handlers and records what their
 * events report. A written value is first corrected (clamped, rounded or filtered) and then
 * compared with the old one, and only a difference is notified. The WithoutNotify setters change
 * the state but stay silent. The last two tests cover how the canvas groups above a control decide
 * whether it reacts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/CanvasRenderer.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextGraphic.h"
#include "engine/Ui/TextInputField.h"
#include "engine/Ui/Toggle.h"
#include "tests/engine/Ui/UiTest.h"

namespace Engine::Testing {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    Slider& slider = Element("Slider", {}, {200, 20}).GetGameObject().AddComponent<Slider>();
    std::vector<float> notified;
    slider.onValueChanged.AddListener([&](float v) { notified.push_back(v); });
    slider.SetMinValue(10);
    slider.SetMaxValue(20);
    notified.clear(); // raising the minimum moved the value from 0 to 10

    // The steps share one slider and each begins with the value the last one left, so their order
    // is part of the expectation.
    struct Step {
        const char* what;
        std::function<void()> write;
        float value;
        std::vector<float> notified;
    };
    // The new value is clamped and rounded before it is compared, so 50 after 99 and 14.2 after 14
    // raise no event. In the range 10 to 20 a normalized 0.5 is 10 + 10 * 0.5 = 15. Narrowing the
    // range can change the value as well, here from 12 to 11, and that does notify.
    const Step steps[] = {
        {"inside the range", [&] { slider.SetValue(12.5f); }, 12.5f, {12.5f}},
        {"same value again", [&] { slider.SetValue(12.5f); }, 12.5f, {}},
        {"above the maximum", [&] { slider.SetValue(99); }, 20, {20}},
        {"above again clamps to the same", [&] { slider.SetValue(50); }, 20, {}},
        {"below the minimum", [&] { slider.SetValue(-5); }, 10, {10}},
        {"normalized half", [&] { slider.SetNormalizedValue(0.5f); }, 15, {15}},
        {"normalized past 1", [&] { slider.SetNormalizedValue(3); }, 20, {20}},
        {"silent write", [&] { slider.SetValueWithoutNotify(11); }, 11, {}},
        {"whole numbers round the value", [&] { slider.SetWholeNumbers(true); }, 11, {}},
        {"whole number write rounds", [&] { slider.SetValue(13.6f); }, 14, {14}},
        {"rounds to the same value", [&] { slider.SetValue(14.2f); }, 14, {}},
        {"half rounds to even", [&] { slider.SetValue(12.5f); }, 12, {12}},
        {"maximum below the value re-clamps", [&] { slider.SetMaxValue(11); }, 11, {11}},
    };
    for (const Step& s : steps) {
        notified.clear();
        s.write();
        EXPECT_EQ(slider.Value(), s.value) << s.what;
        EXPECT_EQ(notified, s.notified) << s.what;
    }
    // Both limits are now 11, so the share of the range would be 0 divided by 0; the answer is
    // fixed at 0.
    slider.SetMinValue(11);
    EXPECT_EQ(slider.NormalizedValue(), 0.0f); // empty range
}

TEST_F(ControlsTest, SliderMovesItsFillAndFollowsThePointer) {
    RectTransform& area = Element("Slider", {0, 0}, {200, 20}); // x 300..500
    Slider& slider = area.GetGameObject().AddComponent<Slider>();
    RectTransform& fill = Element("Fill", {}, {}, &area);
    slider.SetFillRect(Ref<RectTransform>(&fill));
    // The fill is sized by its anchors: 0 to 0.25 of the area's width for a value of 0.25.
    slider.SetValue(0.25f);
    EXPECT_EQ(fill.AnchorMax().x, 0.25f);
    EXPECT_EQ(fill.AnchorMin().x, 0.0f);
    PointerEventData press;
    // This is 150 of the 200 units from the left edge at 300, hence 0.75.
    press.position = {450, 300};
    slider.OnPointerDown(press);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    // Turning the direction keeps the value of 0.75 but hangs the fill on the right edge, from 1 -
    // 0.75 = 0.25 to 1.
    slider.SetDirection(Slider::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.25f);
    EXPECT_EQ(fill.AnchorMax().x, 1.0f);
}

TEST_F(ControlsTest, ToggleNotifiesOnlyOnChangeAndShowsItsCheckMark) {
    GameObject& object = Element("Toggle", {}, {40, 40}).GetGameObject();
    Image& check = ImageAt("Check", {}, {30, 30}, &dynamic_cast<RectTransform&>(object.GetTransform()));
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.SetGraphic(Ref<Graphic>(&check));
    std::vector<bool> notified;
    toggle.onValueChanged.AddListener([&](bool on) { notified.push_back(on); });
    EXPECT_TRUE(toggle.IsOn());
    toggle.SetIsOn(true);
    EXPECT_TRUE(notified.empty());
    toggle.SetIsOn(false);
    EXPECT_EQ(notified, std::vector<bool>{false});
    EXPECT_EQ(check.GetCanvasRenderer().GetAlpha(), 0.0f);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(notified, std::vector<bool>{false});
    PointerEventData click;
    // The silent write put the toggle on again, so the click turns it off and adds a second false;
    // the true between them was never reported.
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(notified, (std::vector<bool>{false, false}));
    toggle.SetInteractable(false);
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(notified.size(), 2u);
}

TEST_F(ControlsTest, InputFieldRaisesValueChangedAndEndEdit) {
    GameObject& object = Element("Field", {}, {200, 40}).GetGameObject();
    auto& rect = dynamic_cast<RectTransform&>(object.GetTransform());
    TextLabel& shown = Element("Text", {}, {200, 40}, &rect).GetGameObject().AddComponent<TextLabel>();
    TextLabel& placeholder = Element("Placeholder", {}, {200, 40}, &rect).GetGameObject().AddComponent<TextLabel>();
    TextInputField& field = object.AddComponent<TextInputField>();
    field.SetTextComponent(Ref<TextLabel>(&shown));
    field.SetPlaceholder(Ref<Graphic>(&placeholder));
    std::vector<std::string> changed, ended, submitted;
    field.onValueChanged.AddListener([&](std::string t) { changed.push_back(t); });
    field.onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });
    field.onSubmit.AddListener([&](std::string t) { submitted.push_back(t); });
    EXPECT_TRUE(placeholder.Enabled());

    field.SetText("abc");
    field.SetText("abc");
    EXPECT_EQ(changed, std::vector<std::string>{"abc"});
    EXPECT_EQ(shown.GetText(), "abc");
    EXPECT_FALSE(placeholder.Enabled());
    EXPECT_TRUE(ended.empty()); // setting the text is no edit

    field.Type("d"); // not focused: ignored
    EXPECT_EQ(field.GetText(), "abc");
    field.ActivateInputField();
    // One call is one event however many characters it brings: "dé" is reported once, as "abcdé".
    field.Type("dé");
    field.Type("", true); // backspace removes the two-byte character whole
    EXPECT_EQ(field.GetText(), "abcd");
    // The third argument submits: it raises onSubmit and onEndEdit with the final text and takes
    // the focus away, but adds nothing to the changes.
    field.Type("", false, true);
    EXPECT_EQ(changed, (std::vector<std::string>{"abc", "abcdé", "abcd"}));
    EXPECT_EQ(submitted, std::vector<std::string>{"abcd"});
    EXPECT_EQ(ended, std::vector<std::string>{"abcd"});
    EXPECT_FALSE(field.IsFocused());

    // A new limit also cuts the text already there, "abcd" to "ab".
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "ab");
    field.SetContentType(TextInputField::ContentType::IntegerNumber);
    // The integer filter lets a leading minus through, and the limit of 2 is still in force, so
    // "-12x3" ends as "-1".
    field.SetText("-12x3");
    EXPECT_EQ(field.GetText(), "-1");
    // The placeholder shows while the text is empty, and it follows a silent write too; the last
    // reported text remains "-1".
    field.SetTextWithoutNotify("");
    EXPECT_TRUE(placeholder.Enabled());
    EXPECT_EQ(changed.back(), "-1");
}

TEST_F(ControlsTest, DropdownValueClampsAndNotifiesOnlyOnChange) {
    GameObject& object = Element("Dropdown", {}, {200, 40}).GetGameObject();
    TextLabel& caption = Element("Caption", {}, {200, 40}, &dynamic_cast<RectTransform&>(object.GetTransform()))
                             .GetGameObject()
                             .AddComponent<TextLabel>();
    TextDropdown& dropdown = object.AddComponent<TextDropdown>();
    dropdown.SetCaptionText(Ref<TextLabel>(&caption));
    std::vector<int> notified;
    dropdown.onValueChanged.AddListener([&](int v) { notified.push_back(v); });
    dropdown.SetValue(2); // no options: nothing happens
    EXPECT_EQ(dropdown.Value(), 0);
    dropdown.AddOptions({"Low", "Medium", "High"});
    EXPECT_EQ(caption.GetText(), "Low");
    // 7 is clamped to the last index, 2, before the comparison, so the next write of 2 is no
    // change.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.GetText(), "High");
    dropdown.SetValue(2);
    // Moving silently back to 1 is what makes the pick of item 2 below a real change, with a
    // second event.
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(notified, std::vector<int>{2});

    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_EQ(dropdown.Items().size(), 3u);
    // Each item is picked through a button of its own; the click sets the value and closes the
    // list.
    dropdown.Items()[2]->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(notified, (std::vector<int>{2, 2}));
}

TEST_F(ControlsTest, ButtonClicksOnlyWhenInteractableThroughItsGroups) {
    GameObject& panel = Element("Panel", {}, {300, 300}).GetGameObject();
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    GameObject& object = ImageAt("Button", {}, {100, 40}, &dynamic_cast<RectTransform&>(panel.GetTransform())).GetGameObject();
    Button& button = object.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    PointerEventData click;
    // The only click of the four that counts. The others fail on the group, on the button itself
    // and on the right mouse button, each with the other conditions restored.
    button.OnPointerClick(click);
    group.SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    button.OnPointerClick(click);
    group.SetInteractable(true);
    button.SetInteractable(false);
    button.OnPointerClick(click);
    click.button = PointerEventData::InputButton::Right;
    button.SetInteractable(true);
    button.OnPointerClick(click);
    EXPECT_EQ(clicks, 1);
}


// A control reads its groups' verdict again after every change that can alter it.
TEST_F(ControlsTest, AControlFollowsEveryChangeOfTheGroupsAboveIt) {
    GameObject& locked = Element("Locked", {}, {300, 300}).GetGameObject();
    CanvasGroup& lock = locked.AddComponent<CanvasGroup>();
    lock.SetInteractable(false);
    GameObject& free = Element("Free", {}, {300, 300}).GetGameObject();
    GameObject& holder = Element("Holder", {}, {200, 200}, &dynamic_cast<RectTransform&>(free.GetTransform())).GetGameObject();
    Button& button = ImageAt("Button", {}, {100, 40}, &dynamic_cast<RectTransform&>(holder.GetTransform())).GetGameObject().AddComponent<Button>();
    ASSERT_TRUE(button.IsInteractable());

    struct Step {
        const char* what;
        std::function<void()> change;
        bool interactable;
    };
    // Filled in by the step that adds the group and read by the one that removes it, so those two
    // must stay in that order.
    CanvasGroup* added = nullptr;
    // Each step builds on the hierarchy left by the one before. A disabled group has no say, and a
    // group that ignores its parents shuts out the lock above it, so the button is free until that
    // group is destroyed and the lock counts again.
    const std::vector<Step> steps{
        {"moved under the locked group", [&] { holder.GetTransform().SetParent(&locked.GetTransform()); }, false},
        {"the group disabled", [&] { lock.SetEnabled(false); }, true},
        {"the group enabled again", [&] { lock.SetEnabled(true); }, false},
        {"the group unlocked", [&] { lock.SetInteractable(true); }, true},
        {"the group locked again", [&] { lock.SetInteractable(false); }, false},
        {"a group on the holder ignores its parents", [&] {
             added = &holder.AddComponent<CanvasGroup>();
             added->SetIgnoreParentGroups(true);
         }, true},
        {"that group removed", [&] {
             Object::DestroyImmediate(added);
         }, false},
        {"moved back out", [&] { holder.GetTransform().SetParent(&free.GetTransform()); }, true},
    };
    for (const Step& step : steps) {
        // The same button is asked after every change, so a verdict kept from an earlier step
        // would fail here.
        step.change();
        EXPECT_EQ(button.IsInteractable(), step.interactable) << step.what;
    }
}

} // namespace
} // namespace Engine::Testing
