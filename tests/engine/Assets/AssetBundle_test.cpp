/*
 * Checks asset bundles from packed bytes to live objects: loading, looking up assets,
 * instantiating templates, unloading, and refusing malformed input. The tests pack bundles with
 * BundleWriter and load them with two registries, one that turns component descriptions into
 * components and one that turns records into assets. The set of loaded bundles is shared by the
 * whole process and allows a name only once, so the fixture empties it after each test. Failed
 * loads return null and write a message, which the tests look for in the captured log.
 */
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Assets/AssetBundle.h"
#include "engine/Assets/AssetComponentRegistry.h"
#include "engine/Assets/AssetRecordRegistry.h"
#include "engine/Assets/ObjectTemplate.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Di/DiContainer.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/engine/Assets/BundleFixtures.h"

namespace Engine::Testing {
namespace {

class IGreeting {
public:
    virtual ~IGreeting() = default;
    virtual std::string Text() const = 0;
};

struct Hello final : IGreeting {
    std::string Text() const override { return "hello"; }
};

// A registered component: its "label" comes from the description, its greeting from DI.
class Greeter final : public Behaviour {
public:
    std::string label;
    std::shared_ptr<IGreeting> greeting;
    // Keeps what Awake saw, because a look at the greeting afterwards could not tell whether it
    // was injected before or after Awake.
    bool awakeSawGreeting = false;

protected:
    void Inject(DiContainer& container) override { greeting = container.TryResolve<IGreeting>(); }
    void Awake() override { awakeSawGreeting = greeting != nullptr; }
};

// A record whose field names one of the bundle's clips.
class Theme final : public Object {
public:
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<ObjectTemplate> look;

protected:
    // Marks only the theme itself; the clip and the template it points at are left as they are.
    void DestroyNow() override { MarkDestroyed(); }
};

// Built once on first use and kept until the program ends, so the address the fixture puts into
// its options stays valid.
AssetComponentRegistry& Components() {
    static AssetComponentRegistry registry = [] {
        AssetComponentRegistry made;
        made.Register<Greeter>("Greeter", [](Greeter& greeter, const Json& fields, const AssetResolver&) {
            // at() throws when "label" is missing. The "refused field" case below relies on this
            // to make the load fail.
            greeter.label = fields.at("label").get<std::string>();
        });
        made.Register<SpriteRenderer>("SpriteRenderer");
        return made;
    }();
    return registry;
}

AssetRecordRegistry& Records() {
    static AssetRecordRegistry registry = [] {
        AssetRecordRegistry made;
        made.Register("Theme", [](const Json& record, const AssetResolver& resolver) {
            auto theme = std::make_shared<Theme>();
            // value() gives an empty name when the field is absent, so unlike the greeter's label
            // these two fields do not throw for being left out.
            theme->clip = resolver.Clip(record.value("clip", std::string()));
            theme->look = resolver.Template(record.value("look", std::string()));
            return theme;
        });
        return made;
    }();
    return registry;
}

// Two objects, the inner one inactive. The tests count on these values: y is 2, the inner layer is
// 5, and the labels tell the two greeters apart.
const Json kLook = Json::parse(R"({"name": "Look", "position": [1, 2, 3], "components": [{"type": "Greeter", "label": "root"}],
    "children": [{"name": "Inner", "active": false, "layer": 5, "components": [{"type": "Greeter", "label": "inner"}]}]})");

struct AssetBundleTest : EngineTest {
    AssetBundle::Options options{&Components(), &Records()};
    // Runs before the members of EngineTest are destroyed, so the assets go while the runtime
    // still exists. A bundle left loaded would make the next test's load of the same name fail.
    ~AssetBundleTest() override { AssetBundle::UnloadAllAssetBundles(true); }

    std::shared_ptr<AssetBundle> Load(const std::vector<std::uint8_t>& bytes) {
        // "test" is the label that messages use for the source; the bundle's own name comes from
        // its bytes.
        return AssetBundle::LoadFromMemory(bytes, "test", options);
    }
    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dataFolder.path / name;
        // The temporary stream closes at the end of the statement, so the file can be loaded as
        // soon as this returns.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    static BundleWriter ThemeBundle(const std::string& name) {
        BundleWriter writer(name);
        // The record is packed ahead of the template and the clip it names, so loading has to
        // resolve names that come later in the bundle.
        writer.Record("theme", {{"type", "Theme"}, {"clip", "ambience"}, {"look", "look"}})
            .Template("look", kLook)
            .Clip("ambience", 400, 2, 11025);
        return writer;
    }
};

TEST_F(AssetBundleTest, APackedBundleListsItsAssetsInPackingOrderAndReloadsTheSameTemplates) {
    const auto path = Write("forest", ThemeBundle("forest").Bytes());
    auto bundle = AssetBundle::LoadFromFile(path, options);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "forest");
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"theme", "look", "ambience"}));
    auto theme = bundle->LoadAsset<Theme>("theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->Name(), "theme");
    ASSERT_TRUE(theme->clip && theme->look);
    EXPECT_EQ(theme->clip, bundle->LoadAsset<AudioClip>("ambience")) << "the record points at the bundle's own clip";
    EXPECT_EQ(theme->clip->Channels(), 2);
    EXPECT_EQ(theme->clip->Frequency(), 11025);
    EXPECT_EQ(theme->clip->Samples(), 400);
    // 3/7 - 0.5 is about -0.0714; the tolerance leaves room for rounding in the stored samples.
    EXPECT_NEAR(theme->clip->Data()[3], 3.0f / 7.0f - 0.5f, 1e-4f);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("theme"), nullptr) << "the wrong type gives none";
    EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
    // A copy of the description, compared at the end with that of the second load.
    const Json first = theme->look->Description();

    // Unloading without the objects empties the bundle and frees its name, which the second load
    // of the same file needs, while the assets already handed out live on.
    bundle->Unload(false);
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
    EXPECT_FALSE(theme->look->IsDestroyed()) << "kept assets stay alive";
    auto again = AssetBundle::LoadFromFile(path, options);
    ASSERT_TRUE(again);
    auto reloaded = again->LoadAsset<Theme>("theme");
    ASSERT_TRUE(reloaded);
    // The first theme is still held here, so the new one cannot have been given the same address
    // by chance.
    EXPECT_NE(reloaded, theme) << "a fresh load makes fresh assets";
    EXPECT_EQ(reloaded->look->Description(), first);
}

TEST_F(AssetBundleTest, ATemplateInstantiatedThroughDiGetsItsComponentsInjectedBeforeAwake) {
    auto bundle = Load(ThemeBundle("forest").Bytes());
    ASSERT_TRUE(bundle);
    auto look = bundle->LoadAsset<ObjectTemplate>("look");
    ASSERT_TRUE(look);
    // The count covers the whole tree, the root and its inactive child.
    EXPECT_EQ(look->ObjectCount(), 2);
    DiContainer container;
    container.Bind<IGreeting>().To<Hello>().AsSingle();
    GameObject& parent = GameObject::Create("Parent");
    // The container is passed along so that components are injected while the tree is being built,
    // before any Awake.
    GameObject& made = look->Instantiate(&parent.GetTransform(), &container);
    EXPECT_EQ(made.Name(), "Look");
    EXPECT_EQ(made.Parent(), &parent);
    EXPECT_TRUE(made.ActiveSelf());
    EXPECT_FLOAT_EQ(made.GetTransform().LocalPosition().y, 2.0f);
    auto greeter = made.GetComponent<Greeter>();
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->label, "root");
    ASSERT_TRUE(greeter->greeting);
    EXPECT_EQ(greeter->greeting->Text(), "hello");
    EXPECT_TRUE(greeter->awakeSawGreeting);
    ASSERT_EQ(made.ChildCount(), 1);
    GameObject& inner = made.GetChild(0);
    EXPECT_FALSE(inner.ActiveSelf());
    EXPECT_EQ(inner.Layer(), 5);
    EXPECT_TRUE(inner.GetComponent<Greeter>()->greeting) << "inactive parts are injected too";
    // The inner object is inactive, so its Awake has not run and the flag keeps its initial false,
    // although the greeting is already there.
    EXPECT_FALSE(inner.GetComponent<Greeter>()->awakeSawGreeting) << "and wait for their activation";

    // Without a parent or a container the same template still instantiates; its greeter simply has
    // no greeting.
    GameObject& plain = look->Instantiate();
    EXPECT_FALSE(plain.GetComponent<Greeter>()->greeting) << "no injector, no injection";
    EXPECT_NE(plain.GetComponent<Greeter>().Get(), greeter.Get()) << "every instance has its own components";
}

TEST_F(AssetBundleTest, ASecondLoadOfALoadedNameFailsAndLogs) {
    const auto bytes = ThemeBundle("forest").Bytes();
    auto first = Load(bytes);
    ASSERT_TRUE(first);
    // The clash is over the name inside the bytes, "forest"; the label "test" may repeat, as it
    // does in every call of this helper.
    EXPECT_EQ(Load(bytes), nullptr);
    EXPECT_TRUE(log->Contains("Asset bundle 'test': a bundle named \"forest\" is already loaded"));
    // The refused load neither replaces the first bundle nor adds a second.
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
    EXPECT_EQ(AssetBundle::FindLoaded("forest"), first);
    first->Unload(true);
    EXPECT_EQ(AssetBundle::FindLoaded("forest"), nullptr);
    EXPECT_TRUE(Load(bytes)) << "an unloaded name loads again";
}

TEST_F(AssetBundleTest, UnloadingWithTheLoadedObjectsDestroysThem) {
    auto bundle = Load(ThemeBundle("forest").Bytes());
    ASSERT_TRUE(bundle);
    auto look = bundle->LoadAsset<ObjectTemplate>("look");
    bundle->Unload(true);
    // The test still holds the template, so the object can be asked; being destroyed is a state of
    // its own, apart from the lifetime of the memory.
    EXPECT_TRUE(look->IsDestroyed());
    EXPECT_THROW(look->Instantiate(), DestroyedObjectError);
}

// Each malformed bundle fails its load with a message that names the fault, and loads nothing.
TEST_F(AssetBundleTest, MalformedBundlesFailWithAMessage) {
    const auto valid = ThemeBundle("forest").Bytes();
    // Five bytes are taken off the end, which cuts into the last entry, the clip.
    std::vector<std::uint8_t> truncated(valid.begin(), valid.end() - 5);
    std::vector<std::uint8_t> trailing = valid;
    trailing.push_back(0);
    std::vector<std::uint8_t> badKind = BundleWriter("x").Add(BundleAssetKind::Template, "a", "{}").Bytes();
    // Index 17 is the kind of the first entry. Before it lie the 8 bytes of the magic, the
    // one-letter name "x" and two fields of 4 bytes, so a longer bundle name would move it.
    badKind[8 + 4 + 1 + 4] = 9;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // A part of the expected log message. Where an asset is at fault, it holds the path to it,
        // such as t/children/0/components/0 for the first component of the first child.
        const char* message;
    } cases[] = {
        {"empty", {}, "not a bundle file"},
        {"truncated", truncated, "is cut short (the file is truncated)"},
        {"trailing bytes", trailing, "1 bytes follow the last entry"},
        {"unknown kind", badKind, "unknown kind 9"},
        {"unregistered component",
         BundleWriter("x").Template("t", Json::parse(R"({"components": [{"type": "Rigidbody"}]})")).Bytes(),
         "asset \"t\": t/components/0: unknown component type \"Rigidbody\""},
        {"refused field", BundleWriter("x").Template("t", Json::parse(R"({"children": [{"components": [{"type": "Greeter"}]}]})")).Bytes(),
         "t/children/0/components/0: component \"Greeter\""},
        {"bad layer", BundleWriter("x").Template("t", Json::parse(R"({"layer": 40})")).Bytes(), "\"layer\" must be 0 to 31"},
        {"not json", BundleWriter("x").Add(BundleAssetKind::Template, "t", "{oops").Bytes(), "asset \"t\": not JSON"},
        {"unknown record", BundleWriter("x").Record("r", {{"type", "Car"}}).Bytes(), "unknown record type \"Car\""},
        {"bad clip", BundleWriter("x").Add(BundleAssetKind::Clip, "c", "abc").Bytes(), "the clip's header is cut short"},
        {"bad image", BundleWriter("x").Add(BundleAssetKind::Image, "i", "no png").Bytes(), "not a PNG or JPEG image"},
        {"too deep",
         BundleWriter("x").Template("t", [] {
             Json node = Json::object();
             // Builds from the inside out: each round wraps the tree so far as the only child of a
             // new node. Forty rounds go well beyond the limit of 32.
             for (int i = 0; i < 40; ++i) node = Json{{"children", Json::array({node})}};
             return node;
         }()).Bytes(),
         "deeper than 32 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a message left by an earlier case could satisfy the check.
        log->Clear();
        EXPECT_EQ(Load(c.bytes), nullptr);
        EXPECT_TRUE(log->Contains(c.message)) << (log->Entries().empty() ? std::string("no log") : log->Entries().back().message);
        // Also matters for the cases that follow: many of them use the name "x", and one left
        // loaded would make the next fail for the wrong reason.
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    }
}

TEST_F(AssetBundleTest, RandomBytesAndAMissingFileFailWithAMessage) {
    // A fixed seed gives the same bytes in every run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 to 299, so empty input can occur as well.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(random() % 300));
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
        // Every other round gets the correct magic in front, so that the random bytes reach the
        // code behind the first check. insert makes room for 8 bytes and returns where they begin,
        // and the copy fills them; the magic must therefore be 8 bytes long.
        if (round % 2 == 0) std::copy(BundleFile::Magic.begin(), BundleFile::Magic.end(), bytes.insert(bytes.begin(), 8, 0));
        EXPECT_EQ(Load(bytes), nullptr);
    }
    // One error for each of the 200 loads, no more and no fewer. The count is taken before the
    // missing file adds its own message.
    EXPECT_EQ(log->Count(LogLevel::Error), 200u);
    EXPECT_EQ(AssetBundle::LoadFromFile(dataFolder.path / "nothing", options), nullptr);
    EXPECT_TRUE(log->Contains("nothing': no such file"));
}

TEST_F(AssetBundleTest, TheEngineRegistersItsSpriteRenderer) {
    const Json cell = Json::parse(
        R"({"components": [{"type": "SpriteRenderer", "polygon": {"sides": 6, "radius": 0.4}, "materialColor": [0.2, 0.6, 0.3, 1]}]})");
    // No options are passed here, unlike in the other tests, so the component type must be known
    // without the test's registries.
    auto bundle = AssetBundle::LoadFromMemory(BundleWriter("cells").Template("cell", cell).Bytes(), "cells");
    ASSERT_TRUE(bundle);
    GameObject& made = bundle->LoadAsset<ObjectTemplate>("cell")->Instantiate();
    auto renderer = made.GetComponent<SpriteRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->GetSprite());
    ASSERT_TRUE(renderer->SharedMaterial());
    // Green is the second number of "materialColor".
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetColor().g, 0.6f);
    // Two sides is just below the smallest polygon allowed, and the component's error fails the
    // whole bundle.
    EXPECT_EQ(AssetBundle::LoadFromMemory(
                  BundleWriter("bad").Template("cell", Json::parse(R"({"components": [{"type": "SpriteRenderer", "polygon": {"sides": 2}}]})"))
                      .Bytes(),
                  "bad"),
              nullptr);
    EXPECT_TRUE(log->Contains("\"sides\" must be 3 to 64"));
}

} // namespace
} // namespace Engine::Testing
