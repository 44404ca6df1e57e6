// Engine handles as values of the framework: null tests (only an empty handle is null,
// a destroyed object still referenced is not) and the hashes that sets, lookups and
// groupings use for engine handles and the other value types the game keys by.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"
#include "engine/Math/Vector4.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/DateTimeOffset.h"
#include "engine/Time/TimeSpan.h"
#include "packages/behaviortree/Core/Nodes/INode.h"
#include "packages/behaviortree/Core/State/Collection/Seq.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Assign/AssignOperators.h"
#include "packages/behaviortree/Extensions/Linq/Comparers.h"
#include "packages/behaviortree/Extensions/Linq/Filtering.h"
#include "packages/behaviortree/Extensions/Nullable/NullOperators.h"
#include "packages/behaviortree/Extensions/Object/ObjectExtensions.h"
#include "tests/engine/App/EngineTest.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;

// A component with no behaviour of its own. It exists so that one object can be held both by its
// exact type and by the base type Behaviour.
struct KeyProbe final : ::Engine::Behaviour {};

// The scene is created from the runtime of the base fixture and made active before a test body
// runs, so the objects a test creates have a scene to land in.
struct EngineObjectKeysTest : ::Engine::Testing::EngineTest {
    ::Engine::Scene scene = runtime.Scenes().CreateScene("Keys");
    EngineObjectKeysTest() { runtime.Scenes().SetActiveScene(scene); }

    static Ref<GameObject> Make(const std::string& name) { return Ref<GameObject>(GameObject::Create(name)); }
    // Gives a handle that is not empty although its object is gone. The local Ref still refers to
    // the object while DestroyImmediate runs, and returning it keeps that reference for the
    // caller.
    static Ref<GameObject> Destroyed(const std::string& name) {
        Ref<GameObject> object = Make(name);
        ::Engine::Object::DestroyImmediate(object.Owner());
        return object;
    }
};

// Runs three handles through both forms of the null test: the value form, which answers a bool,
// and the node form, which answers a status. The destroyed case is the one that tells "empty" from
// "no longer alive": both forms must treat it like the live one.
TEST_F(EngineObjectKeysTest, OnlyAnEmptyHandleIsNullADestroyedObjectStillReferencedIsNot) {
    struct Case {
        const char* name;
        Ref<GameObject> handle;
        bool isNull;
    };
    const std::vector<Case> cases{
        {"empty", Ref<GameObject>(), true},
        {"live", Make("Live"), false},
        {"destroyed", Destroyed("Gone"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Captured when built.
        EXPECT_EQ(BehaviorTree::ObjectExtensions::IsNull(c.handle)->Value(), c.isNull);
        EXPECT_EQ(BehaviorTree::ObjectExtensions::IsNotNull(c.handle)->Value(), !c.isNull);
        // Read from a property at every check.
        auto held = std::make_shared<StateProperty<Ref<GameObject>>>(c.handle);
        // The node form turns the answer into a status. The empty handle gives Success from IsNull
        // and Failure from IsNotNull, and the other two cases give the reverse.
        const NodeStatus whenNull = c.isNull ? NodeStatus::Success : NodeStatus::Failure;
        EXPECT_EQ(StatePropertyOperators::IsNull(held)->Execute(), whenNull);
        EXPECT_EQ(StatePropertyOperators::IsNotNull(held)->Execute(),
                  c.isNull ? NodeStatus::Failure : NodeStatus::Success);
        // AssignNull writes the empty handle.
        StatePropertyOperators::AssignNull(held)->Execute();
        // Holds for all three cases: the live and the destroyed handle are replaced, and the empty
        // one stays empty. The next check asks the same property again, so the node form must see
        // the new value.
        EXPECT_TRUE(held->Value().IsEmpty());
        EXPECT_EQ(StatePropertyOperators::IsNull(held)->Execute(), NodeStatus::Success);
    }
}

// Two rules make a handle usable as a key: its hash depends on the object and not on the handle's
// static type, and it does not change during the object's life or at its destruction.
TEST_F(EngineObjectKeysTest, AHandleHashesByItsObjectAndKeepsItsHashWhenTheObjectIsDestroyed) {
    Ref<GameObject> a = Make("A");
    Ref<GameObject> b = Make("B");
    KeyProbe& probe = a->AddComponent<KeyProbe>();
    Ref<KeyProbe> asProbe(probe);
    // Converting to the base type gives a second handle to the same component, so both hash
    // functions have the same object to work on.
    Ref<::Engine::Behaviour> asBehaviour(asProbe);
    EXPECT_NE(LinqExtensions::DefaultHash(a), LinqExtensions::DefaultHash(b));
    EXPECT_EQ(std::hash<Ref<KeyProbe>>{}(asProbe), std::hash<Ref<::Engine::Behaviour>>{}(asBehaviour))
        << "one object through two of its types";

    Ref<GameObject> c = Make("C");
    auto set = LinqExtensions::MakeHashSet<Ref<GameObject>>({});
    // The key goes in while its object is alive, so its place in the set comes from the hash of
    // that moment.
    set.insert(c);
    const std::size_t before = LinqExtensions::DefaultHash(c);
    ::Engine::Object::DestroyImmediate(c.Owner());
    EXPECT_EQ(LinqExtensions::DefaultHash(c), before);
    // The lookup hashes the key again. With a different hash after the destroy it could search
    // another bucket and count 0, although the entry is still in the set.
    EXPECT_EQ(set.count(c), 1u) << "a destroyed key is still found where it was put";
}

// Distinct keeps each object once, destroyed ones too: they are distinct objects (the
// constant hash made them all equal to each other and to the empty handle).
TEST_F(EngineObjectKeysTest, DistinctKeepsEveryObjectOnceDestroyedOnesIncluded) {
    Ref<GameObject> a = Make("A");
    Ref<GameObject> b = Make("B");
    Ref<GameObject> c = Destroyed("C");
    Ref<GameObject> d = Destroyed("D");
    // Eight entries hold five different values: a, b and c appear twice, d and the empty handle
    // once. Two different destroyed objects are needed to show that they are not merged with each
    // other, and the empty handle to show that they are not merged with it.
    const std::vector<Ref<GameObject>> handles{a, b, a, c, d, c, Ref<GameObject>(), b};
    const std::vector<Ref<GameObject>> distinct =
        LinqExtensions::DistinctAsProperty(Seq<Ref<GameObject>>(handles))->Value().ToVector();
    std::vector<const void*> seen;
    // Identities are compared instead of handles, so the check does not depend on how Ref itself
    // compares destroyed objects. The expected list also fixes the order of first appearance, with
    // nullptr standing for the empty handle.
    for (const Ref<GameObject>& handle : distinct) seen.push_back(handle.Identity());
    EXPECT_EQ(seen, (std::vector<const void*>{a.Identity(), b.Identity(), c.Identity(), d.Identity(), nullptr}));
}

// Every value type the game keys sets and groupings by hashes equal values alike and
// different values apart, so no lookup falls back to comparing with every entry.
TEST_F(EngineObjectKeysTest, KeyTypesHashEqualValuesAlikeAndDifferentValuesApart) {
    // The first two fields are hashes of values that count as the same key, and the third is the
    // hash of a different value of the same type.
    struct Case {
        const char* name;
        std::size_t equal1, equal2, other;
    };
    using LinqExtensions::DefaultHash;
    // NaN is not equal to itself under the built-in comparison, yet two vectors with NaN in the
    // same place must hash alike to be found as one key.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ::Engine::Scene other = runtime.Scenes().CreateScene("Other");
    const ::Engine::DateTime noon(2026, 3, 1, 12, 0, 0);
    // Several rows pair values that are built differently but count as equal. Negative and
    // positive zero compare equal, so both must hash alike. The two DateTime values share their
    // ticks and differ only in kind. In the DateTimeOffset row, 13:00 at +1 hour and 12:00 at
    // offset zero are both 12:00 UTC, while the third value, 12:00 at +1 hour, is 11:00 UTC and
    // must hash apart.
    const std::vector<Case> cases{
        {"Vector2, -0 and 0", DefaultHash(::Engine::Vector2{-0.0f, 1.0f}), DefaultHash(::Engine::Vector2{0.0f, 1.0f}),
         DefaultHash(::Engine::Vector2{1.0f, 0.0f})},
        {"Vector3, NaN", DefaultHash(::Engine::Vector3{nan, 1.0f, 2.0f}), DefaultHash(::Engine::Vector3{nan, 1.0f, 2.0f}),
         DefaultHash(::Engine::Vector3{1.0f, 2.0f, 3.0f})},
        {"Vector4", DefaultHash(::Engine::Vector4(1, 2, 3, 4)), DefaultHash(::Engine::Vector4(1, 2, 3, 4)),
         DefaultHash(::Engine::Vector4(4, 3, 2, 1))},
        {"Color", DefaultHash(::Engine::Color::red), DefaultHash(::Engine::Color{1, 0, 0, 1}),
         DefaultHash(::Engine::Color::blue)},
        {"Color32", DefaultHash(::Engine::Color32{1, 2, 3, 4}), DefaultHash(::Engine::Color32{1, 2, 3, 4}),
         DefaultHash(::Engine::Color32{4, 3, 2, 1})},
        {"DateTime, kinds apart", DefaultHash(::Engine::DateTime::SpecifyKind(noon, ::Engine::DateTimeKind::Utc)),
         DefaultHash(::Engine::DateTime::SpecifyKind(noon, ::Engine::DateTimeKind::Local)),
         DefaultHash(::Engine::DateTime(2026, 3, 2, 12, 0, 0))},
        {"TimeSpan", DefaultHash(::Engine::TimeSpan(600)), DefaultHash(::Engine::TimeSpan::FromTicks(600)),
         DefaultHash(::Engine::TimeSpan(601))},
        {"DateTimeOffset, one instant at two offsets",
         DefaultHash(::Engine::DateTimeOffset(noon.Ticks() + ::Engine::TimeSpan::TicksPerHour,
                                              ::Engine::TimeSpan(::Engine::TimeSpan::TicksPerHour))),
         DefaultHash(::Engine::DateTimeOffset(noon.Ticks(), ::Engine::TimeSpan(0))),
         DefaultHash(::Engine::DateTimeOffset(noon.Ticks(), ::Engine::TimeSpan(::Engine::TimeSpan::TicksPerHour)))},
        {"Scene", DefaultHash(scene), DefaultHash(::Engine::Scene(scene)), DefaultHash(other)},
        {"tuple", DefaultHash(std::tuple<int, std::string>(1, "a")), DefaultHash(std::tuple<int, std::string>(1, "a")),
         DefaultHash(std::tuple<int, std::string>(2, "a"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.equal1, c.equal2);
        // Unequal values may share a hash in general, so this holds for the values chosen here and
        // is no promise for every pair. It catches a hash that ignores the value, such as a
        // constant.
        EXPECT_NE(c.equal1, c.other);
    }
}

} // namespace
} // namespace BehaviorTree::Engine
