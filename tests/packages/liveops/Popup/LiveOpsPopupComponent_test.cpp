/*
 * Exercises how a popup template is copied, filled from a creative's layout and described as a
 * manifest. The show tests add named components to the template, set the layout elements, then
 * call Show and inspect the copy, the trace of reported interactions and the logged errors. The
 * layout tests skip the show and compare the description that the template gives of its own tree.
 * Elements and components meet by internal name, so the names passed to the two helpers decide
 * each outcome.
 */
#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsContainerPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCreativeIconButtonComponent.h"
#include "tests/packages/liveops/Popup/PopupTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using ShowTest = PopupTest;

// Lookup starts afresh for each component and does not use elements up: Title and Shadow both
// receive "First", and the second element with that name reaches neither.
TEST_F(ShowTest, EveryComponentOfANameTakesTheFirstElementOfThatName) {
    Element<RecordingText>("Title", "title");
    Element<RecordingText>("Shadow", "title");
    Layout({TextElement("title", "First"), TextElement("title", "Second")});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_EQ(InCopy<RecordingText>(popup, "Title")->Texts, (std::vector<std::string>{"First"}));
    EXPECT_EQ(InCopy<RecordingText>(popup, "Shadow")->Texts, (std::vector<std::string>{"First"}));
    EXPECT_TRUE(logger->errors.empty());
    EXPECT_TRUE(InCopy<RecordingText>(popup, "Title")->InternalName() == "title") << "the copy keeps the authored name";
}

// The layout does hold a matching element, so the empty Texts shows that the inactive object was
// skipped, not that its data was absent.
TEST_F(ShowTest, ComponentsOnInactiveObjectsAreNeitherPopulatedNorReported) {
    Element<RecordingText>("Hidden", "hidden").GetGameObject().SetActive(false);
    Layout({TextElement("hidden", "x")});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    const Engine::GameObject& copy = popup->GetGameObject();
    EXPECT_TRUE(copy.GetChild(0).GetComponent<RecordingText>()->Texts.empty());
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(ShowTest, AComponentWithoutItsElementIsReportedAndThePopupStillShown) {
    Element<RecordingText>("Title", "title");
    Element<RecordingText>("Subtitle", "subtitle");
    Layout({TextElement("title", "Sale")});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    // The message gives the internal name, then the name of the copied object, hence the "(Clone)"
    // suffix.
    EXPECT_EQ(logger->errors, (std::vector<std::string>{
                                  "[SVDLiveOps][Popup] Can't find layoutElement for component (subtitle) in creative (OfferPopup(Clone))."}));
    EXPECT_EQ(InCopy<RecordingText>(popup, "Title")->Texts, (std::vector<std::string>{"Sale"}));
    EXPECT_EQ(*trace, (std::vector<std::string>{"Displayed"}));
}

// The name matches here but the value type does not, which is stricter than a missing element: the
// whole show fails instead of one component staying empty.
TEST_F(ShowTest, AnElementOfAnotherValueTypeFailsTheShowAndCloseDestroysTheCopy) {
    Element<RecordingText>("Title", "title");
    Layout({TimerElement("title")});
    // Kept in a local because the creative still owns the half-made copy after the failed show and
    // is needed to close it.
    auto creative = MakeCreative();
    EXPECT_FALSE(Show(*creative));
    EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps] Failed to instantiate popup \"Offer\""}));
    EXPECT_EQ(log->ExceptionCount(), 1u);
    EXPECT_EQ(*trace, std::vector<std::string>{}) << "no Displayed";
    Engine::Ref<LiveOpsPopupComponent> copy = creative->Popup();
    ASSERT_TRUE(copy) << "the copy made before the failure stays with the creative";
    creative->Close();
    // The copy is checked after a frame has run, not straight after Close.
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(popupTemplate.GetGameObject().ActiveSelf()) << "the template is untouched";
}

// The element is named "title" like the component, yet its unknown type makes it count as not
// found. The show goes on and one error names the component, unlike the mismatch of two known
// types.
TEST_F(ShowTest, AnElementOfAnUnknownTypeReachesNoComponent) {
    Element<RecordingText>("Title", "title");
    Layout({ReadElementLayout(Engine::Json::parse(R"({"type":"button","internal_name":"title","value":{"text":"x"}})"))});
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(InCopy<RecordingText>(popup, "Title")->Texts.empty());
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("(title)"), std::string::npos);
}

// A container has no value to fill, so even a well-formed text element with its name makes the
// show fail.
TEST_F(ShowTest, StructuralElementsRefuseAnyLayoutElement) {
    Element<LiveOpsContainerPopupComponent>("Box", "box");
    Layout({TextElement("box", "x")});
    EXPECT_FALSE(Show(*MakeCreative()));
    EXPECT_EQ(logger->errors, (std::vector<std::string>{"[SVDLiveOps] Failed to instantiate popup \"Offer\""}));
}

// These components need no layout element. Both are asked to show the creative, but the one on the
// inactive object was never populated, so it logs a message and adds nothing to the trace. No
// internal name was set, which leaves the part before the slash empty.
TEST_F(ShowTest, BehaviourComponentsOfActiveObjectsArePopulated) {
    Child("Icon").AddComponent<LiveOpsCreativeIconButtonComponent>();
    Engine::GameObject& hidden = Child("HiddenIcon");
    hidden.AddComponent<LiveOpsCreativeIconButtonComponent>();
    hidden.SetActive(false);
    auto popup = Show(*MakeCreative());
    ASSERT_TRUE(popup);
    InCopy<LiveOpsCreativeIconButtonComponent>(popup, "Icon")->ShowCreative();
    InCopy<LiveOpsCreativeIconButtonComponent>(popup, "HiddenIcon")->ShowCreative();
    EXPECT_EQ(*trace, (std::vector<std::string>{"Displayed", "/creative_icon_button"}));
    EXPECT_TRUE(log->Contains("[SVDLiveOps][Popup] Interaction before populate ()."));
}

// The match is case-sensitive and covers the whole name: "Title" at index 0 is passed over, index
// 1 wins over its duplicate at index 2, and the prefix "titl" finds nothing. A model without a
// layout gives null.
TEST(GetLayoutElement, MatchesTheInternalNameExactly) {
    CreativeModel model;
    EXPECT_EQ(LiveOpsPopupComponent::GetLayoutElement("title", model), nullptr) << "no layout";
    model.Layout = std::vector<ElementLayoutPtr>{TextElement("Title", "a"), TextElement("title", "b"), TextElement("title", "c")};
    const ElementLayoutPtr found = LiveOpsPopupComponent::GetLayoutElement("title", model);
    EXPECT_EQ(found, (*model.Layout)[1]);
    EXPECT_EQ(LiveOpsPopupComponent::GetLayoutElement("titl", model), nullptr);
}

using LayoutTest = PopupTest;

// Nesting follows containers, not objects. Inner has no component of its own, so "deep" is listed
// flat beside "price" inside the box, while "caption", which sits on the same object as the
// container, becomes its sibling.
TEST_F(LayoutTest, AContainerTakesItsObjectsDescendantsAndItsNeighbourStaysBeside) {
    Element<RecordingText>("Header", "header");
    Engine::GameObject& box = Child("Box");
    PopupTemplate::SetInternalName(box.AddComponent<LiveOpsContainerPopupComponent>(), "box");
    PopupTemplate::SetInternalName(box.AddComponent<RecordingText>(), "caption");
    Element<RecordingText>("Price", "price", &box);
    Engine::GameObject& inner = Child("Inner", &box);
    Element<RecordingText>("Deep", "deep", &inner);
    root.AddComponent<RecordingText>(); // the root's own components are not described

    EXPECT_EQ(ToJson(popupTemplate.GetLayout()), Engine::Json::parse(R"([
        {"internal_name": "header", "description": "", "type": "text"},
        {"internal_name": "box", "description": "", "type": "container", "components": [
            {"internal_name": "price", "description": "", "type": "text"},
            {"internal_name": "deep", "description": "", "type": "text"}]},
        {"internal_name": "caption", "description": "", "type": "text"}])"));
}

// The descendants are listed once, under "second". The first container still writes an empty
// components array instead of leaving the key out.
TEST_F(LayoutTest, OfTwoContainersOnOneObjectTheLaterTakesTheDescendants) {
    Engine::GameObject& box = Child("Box");
    PopupTemplate::SetInternalName(box.AddComponent<LiveOpsContainerPopupComponent>(), "first");
    PopupTemplate::SetInternalName(box.AddComponent<LiveOpsContainerPopupComponent>(), "second");
    Element<RecordingText>("Price", "price", &box);
    EXPECT_EQ(ToJson(popupTemplate.GetLayout()), Engine::Json::parse(R"([
        {"internal_name": "first", "description": "", "type": "container", "components": []},
        {"internal_name": "second", "description": "", "type": "container", "components": [
            {"internal_name": "price", "description": "", "type": "text"}]}])"));
}

// The dump is compared as text, so the key order and the escaping of the line break count here,
// unlike in the tests that compare parsed JSON.
TEST_F(LayoutTest, ATextComponentDescribesItself) {
    RecordingText& text = Element<RecordingText>("Title", "title");
    PopupTemplate::SetDescription(text, "The headline,\nshort.");
    const ElementManifestPtr manifest = text.CreateElementManifest();
    ASSERT_TRUE(std::dynamic_pointer_cast<TextManifest>(manifest));
    EXPECT_EQ(manifest->ToJson().dump(), R"({"internal_name":"title","description":"The headline,\nshort.","type":"text"})");
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
