/*
 * Checks Arg, which holds either a fixed value captured at construction or a property read again
 * at each Get. Implicit conversion chooses between the two, and IsProperty tells which was chosen.
 * The tests also cover null properties, properties of a derived pointer type read as the base
 * type, and the explicit factory functions.
 */
#include "packages/behaviortree/Core/State/Property/Arg.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace BehaviorTree;

namespace {

struct Base {
    virtual ~Base() = default;
    virtual std::string Name() const { return "base"; }
};
struct Derived final : Base {
    std::string Name() const override { return "derived"; }
};

TEST(Arg, AFixedValueIsCapturedWhenBuilt) {
    int source = 1;
    Arg<int> arg = source;
    source = 2;
    EXPECT_FALSE(arg.IsProperty());
    EXPECT_EQ(arg.Get(), 1);

    Arg<std::string> text = "Lobby";
    EXPECT_EQ(text.Get(), "Lobby");
    Arg<std::optional<int>> none = std::nullopt;
    EXPECT_FALSE(none.Get().has_value());
    Arg<std::shared_ptr<Base>> null = nullptr;
    EXPECT_EQ(null.Get(), nullptr);
}

TEST(Arg, APropertyIsReadAtEveryGet) {
    auto property = std::make_shared<StateProperty<int>>(1);
    Arg<int> arg = property;
    EXPECT_TRUE(arg.IsProperty());
    property->SetValue(5);
    EXPECT_EQ(arg.Get(), 5);

    int reads = 0;
    Arg<int> computed = std::make_shared<FuncStateProperty<int>>([&] { return ++reads; });
    // Nothing is cached: two Get calls run the function twice and return 1, then 2.
    EXPECT_EQ(computed.Get(), 1);
    EXPECT_EQ(computed.Get(), 2);
}

TEST(Arg, ANullPropertyFailsAtGetNotWhenBuilt) {
    // A null pointer of property type still selects the property form, so the error waits until
    // Get needs a value to read.
    Arg<int> arg = std::shared_ptr<StateProperty<int>>{};
    EXPECT_TRUE(arg.IsProperty());
    EXPECT_THROW(arg.Get(), Engine::NullReferenceError);
}

TEST(Arg, APropertyOfADerivedReferenceServesAsOneOfTheBase) {
    auto derived = std::make_shared<StateProperty<std::shared_ptr<Derived>>>(std::make_shared<Derived>());
    // The two property types are unrelated even though Derived extends Base, so the argument reads
    // through a converting view.
    Arg<std::shared_ptr<Base>> arg = derived;
    EXPECT_TRUE(arg.IsProperty());
    EXPECT_EQ(arg.Get()->Name(), "derived");
    derived->SetValue(nullptr);
    EXPECT_EQ(arg.Get(), nullptr) << "the view reads the source each time";

    auto view = AsCovariant<std::shared_ptr<Base>>(
        std::static_pointer_cast<IReadOnlyStateProperty<std::shared_ptr<Derived>>>(derived));
    EXPECT_EQ(view->Value(), nullptr);
}

TEST(Arg, ExplicitFormsForAmbiguousTypes) {
    using Inner = std::shared_ptr<IReadOnlyStateProperty<int>>;
    auto inner = std::make_shared<StateProperty<int>>(3);
    // An argument whose value type is itself a property pointer.
    auto fixed = Arg<Inner>::Fixed(inner);
    EXPECT_FALSE(fixed.IsProperty());
    // Get returns the property pointer itself here, so reaching the 3 takes a further Value call.
    EXPECT_EQ(fixed.Get()->Value(), 3);
    auto property = Arg<int>::FromProperty(inner);
    EXPECT_TRUE(property.IsProperty());
}

} // namespace
