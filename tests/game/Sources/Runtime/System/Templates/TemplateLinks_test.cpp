/*
 * Checks how a TemplateLinks component wires references and button calls between the parts of a
 * copied popup. Wrapped puts the links under test into one fixed object tree; Copy reads it,
 * instantiates it under an inactive holder and copies the result, so that Awake runs only on the
 * final copy. ReadError stops after the read and hands back the message. Faults in the written
 * links fail the read, while an owner that the tree lacks gives a warning and leaves the other
 * links working.
 */
#include "game/Sources/Runtime/System/Templates/TemplateLinks.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Assets/AssetResolver.h"
#include "engine/Assets/EngineAssetComponents.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/liveops/Popup/PopupPartReferences.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime::Testing {
namespace {

// A game part with the kinds of references templates link, and a method a button calls.
class LinkedPart final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_object;
    Engine::Ref<Engine::TextLabel> m_label;
    Engine::Ref<Engine::Transform> m_transform;
    std::vector<Engine::Ref<Engine::TextLabel>> m_labels;
    // Raised only by the "Press" method registered in the fixture, so it counts the calls that
    // came through a template.
    int presses = 0;
    // Remembers whether the label was set when Awake ran; checking the label later could not tell
    // a link set in time from a late one.
    bool linkedAtAwake = false;

    // Uses the copy constructor, so a field added to this class is copied without a change here.
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LinkedPart>(*this); }

protected:
    void Awake() override { linkedAtAwake = static_cast<bool>(m_label); }
};

// Templates read with the engine's UI types and the linked part, made the way a creative's
// popup is: read, made dormant, and copied (the copy's parts wake).
struct TemplateLinksTest : Engine::Testing::EngineTest {
    TemplateLinksTest() {
        Engine::EngineAssetComponents::RegisterInto(registry);
        TemplateTypes::RegisterCommon(registry);
        // The strings are the names that the JSON uses for the type, its members and its method;
        // they must match the links in the tests. The registration call also fixes the kind of
        // target: an object, a component, a transform or a list.
        TemplateTypes::Add<LinkedPart>(registry, "LinkedPart")
            .Object("m_object", &LinkedPart::m_object)
            .Component("m_label", &LinkedPart::m_label)
            .Transform("m_transform", &LinkedPart::m_transform)
            .Components("m_labels", &LinkedPart::m_labels)
            .Method("Press", [](LinkedPart& part) { ++part.presses; });
    }

    // The copy of `description`'s template, awake.
    Engine::GameObject& Copy(const std::string& description) {
        // Kept in a member, so the template lives on after this function returns, as long as the
        // fixture does.
        made = Engine::ObjectTemplate::Read("popup", Engine::Json::parse(Wrapped(description)), resolver, registry);
        Engine::GameObject& holder = Engine::GameObject::Create("holder");
        // Must come before the instantiation: under an active holder the parts would wake in the
        // dormant instance already.
        holder.SetActive(false);
        Engine::GameObject& dormant = made->Instantiate(&holder.GetTransform());
        // Copied without a parent, so the inactive holder no longer keeps it asleep and its parts
        // wake during this call.
        return Engine::GameObject::Instantiate(dormant);
    }
    // Gives the message of a FormatError, or an empty string when the read succeeds. Other
    // exceptions pass through and fail the test.
    std::string ReadError(const std::string& description) {
        try {
            Engine::ObjectTemplate::Read("popup", Engine::Json::parse(Wrapped(description)), resolver, registry);
        } catch (const Engine::FormatError& error) {
            return error.what();
        }
        return {};
    }
    // A root with `links` (its fields) first, the part on "Part", labels "A" and "B" and a button.
    static std::string Wrapped(const std::string& links) {
        // The text goes in unchanged behind a comma, so `links` must hold at least one complete
        // JSON field.
        return R"({"name": "popup", "rect": {}, "components": [{"type": "TemplateLinks", )" + links + R"(}],
            "children": [{"name": "Part", "components": [{"type": "LinkedPart"}]},
                         {"name": "A", "rect": {}, "components": [{"type": "TextLabel", "text": "a"}]},
                         {"name": "Group", "children": [{"name": "B", "rect": {}, "components": [{"type": "TextLabel", "text": "b"}]}]},
                         {"name": "Press", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]})";
    }
    // The result is dereferenced without a check, so the path must name an object that exists in
    // the tree of Wrapped. Nested objects are written with a slash, as in "Group/B".
    static Engine::GameObject& Below(const Engine::GameObject& copy, const std::string& path) {
        return const_cast<Engine::GameObject&>(*SolVendar::LiveOpsSdk::PopupObjectBelow(copy, path));
    }
    // Works only for a copy whose "Part" still has its component, so not after the part has been
    // destroyed.
    static LinkedPart& PartOf(Engine::GameObject& copy) { return *Below(copy, "Part").GetComponent<LinkedPart>(); }

    Engine::Scene scene = runtime.Scenes().CreateScene("Popup");
    Engine::AssetComponentRegistry registry;
    Engine::EmptyAssetResolver resolver;
    std::shared_ptr<Engine::ObjectTemplate> made;
};

// Each kind of member is set on the copy before its parts wake, pointing into the copy; a list
// keeps a path that names nothing as an empty entry; a click calls the method.
TEST_F(TemplateLinksTest, LinksSetTheCopysReferencesBeforeItWakesAndClicksCallMethods) {
    Engine::GameObject& copy = Copy(R"("links": [
        {"object": "Part", "component": "LinkedPart", "member": "m_object", "target": "Group"},
        {"object": "Part", "component": "LinkedPart", "member": "m_label", "target": "A"},
        {"object": "Part", "component": "LinkedPart", "member": "m_transform", "target": "Group/B"},
        {"object": "Part", "component": "LinkedPart", "member": "m_labels", "target": ["Group/B", "Nowhere", "A"]}],
      "calls": [{"button": "Press", "object": "Part", "component": "LinkedPart", "method": "Press"}])");
    LinkedPart& part = PartOf(copy);
    EXPECT_TRUE(part.linkedAtAwake) << "the part woke before its links were set";
    Engine::GameObject& group = Below(copy, "Group");
    // Compared by address with the object found below the copy, so a reference into the dormant
    // instance would fail.
    EXPECT_EQ(part.m_object.Get(), &group);
    ASSERT_TRUE(part.m_label);
    EXPECT_EQ(&part.m_label->GetGameObject(), &Below(copy, "A"));
    ASSERT_TRUE(part.m_transform);
    EXPECT_EQ(part.m_transform->GetGameObject().Name(), "B");
    EXPECT_EQ(&part.m_transform->GetGameObject(), &Below(copy, "Group/B"));
    // "Nowhere" keeps its place as an empty entry, so the positions in the list still match those
    // of the target array: "b", nothing, "a".
    ASSERT_EQ(part.m_labels.size(), 3u);
    EXPECT_EQ(part.m_labels[0]->GetText(), "b");
    EXPECT_FALSE(part.m_labels[1]);
    EXPECT_EQ(part.m_labels[2]->GetText(), "a");

    Below(copy, "Press").GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_EQ(part.presses, 1);
    // Destroys the part at once, so the second click meets a call whose owner no longer exists.
    // `part` refers to a destroyed object from here on and must not be read again.
    Engine::Object::DestroyImmediate(&part);
    Below(copy, "Press").GetComponent<Engine::Button>()->onClick.Invoke(); // the part is gone: nothing happens
}

// A link to an owner that is not there is skipped with a warning; the others are set.
TEST_F(TemplateLinksTest, ALinkWhoseOwnerIsMissingIsLoggedAndSkipped) {
    // Two ways for an owner to be missing: no object has the path "Missing", while "A" exists but
    // carries no LinkedPart. The third link is good and comes last, which shows that the skipped
    // ones do not stop the work.
    Engine::GameObject& copy = Copy(R"("links": [
        {"object": "Missing", "component": "LinkedPart", "member": "m_object", "target": "Group"},
        {"object": "A", "component": "LinkedPart", "member": "m_object", "target": "Group"},
        {"object": "Part", "component": "LinkedPart", "member": "m_label", "target": "A"}])");
    EXPECT_TRUE(PartOf(copy).m_label);
    // Stays empty because neither faulty link is redirected to the part that does exist.
    EXPECT_FALSE(PartOf(copy).m_object);
    EXPECT_TRUE(log->Contains("The template link of LinkedPart.m_object in 'popup(Clone)' finds no LinkedPart at 'Missing'."));
    EXPECT_TRUE(log->Contains("finds no LinkedPart at 'A'."));
}

// Faults of the data fail the template's read (so the creative's show), naming the fault.
TEST_F(TemplateLinksTest, BadLinksFailTheRead) {
    const struct {
        const char* name;
        const char* links;
        // Only a piece of the expected message, so the text around it may change.
        const char* error;
    } cases[] = {
        {"an unknown type", R"("links": [{"object": "Part", "component": "Nothing", "member": "m_object", "target": ""}])",
         "link 0: \"Nothing\" is no linkable component type"},
        {"an unknown member", R"("links": [{"object": "Part", "component": "LinkedPart", "member": "m_other", "target": ""}])",
         "link 0: \"LinkedPart\" has no member \"m_other\""},
        {"a list given one path", R"("links": [{"object": "Part", "component": "LinkedPart", "member": "m_labels", "target": "A"}])",
         "the target of a list must be an array of paths"},
        {"a single member given a list", R"("links": [{"object": "Part", "component": "LinkedPart", "member": "m_label", "target": ["A"]}])",
         "the target must be a path"},
        {"no target", R"("links": [{"object": "Part", "component": "LinkedPart", "member": "m_label"}])", "no \"target\""},
        {"an unknown field of a link", R"("links": [{"object": "Part", "component": "LinkedPart", "member": "m_label", "target": "A", "x": 1}])",
         "unknown field \"x\""},
        {"links not an array", R"("links": {})", "\"links\" must be an array"},
        {"an unknown method", R"("calls": [{"button": "Press", "object": "Part", "component": "LinkedPart", "method": "Jump"}])",
         "call 0: \"LinkedPart\" has no method \"Jump\""},
        {"an unknown field", R"("link": [])", "\"TemplateLinks\" takes no field \"link\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A read that wrongly succeeds gives an empty string, in which the text is not found, so
        // that case fails too.
        EXPECT_NE(ReadError(c.links).find(c.error), std::string::npos) << ReadError(c.links);
    }
    // The counterpart to the cases above: with empty lists the same tree reads without error, so
    // their failures come from the links and calls themselves.
    EXPECT_EQ(ReadError(R"("links": [], "calls": [])"), "");
    // Here the reference is written straight into the component's own fields, without a
    // TemplateLinks entry, and the read has to refuse it.
    const std::string typed = R"({"name": "p", "components": [{"type": "LinkedPart", "m_label": "A"}]})";
    EXPECT_THROW(Engine::ObjectTemplate::Read("p", Engine::Json::parse(typed), resolver, registry), Engine::FormatError)
        << "a linkable type takes its references by links only";
}

} // namespace
} // namespace Client::Runtime::Testing
