/*
 * Exercises the basic property kinds (one that holds a value, one that calls a getter and one that
 * routes reads and writes through two functions) and the ready-made bool and int constants. The
 * tests count calls or compare addresses, so that a cached read, a skipped write or a copied
 * constant shows up as a wrong number or pointer.
 */
#include "packages/behaviortree/Core/State/Property/AnonymousStateProperty.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace BehaviorTree;

TEST(StateProperty, HoldsTheDefaultUntilWritten) {
    EXPECT_EQ(StateProperty<int>().Value(), 0);
    EXPECT_EQ(StateProperty<int>(5).Value(), 5);
    EXPECT_EQ(StateProperty<std::string>().Value(), "");
    StateProperty<std::string> p("a");
    p.SetValue("b");
    EXPECT_EQ(p.Value(), "b");
}

TEST(FuncStateProperty, CallsItsFunctionAtEveryRead) {
    int calls = 0;
    FuncStateProperty<int> p([&] { return ++calls; });
    // The lambda returns the incremented counter, so a cached first result would give 1 again at
    // the second read.
    EXPECT_EQ(p.Value(), 1);
    EXPECT_EQ(p.Value(), 2);
}

TEST(AnonymousStateProperty, ForwardsEveryWriteAlsoAnUnchangedOne) {
    int stored = 3;
    int writes = 0;
    AnonymousStateProperty<int> p([&] { return stored; }, [&](int v) { stored = v; ++writes; });
    // The stored value is already 3, so a setter that skipped equal values would leave writes at
    // 0.
    p.SetValue(3);
    p.SetValue(3);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(p.Value(), 3);
}

TEST(AnonymousStateProperty, MissingFunctionsFailWhenUsed) {
    // Construction with null functions is accepted; the error comes at the read or the write.
    AnonymousStateProperty<int> p(nullptr, nullptr);
    EXPECT_THROW(p.Value(), Engine::NullReferenceError);
    EXPECT_THROW(p.SetValue(1), Engine::NullReferenceError);
    FuncStateProperty<int> f(nullptr);
    EXPECT_THROW(f.Value(), Engine::NullReferenceError);
}

#include "packages/behaviortree/Core/State/Property/BoolStateProperty.h"
#include "packages/behaviortree/Core/State/Property/IntStateProperty.h"

TEST(StateConstants, AreSharedInstancesWithTheirValues) {
    EXPECT_EQ(BoolStateProperty::True().get(), BoolStateProperty::True().get());
    EXPECT_EQ(BoolStateProperty::False().get(), BoolStateProperty::False().get());
    EXPECT_TRUE(BoolStateProperty::True()->Value());
    EXPECT_FALSE(BoolStateProperty::False()->Value());
    EXPECT_EQ(IntStateProperty::Zero()->Value(), 0);
    EXPECT_EQ(IntStateProperty::Zero().get(), IntStateProperty::Zero().get());
}

TEST(IntStateProperty, TextFormNamesTheValue) {
    EXPECT_EQ(IntStateProperty(-3).ToString(), "IntStateProperty=-3");
    // Copy-initialization from a plain int compiles only while that constructor is not explicit.
    IntStateProperty fromInt = 7;
    EXPECT_EQ(fromInt.ToString(), "IntStateProperty=7");
    BoolStateProperty fromBool = true;
    EXPECT_TRUE(fromBool.Value());
}
