/*
 * Checks the property views and nodes that read or change materials and sprite renderers. Plain
 * renderer members go through ExpectViewRules with a direct getter and setter, as a view and its
 * component must agree. The material tests swap the held material or texture between accesses to
 * show that the inputs are looked up anew, and a shared access log records the order of those
 * reads. Renderer materials get a test of their own because reading through one view gives the
 * renderer a private copy, which changes what the other view returns afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Shader.h"
#include "engine/Render/SortingLayer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "packages/behaviortree-engine/Extensions/Bindings/MaterialExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/RendererExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/SpriteRendererExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Color;
using ::Engine::Material;
using ::Engine::Ref;
using ::Engine::RenderTexture;
using ::Engine::RenderTextureSubElement;
using ::Engine::SpriteRenderer;
using ::Engine::Texture;
using ::Engine::Texture2D;
using ::Engine::Vector2;
using Testing::AccessLog;
using Testing::ExpectViewRules;
using Testing::Record;

using MaterialPtr = std::shared_ptr<Material>;

// The base fixture is constructed before the members, so runtime is ready when scene is
// initialised, and scene is ready when the constructor body makes it active. Moving the scene's
// creation ahead of the base would break that chain.
struct MaterialBindingsTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Board");
    MaterialBindingsTest() { runtime.Scenes().SetActiveScene(scene); }

    // These helpers are static so that lambdas without captures can call them. Each returns a new
    // object, and since the tests compare materials and textures by pointer, two materials with
    // the same name still count as different.
    static MaterialPtr NewMaterial(const std::string& name) { return std::make_shared<Material>(nullptr, name); }
    static std::shared_ptr<Texture> NewTexture() { return std::make_shared<Texture2D>(4, 4); }
    static Ref<SpriteRenderer> NewRenderer() {
        return Ref<SpriteRenderer>(::Engine::GameObject::Create("Cell").AddComponent<SpriteRenderer>());
    }
};

// Covers three things: a view on a property follows whichever material is held, a view on a fixed
// material caches nothing, and a view without a material raises an error on access.
TEST_F(MaterialBindingsTest, MaterialViewsFollowTheHeldMaterial) {
    MaterialPtr one = NewMaterial("One"), two = NewMaterial("Two");
    // Blue is set before the swap so that the first read through the view after it can only match
    // the second material; the first one is red by then.
    two->SetColor(Color(0, 0, 1, 1));
    auto held = std::make_shared<StateProperty<MaterialPtr>>(one);
    auto colour = MaterialExtensions::ColorAsProperty(held);
    colour->SetValue(Color(1, 0, 0, 1));
    EXPECT_EQ(one->GetColor(), Color(1, 0, 0, 1));
    held->SetValue(two);
    EXPECT_EQ(colour->Value(), Color(0, 0, 1, 1));
    colour->SetValue(Color(0, 1, 0, 1));
    EXPECT_EQ(two->GetColor(), Color(0, 1, 0, 1));
    // The green write after the swap must reach only the material now held. The first keeps its
    // red, which shows that the view let go of it.
    EXPECT_EQ(one->GetColor(), Color(1, 0, 0, 1));

    auto texture = NewTexture();
    auto mainTexture = MaterialExtensions::MainTextureAsProperty(one);
    mainTexture->SetValue(texture);
    EXPECT_EQ(one->MainTexture(), texture);
    // Clears the texture directly on the material, so a view that remembered its own last write
    // would still return the old texture here.
    one->SetMainTexture(nullptr);
    EXPECT_EQ(mainTexture->Value(), nullptr) << "nothing is cached";

    // A material can be absent in three ways: a null pointer given directly, a property that holds
    // null, and no property at all. Each must give the same error for reads and for writes. The
    // write passes a valid texture, so the error can't be blamed on the value.
    for (auto& [what, target] : std::vector<std::pair<const char*, MaterialExtensions::MaterialArg>>{
             {"fixed none", MaterialPtr()},
             {"held none", std::make_shared<StateProperty<MaterialPtr>>()},
             {"no property", MaterialExtensions::MaterialArg::FromProperty(nullptr)}}) {
        SCOPED_TRACE(what);
        EXPECT_THROW(MaterialExtensions::ColorAsProperty(target)->Value(), ::Engine::MissingObjectError);
        EXPECT_THROW(MaterialExtensions::MainTextureAsProperty(target)->SetValue(texture),
                     ::Engine::MissingObjectError);
    }
}

// Runs the same script against a node that takes the texture name and one that takes the numeric
// id. PropertyToID links the two, so both must fill the same slot, which is checked through the
// id.
TEST_F(MaterialBindingsTest, SetTextureReadsMaterialNameAndTextureAtEveryRun) {
    const int id = ::Engine::Shader::PropertyToID("_Mask");
    auto log = std::make_shared<AccessLog>();
    MaterialPtr one = NewMaterial("One"), two = NewMaterial("Two");
    auto first = NewTexture(), second = NewTexture();
    auto material = Record(log, "material", one);
    auto name = Record(log, "name", std::string("_Mask"));
    auto identifier = Record(log, "id", id);
    auto texture = Record(log, "texture", first);
    for (NodePtr node : {MaterialExtensions::SetTextureAsNode(material, name, texture),
                         MaterialExtensions::SetTextureAsNode(material, identifier, texture)}) {
        // The inputs are put back at the start of each pass because the previous pass ends with a
        // null material. The log is cleared after that, so it covers only the runs that follow.
        material->Set(one);
        texture->Set(first);
        log->Clear();
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        EXPECT_EQ(one->GetTexture(id), first);
        material->Set(two);
        texture->Set(second);
        EXPECT_EQ(node->Execute(), NodeStatus::Success);
        EXPECT_EQ(two->GetTexture(id), second);
        EXPECT_EQ(one->GetTexture(id), first);
        // Two runs with three reads each make 6 entries, so inputs are read again at every run.
        // This is an ASSERT because the lines below index the log and would run past its end if it
        // were shorter. Entry 1 is left out, as it is the name for one node and the id for the
        // other.
        ASSERT_EQ(log->entries.size(), 6u);
        EXPECT_EQ(log->entries[0], "read material");
        EXPECT_EQ(log->entries[2], "read texture");

        // With no material the run must still make all three reads before it throws. Checking the
        // material first would leave a single entry in the log.
        material->Set(nullptr);
        log->Clear();
        EXPECT_THROW(node->Execute(), ::Engine::MissingObjectError);
        EXPECT_EQ(log->entries.size(), 3u) << "name and texture are read before the material is used";
    }
    // The slot still holds the first texture from the loop, so finding null afterwards proves that
    // the node wrote it and did not skip an empty input.
    EXPECT_EQ(MaterialExtensions::SetTextureAsNode(one, "_Mask", nullptr)->Execute(), NodeStatus::Success);
    EXPECT_EQ(one->GetTexture(id), nullptr) << "a null texture goes to the material";
}

TEST_F(MaterialBindingsTest, RenderTextureFormsBindTheFixedSurface) {
    const int id = ::Engine::Shader::PropertyToID("_Video");
    MaterialPtr material = NewMaterial("Screen");
    auto target = std::make_shared<RenderTexture>(8, 8);
    auto held = std::make_shared<StateProperty<std::shared_ptr<RenderTexture>>>(target);
    // Mixes the argument forms: material and texture come from properties while the name is fixed.
    // The call further down turns this round, with a fixed material and texture and the id from a
    // property.
    EXPECT_EQ(MaterialExtensions::SetTextureAsNode(std::make_shared<StateProperty<MaterialPtr>>(material), "_Video",
                                                   held, RenderTextureSubElement::Depth)
                  ->Execute(),
              NodeStatus::Success);
    EXPECT_EQ(material->GetTexture(id), target);
    EXPECT_EQ(material->GetTextureElement(id), RenderTextureSubElement::Depth);
    EXPECT_EQ(MaterialExtensions::SetTextureAsNode(material, std::make_shared<StateProperty<int>>(id), target,
                                                   RenderTextureSubElement::Stencil)
                  ->Execute(),
              NodeStatus::Success);
    // The texture is the same in both calls, so the change from Depth to Stencil is what shows
    // that the second node really ran its binding.
    EXPECT_EQ(material->GetTextureElement(id), RenderTextureSubElement::Stencil);
}

// The order of steps matters. The shared view is read first, while the renderer still uses the
// asset; the first read through the other view then replaces it with a copy, and from there both
// views return that copy.
TEST_F(MaterialBindingsTest, TheRendererViewUsesItsOwnMaterialAndTheSpriteViewsTheSharedOnes) {
    MaterialPtr shared = NewMaterial("Cell");
    MaterialPtr highlight = NewMaterial("Highlight");
    Ref<SpriteRenderer> renderer = NewRenderer();
    renderer->SetSharedMaterial(shared);
    auto sharedView = SpriteRendererExtensions::SharedMaterialAsProperty(renderer);
    EXPECT_EQ(sharedView->Value(), shared);
    // The colour is changed before the copy exists, so the copy must start out green. If the
    // earlier read had already made one, the new colour would not reach it.
    shared->SetColor(Color(0, 1, 0, 1)); // no copy was made by the read above

    // The view is declared on the base Renderer, so the sprite renderer reference is converted
    // first. Both references still lead to the same component.
    auto own = RendererExtensions::MaterialAsProperty(Ref<::Engine::Renderer>(renderer));
    // This read has a side effect: it makes the renderer's own material. Later reads must return
    // the same pointer, otherwise each access would create another material and lose changes made
    // to the last.
    const MaterialPtr copy = own->Value();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, shared) << "a per-renderer copy";
    EXPECT_EQ(copy->GetColor(), Color(0, 1, 0, 1));
    EXPECT_EQ(own->Value(), copy) << "the same copy at the next read";
    EXPECT_EQ(sharedView->Value(), copy) << "the renderer draws with its own copy from now on";
    copy->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(shared->GetColor(), Color(0, 1, 0, 1)) << "the asset is left";

    // A material written through this view is returned as the very same object, with no copy made
    // of it. Only the earlier read of an assigned shared material produced one.
    own->SetValue(highlight);
    EXPECT_EQ(own->Value(), highlight);
    own->SetValue(shared);
    EXPECT_EQ(own->Value(), shared) << "the one last written";

    auto materials = SpriteRendererExtensions::SharedMaterialsAsProperty(renderer);
    materials->SetValue({highlight, shared});
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces. The comparison covers the order of the slots as well as their contents.
    EXPECT_EQ(renderer->SharedMaterials(), (std::vector<MaterialPtr>{highlight, shared}));
    EXPECT_EQ(materials->Value(), (std::vector<MaterialPtr>{highlight, shared}));
}

TEST_F(MaterialBindingsTest, RendererViewsFollowTheBindingRules) {
    auto make = [] { return NewRenderer(); };
    {
        SCOPED_TRACE("RendererExtensions.MaterialAsProperty");
        // This view works on the base Renderer type, so it needs its own maker that converts the
        // reference; the common one returns a SpriteRenderer reference.
        ExpectViewRules<MaterialPtr, ::Engine::Renderer>(
            {&RendererExtensions::MaterialAsProperty, [] { return Ref<::Engine::Renderer>(NewRenderer()); },
             [](::Engine::Renderer& r) { return r.GetMaterial(); },
             [](::Engine::Renderer& r, MaterialPtr m) { r.SetMaterial(std::move(m)); }, NewMaterial("A"),
             NewMaterial("B")});
    }
    {
        SCOPED_TRACE("Sprite");
        // The 4 by 4 rectangle covers the whole texture that NewTexture makes. Each call yields a
        // separate sprite, so the two samples differ by pointer although they are built alike.
        auto sprite = [] {
            return ::Engine::Sprite::Create(NewTexture(), ::Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f);
        };
        ExpectViewRules<std::shared_ptr<::Engine::Sprite>, SpriteRenderer>(
            {&SpriteRendererExtensions::SpriteAsProperty, make, [](SpriteRenderer& r) { return r.GetSprite(); },
             [](SpriteRenderer& r, std::shared_ptr<::Engine::Sprite> s) { r.SetSprite(std::move(s)); }, sprite(),
             sprite()});
    }
    {
        SCOPED_TRACE("Color");
        ExpectViewRules<Color, SpriteRenderer>(
            {&SpriteRendererExtensions::ColorAsProperty, make, [](SpriteRenderer& r) { return r.GetColor(); },
             [](SpriteRenderer& r, Color c) { r.SetColor(c); }, Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f)});
    }
    using B = Testing::ViewRules<bool, SpriteRenderer>;
    for (const auto& [member, rules] : std::vector<std::pair<const char*, B>>{
             {"FlipX",
              {&SpriteRendererExtensions::FlipXAsProperty, make, [](SpriteRenderer&r) { return r.FlipX(); },
               [](SpriteRenderer&r, bool v) { r.SetFlipX(v); }, true, false}},
             {"FlipY",
              {&SpriteRendererExtensions::FlipYAsProperty, make, [](SpriteRenderer&r) { return r.FlipY(); },
               [](SpriteRenderer&r, bool v) { r.SetFlipY(v); }, true, false}},
         }) {
        SCOPED_TRACE(member);
        ExpectViewRules(rules);
    }
    {
        SCOPED_TRACE("Size");
        ExpectViewRules<Vector2, SpriteRenderer>({&SpriteRendererExtensions::SizeAsProperty,
                                                  make,
                                                  [](SpriteRenderer& r) { return r.Size(); },
                                                  [](SpriteRenderer& r, Vector2 v) { r.SetSize(v); },
                                                  {2, 3},
                                                  {-1, 4}});
    }
    {
        SCOPED_TRACE("TileMode");
        ExpectViewRules<::Engine::SpriteTileMode, SpriteRenderer>(
            {&SpriteRendererExtensions::TileModeAsProperty, make, [](SpriteRenderer& r) { return r.TileMode(); },
             [](SpriteRenderer& r, ::Engine::SpriteTileMode m) { r.SetTileMode(m); },
             ::Engine::SpriteTileMode::Adaptive, ::Engine::SpriteTileMode::Continuous});
    }
    {
        SCOPED_TRACE("SortingOrder");
        ExpectViewRules<int, SpriteRenderer>({&SpriteRendererExtensions::SortingOrderAsProperty, make,
                                              [](SpriteRenderer& r) { return r.SortingOrder(); },
                                              [](SpriteRenderer& r, int v) { r.SetSortingOrder(v); }, 7, -2});
    }
    {
        // Both layers are registered before the rules run, so the sample names refer to layers
        // that exist when they are assigned.
        SCOPED_TRACE("SortingLayerName");
        ::Engine::SortingLayer::Add("Tiles");
        ::Engine::SortingLayer::Add("Pieces");
        ExpectViewRules<std::string, SpriteRenderer>(
            {&SpriteRendererExtensions::SortingLayerNameAsProperty, make,
             [](SpriteRenderer& r) { return r.SortingLayerName(); },
             [](SpriteRenderer& r, std::string v) { r.SetSortingLayerName(v); }, "Tiles", "Pieces"});
    }
    {
        SCOPED_TRACE("SharedMaterial");
        ExpectViewRules<MaterialPtr, SpriteRenderer>({&SpriteRendererExtensions::SharedMaterialAsProperty, make,
                                                      [](SpriteRenderer& r) { return r.SharedMaterial(); },
                                                      [](SpriteRenderer& r, MaterialPtr m) { r.SetSharedMaterial(m); },
                                                      NewMaterial("A"), NewMaterial("B")});
    }
    // The two lists differ in length, two materials and then one. A view that overwrote slots
    // without changing their number would leave a stale second material behind.
    SCOPED_TRACE("SharedMaterials");
    ExpectViewRules<std::vector<MaterialPtr>, SpriteRenderer>(
        {&SpriteRendererExtensions::SharedMaterialsAsProperty,
         make,
         [](SpriteRenderer& r) { return r.SharedMaterials(); },
         [](SpriteRenderer& r, std::vector<MaterialPtr> m) { r.SetSharedMaterials(std::move(m)); },
         {NewMaterial("A"), NewMaterial("B")},
         {NewMaterial("C")}});
}

} // namespace
} // namespace BehaviorTree::Engine
