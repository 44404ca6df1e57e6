/*
 * Checks the bindings for graphics, images, texts, input fields and dropdowns against the engine's
 * own getters and setters. The first two tests are tables: each block hands a binding, a maker of
 * targets and the matching engine calls to a shared routine in the binding harness, one routine
 * for writable views and one for computed values. The remaining tests cover what such a table
 * can't express: when a node checks its target, in which order it reads its arguments, and which
 * label it writes to. Recorded properties make that order visible, and a scoped trace names the
 * binding or case that failed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Texture.h"
#include "engine/Ui/TextDropdown.h"
#include "engine/Ui/TextInputField.h"
#include "packages/behaviortree-engine/Extensions/Bindings/GraphicExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/ImageExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/TextExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/Ui/UiTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Color;
using ::Engine::GameObject;
using ::Engine::Image;
using ::Engine::Ref;
using ::Engine::TextInputField;
using ::Engine::TextLabel;
using ::Engine::Vector2;
using Testing::AccessLog;
using Testing::Record;

// Every control gets an element of its own, so a test can destroy or alter one without touching
// another.
struct GraphicBindingsTest : ::Engine::Testing::UiTest {
    template <typename T> Ref<T> Make(const std::string& name) {
        return Ref<T>(Element(name, {}, {10, 10}).GetGameObject().template AddComponent<T>());
    }
    // The rectangle is cut from a new 128 by 128 texture on each call, so width and height must
    // not exceed 128, and two sprites never share a texture.
    std::shared_ptr<::Engine::Sprite> SpriteOf(float width, float height) {
        return ::Engine::Sprite::Create(std::make_shared<::Engine::Texture2D>(128, 128),
                                        ::Engine::Rect(0, 0, width, height), {0.5f, 0.5f}, 100.0f);
    }
    template <typename T> static std::shared_ptr<StateProperty<T>> Held(T value) {
        return std::make_shared<StateProperty<T>>(std::move(value));
    }
    // An input field with a placeholder graphic carrying a label.
    Ref<TextInputField> Field(const std::string& text, const std::string& placeholder) {
        // The label sits on an element of its own and is linked to the field as a graphic, so code
        // that wants its text has to find the label through that graphic's object. The initial
        // text is set in here, before a caller can attach listeners, so it does not appear among
        // the changes a test records.
        Ref<TextInputField> field = Make<TextInputField>("Field");
        Ref<TextLabel> label = Make<TextLabel>("Placeholder");
        label->SetText(placeholder);
        field->SetPlaceholder(Ref<::Engine::Graphic>(label));
        field->SetText(text);
        return field;
    }
};

TEST_F(GraphicBindingsTest, ViewsFollowTheBindingRules) {
    using ::Engine::Graphic;
    // These are makers, not objects: each call builds a fresh control, so a rule that spoils its
    // target cannot affect the next one. Graphic is the general type, and an Image wrapped in a
    // Ref<Graphic> stands for it.
    auto graphic = [this] { return Ref<Graphic>(Make<Image>("Image")); };
    auto image = [this] { return Make<Image>("Image"); };
    auto label = [this] { return Make<TextLabel>("Label"); };
    {
        SCOPED_TRACE("GraphicExtensions.ColorAsProperty");
        // The fields are, in order, the binding's builder, the maker, the engine's getter and
        // setter, and two values. The values have to differ, or a write that did nothing could not
        // be told from one that worked. The blocks below have the same shape.
        Testing::ExpectViewRules<Color, Graphic>(
            {&GraphicExtensions::ColorAsProperty, graphic, [](Graphic& g) { return g.GetColor(); },
             [](Graphic& g, Color c) { g.SetColor(c); }, Color(1, 0, 0, 1), Color(0, 1, 0, 0.5f)});
    }
    {
        SCOPED_TRACE("GraphicExtensions.RaycastTargetAsProperty");
        Testing::ExpectViewRules<bool, Graphic>({&GraphicExtensions::RaycastTargetAsProperty, graphic,
                                                 [](Graphic& g) { return g.RaycastTarget(); },
                                                 [](Graphic& g, bool v) { g.SetRaycastTarget(v); }, false, true});
    }
    {
        SCOPED_TRACE("GraphicExtensions.MaterialAsProperty, as the view it is");
        // Two separate objects. Shared pointers compare by address, so the materials count as
        // different whatever they contain.
        auto one = std::make_shared<::Engine::Material>(nullptr, "One"),
             two = std::make_shared<::Engine::Material>(nullptr, "Two");
        Testing::ExpectViewRules<std::shared_ptr<::Engine::Material>, Graphic>(
            {[](Arg<Ref<Graphic>> g) {
                 // The builder's result is cast to the writable interface because this table needs
                 // to write through it. If the object behind it were read-only, the cast would
                 // give a null pointer and the rules could not pass.
                 return std::dynamic_pointer_cast<IStateProperty<std::shared_ptr<::Engine::Material>>>(
                     GraphicExtensions::MaterialAsProperty(std::move(g)));
             },
             graphic, [](Graphic& g) { return g.GetMaterial(); },
             [](Graphic& g, std::shared_ptr<::Engine::Material> m) { g.SetMaterial(std::move(m)); }, one, two});
    }
    {
        SCOPED_TRACE("ImageExtensions.SpriteAsProperty");
        // The two sprites are different objects as well as different shapes, so replacing one by
        // the other is visible through the pointer alone.
        Testing::ExpectViewRules<std::shared_ptr<::Engine::Sprite>, Image>(
            {&ImageExtensions::SpriteAsProperty, image, [](Image& i) { return i.GetSprite(); },
             [](Image& i, std::shared_ptr<::Engine::Sprite> s) { i.SetSprite(std::move(s)); }, SpriteOf(8, 8),
             SpriteOf(16, 4)});
    }
    {
        SCOPED_TRACE("ImageExtensions.TypeAsProperty");
        Testing::ExpectViewRules<Image::Type, Image>(
            {&ImageExtensions::TypeAsProperty, image, [](Image& i) { return i.GetType(); },
             [](Image& i, Image::Type t) { i.SetType(t); }, Image::Type::Filled, Image::Type::Sliced});
    }
    {
        SCOPED_TRACE("ImageExtensions.FillMethodAsProperty");
        Testing::ExpectViewRules<Image::FillMethod, Image>(
            {&ImageExtensions::FillMethodAsProperty, image, [](Image& i) { return i.GetFillMethod(); },
             [](Image& i, Image::FillMethod m) { i.SetFillMethod(m); }, Image::FillMethod::Horizontal,
             Image::FillMethod::Vertical});
    }
    {
        SCOPED_TRACE("ImageExtensions.FillAmountAsProperty");
        Testing::ExpectViewRules<float, Image>({&ImageExtensions::FillAmountAsProperty, image,
                                                [](Image& i) { return i.FillAmount(); },
                                                [](Image& i, float v) { i.SetFillAmount(v); }, 0.25f, 0.75f});
    }
    {
        SCOPED_TRACE("TextExtensions.TextAsProperty");
        // The engine's text class is written out in full because a bare Text already names the
        // scope used below, as in Text::TextLabelExtensions. A using declaration for the class
        // would hide that scope.
        Testing::ExpectViewRules<std::string, ::Engine::Text>(
            {&TextExtensions::TextAsProperty, [this] { return Make<::Engine::Text>("Plain"); },
             [](::Engine::Text& t) { return t.GetText(); }, [](::Engine::Text& t, std::string v) { t.SetText(v); },
             "12", "Level 3"});
    }
    {
        SCOPED_TRACE("TextLabelExtensions.Text");
        Testing::ExpectViewRules<std::string, TextLabel>({&Text::TextLabelExtensions::Text, label,
                                                          [](TextLabel& t) { return t.GetText(); },
                                                          [](TextLabel& t, std::string v) { t.SetText(v); }, "1", "2"});
    }
    {
        SCOPED_TRACE("TextInputFieldExtensions.Text");
        Testing::ExpectViewRules<std::string, TextInputField>(
            {&Text::TextInputFieldExtensions::Text, [this] { return Make<TextInputField>("Field"); },
             [](TextInputField& f) { return f.GetText(); }, [](TextInputField& f, std::string v) { f.SetText(v); },
             "name", "other"});
    }
    {
        SCOPED_TRACE("TextDropdownExtensions.Value");
        auto dropdown = [this] {
            Ref<::Engine::TextDropdown> d = Make<::Engine::TextDropdown>("Dropdown");
            // Three options give the indexes 0 to 2, so the values 2 and 1 used below both name an
            // existing option.
            d->AddOptions(std::vector<std::string>{"a", "b", "c"});
            return d;
        };
        Testing::ExpectViewRules<int, ::Engine::TextDropdown>(
            {&Text::TextDropdownExtensions::Value, dropdown, [](::Engine::TextDropdown& d) { return d.Value(); },
             [](::Engine::TextDropdown& d, int v) { d.SetValue(v); }, 2, 1});
    }
}

TEST_F(GraphicBindingsTest, ComputedPropertiesFollowTheBindingRules) {
    using ::Engine::Graphic;
    auto image = [this] { return Make<Image>("Image"); };
    // The change applied to the image between reads. The sprite is 40 by 20, not square, so a
    // width and a height taken from it cannot agree by chance.
    auto resize = [this](Image& i) { i.SetSprite(SpriteOf(40, 20)); };
    const std::vector<std::pair<const char*, std::function<ReadOnlyPropertyPtr<float>(Arg<Ref<Image>>)>>> sizes{
        {"MinWidth", &ImageExtensions::MinWidthAsProperty},
        {"MinHeight", &ImageExtensions::MinHeightAsProperty},
        {"PreferredWidth", &ImageExtensions::PreferredWidthAsProperty},
        {"PreferredHeight", &ImageExtensions::PreferredHeightAsProperty},
    };
    // Matched with the list above by position alone: entry k here must be the engine's counterpart
    // of entry k there. An entry added to or moved in one list needs the same in the other.
    const std::vector<std::function<float(Image&)>> engine{
        [](Image& i) { return i.MinWidth(); }, [](Image& i) { return i.MinHeight(); },
        [](Image& i) { return i.PreferredWidth(); }, [](Image& i) { return i.PreferredHeight(); }};
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        SCOPED_TRACE(sizes[k].first);
        Testing::ExpectComputedRules<float, Image>({sizes[k].second, image, engine[k], resize});
    }
    auto graphic = [this] { return Ref<Graphic>(Make<Image>("Image")); };
    {
        SCOPED_TRACE("Depth");
        // Computed values have no setter. The last field is an action that alters the target
        // instead, and here it does nothing, so this block compares the binding with the engine
        // without a change in between. The next three do the same.
        Testing::ExpectComputedRules<int, Graphic>(
            {&GraphicExtensions::DepthAsProperty, graphic, [](Graphic& g) { return g.Depth(); }, [](Graphic&) {}});
    }
    {
        SCOPED_TRACE("RectTransform");
        Testing::ExpectComputedRules<Ref<::Engine::RectTransform>, Graphic>(
            {&GraphicExtensions::RectTransformAsProperty, graphic,
             [](Graphic& g) { return Ref<::Engine::RectTransform>(g.GetRectTransform()); }, [](Graphic&) {}});
    }
    {
        SCOPED_TRACE("Canvas");
        Testing::ExpectComputedRules<Ref<::Engine::Canvas>, Graphic>(
            {&GraphicExtensions::CanvasAsProperty, graphic, [](Graphic& g) { return g.GetCanvas(); }, [](Graphic&) {}});
    }
    {
        SCOPED_TRACE("CanvasRenderer");
        Testing::ExpectComputedRules<Ref<::Engine::CanvasRenderer>, Graphic>(
            {&GraphicExtensions::CanvasRendererAsProperty, graphic,
             [](Graphic& g) { return Ref<::Engine::CanvasRenderer>(g.GetCanvasRenderer()); }, [](Graphic&) {}});
    }
    {
        SCOPED_TRACE("MainTexture");
        // This one does have a change to make: a new sprite brings a new texture. The cast to
        // Image& is valid because the maker above builds Images; for another kind of graphic it
        // would throw std::bad_cast.
        Testing::ExpectComputedRules<std::shared_ptr<::Engine::Texture>, Graphic>(
            {&GraphicExtensions::MainTextureAsProperty, graphic, [](Graphic& g) { return g.MainTexture(); },
             [this](Graphic& g) { dynamic_cast<Image&>(g).SetSprite(SpriteOf(4, 4)); }});
    }
    Ref<Graphic> one = graphic();
    // The engine's default material is static and needs no graphic, yet the binding still insists
    // on one: with an empty reference the read throws.
    EXPECT_EQ(GraphicExtensions::DefaultMaterialAsProperty(one)->Value(), Graphic::DefaultMaterial());
    EXPECT_THROW(GraphicExtensions::DefaultMaterialAsProperty(Ref<Graphic>())->Value(), ::Engine::MissingObjectError);
}

TEST_F(GraphicBindingsTest, SetNativeSizeChecksItsGraphicWhenBuiltAndSizesByTheGraphicsKind) {
    // There is no Execute in this statement, so the error must come from building the node. The
    // destroyed image below is checked the same way and gives the other error type.
    EXPECT_THROW(GraphicExtensions::SetNativeSizeAsNode(Ref<::Engine::Graphic>()), ::Engine::MissingObjectError);
    Ref<Image> gone = Make<Image>("Gone");
    ::Engine::Object::DestroyImmediate(gone.Owner());
    EXPECT_THROW(GraphicExtensions::SetNativeSizeAsNode(gone), ::Engine::DestroyedObjectError);
    // The contrast matters to callers: this builder takes an empty reference without complaint, so
    // building in itself is not a check for bindings in general.
    EXPECT_NO_THROW(GraphicExtensions::ColorAsProperty(Ref<::Engine::Graphic>())) << "other builders accept it";

    Ref<Image> image = Make<Image>("Icon");
    NodePtr node = GraphicExtensions::SetNativeSizeAsNode(image);
    // Set after the node was built, so the resulting 64 by 32 shows that the target is checked
    // early but the size is taken at the run. The element was made with 10 by 10, so a node that
    // did nothing would be noticed.
    image->SetSprite(SpriteOf(64, 32));
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_EQ(image->GetRectTransform().SizeDelta(), (Vector2{64, 32})) << "the image's own rule, at the run";
}

TEST_F(GraphicBindingsTest, InputFieldWritesNotifyAndSetTextReadsItsTextAfterTheField) {
    Ref<TextInputField> field = Field("", "Enter name");
    std::vector<std::string> changes;
    field->onValueChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    auto log = std::make_shared<AccessLog>();
    // The field itself is wrapped in a recorded property, which makes reading the target appear in
    // the log next to reading the text.
    auto target = Record(log, "field", field);
    auto text = Record(log, "text", std::string("Ann"));
    NodePtr node = Text::TextInputFieldExtensions::SetText(target, text);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    text->Set("Bob");
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    // Two runs with two reads each. The field is read again on the second run too, not remembered
    // from the first.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read field", "read text", "read field", "read text"}));
    EXPECT_EQ(field->GetText(), "Bob");
    // Writing through the view raises the change event just as the node does, so the listener
    // hears three texts in all.
    Text::TextInputFieldExtensions::Text(field)->SetValue("Cid");
    EXPECT_EQ(changes, (std::vector<std::string>{"Ann", "Bob", "Cid"}));

    log->Clear();
    // The property is present but now holds an empty reference. Both reads must be in the log
    // before the exception, so a missing field does not save the text from being read.
    target->Set(Ref<TextInputField>());
    EXPECT_THROW(node->Execute(), ::Engine::MissingObjectError);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read field", "read text"}))
        << "the text is read before the field is used";
}

TEST_F(GraphicBindingsTest, SetPlaceholderSetsOnlyThePlaceholderLabel) {
    Ref<TextInputField> field = Field("typed", "Enter name");
    auto log = std::make_shared<AccessLog>();
    auto text = Record(log, "text", std::string("Your name"));
    EXPECT_EQ(Text::TextInputFieldExtensions::SetPlaceholder(field, text)->Execute(), NodeStatus::Success);
    // Looked up once and kept. The second SetPlaceholder below must change this same label, not
    // put another in its place.
    Ref<TextLabel> placeholder = field->Placeholder()->GetGameObject().GetComponent<TextLabel>();
    EXPECT_EQ(placeholder->GetText(), "Your name");
    EXPECT_EQ(Text::TextInputFieldExtensions::Text(field)->Value(), "typed") << "the field's own text is left";
    // The forms are swapped here: the field comes from a property and the text is fixed, where the
    // call above had a fixed field and a text property.
    EXPECT_EQ(Text::TextInputFieldExtensions::SetPlaceholder(Held(field), "Fixed")->Execute(), NodeStatus::Success);
    EXPECT_EQ(placeholder->GetText(), "Fixed");

    // Holds an action, not a finished node, because each case has to damage a field that is built
    // inside the loop.
    struct Case {
        const char* what;
        std::function<void(TextInputField&)> spoil;
    };
    // Two ways for the look-up to fail: no graphic is linked at all, or the linked graphic is an
    // Image whose object carries no label. Both must end in the same error.
    const std::vector<Case> cases{
        {"no placeholder", [](TextInputField& f) { f.SetPlaceholder(Ref<::Engine::Graphic>()); }},
        {"a placeholder without a label",
         [this](TextInputField& f) { f.SetPlaceholder(Ref<::Engine::Graphic>(Make<Image>("Plain placeholder"))); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new field for each case, so the damage done in the first cannot be what makes the
        // second one throw.
        Ref<TextInputField> spoilt = Field("x", "y");
        c.spoil(*spoilt);
        // The successful run at the top has already logged a read of the text, so the check for an
        // empty log would fail without this. The order is the reverse of SetText: here the label
        // is found first, and a failed look-up leaves the text unread.
        log->Clear();
        EXPECT_THROW(Text::TextInputFieldExtensions::SetPlaceholder(spoilt, text)->Execute(),
                     ::Engine::MissingObjectError);
        EXPECT_TRUE(log->entries.empty()) << "the text is read after the look-up";
    }
}

} // namespace
} // namespace BehaviorTree::Engine
