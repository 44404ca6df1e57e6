/*
 * Covers conditions and properties derived from a bool or a string property. Each derived object
 * is built once, then the underlying property is changed and the result read again, which shows
 * that nothing is cached between reads. A null source is accepted when building and raises at the
 * first check or read.
 */
#include "packages/behaviortree/Extensions/Bool/BoolOperators.h"
#include "packages/behaviortree/Extensions/String/StringOperators.h"

#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace BehaviorTree;
using namespace BehaviorTree::StatePropertyOperators;

namespace {

TEST(BoolOperators, IsTrueFollowsItsPropertyWithoutRebuilding) {
    auto flag = std::make_shared<StateProperty<bool>>(true);
    auto node = IsTrue(flag);
    EXPECT_EQ(node->Execute(), NodeStatus::Success);
    EXPECT_TRUE(node->Check());
    flag->SetValue(false);
    EXPECT_EQ(node->Execute(), NodeStatus::Failure);
}

TEST(BoolOperators, IsFalseIsIsTrueOfInverted) {
    auto flag = std::make_shared<StateProperty<bool>>();
    auto isFalse = IsFalse(flag);
    // Both nodes are built before the loop, so the inversion has to be worked out again after each
    // SetValue.
    auto isTrueInverted = IsTrue(Inverted(flag));
    for (bool v : {false, true}) {
        flag->SetValue(v);
        EXPECT_EQ(isFalse->Check(), isTrueInverted->Check());
        EXPECT_EQ(isFalse->Check(), !v);
    }
}

TEST(BoolOperators, InvertedOfAPlainValueIsFixed) {
    bool source = true;
    // A plain bool is copied here, so the result stays at !true whatever happens to source later.
    auto inverted = Inverted(source);
    source = false;
    EXPECT_FALSE(inverted->Value());
    EXPECT_FALSE(inverted->Value());
}

TEST(BoolOperators, UntilSuccessOverIsFalseWaitsForTheFlagToDrop) {
    auto playing = std::make_shared<StateProperty<bool>>(true);
    // While playing is true the condition fails, and the decorator reports that failure as
    // Running. Once the flag drops, the condition succeeds and the next tick ends the wait.
    UntilSuccess wait(IsFalse(playing));
    wait.OnStart();
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
    EXPECT_EQ(wait.Execute(), NodeStatus::Running);
    playing->SetValue(false);
    EXPECT_EQ(wait.Execute(), NodeStatus::Success);
}

TEST(BoolOperators, ANullPropertyFailsWhenChecked) {
    auto node = IsTrue(nullptr);
    EXPECT_THROW(node->Check(), Engine::NullReferenceError);
    EXPECT_THROW(Inverted(ReadOnlyPropertyPtr<bool>{})->Value(), Engine::NullReferenceError);
}

TEST(StringOperators, IsNullOrEmpty) {
    auto text = std::make_shared<StateProperty<std::string>>();
    auto empty = IsNullOrEmpty(text);
    EXPECT_TRUE(empty->Value());
    // A single space counts as content, so the text is not trimmed before the test.
    text->SetValue(" ");
    EXPECT_FALSE(empty->Value());

    auto optional = std::make_shared<StateProperty<std::optional<std::string>>>();
    auto absent = IsNullOrEmpty(optional);
    EXPECT_TRUE(absent->Value());
    // A present but empty string gives the same answer as an absent one.
    optional->SetValue(std::string());
    EXPECT_TRUE(absent->Value());
    optional->SetValue("Lobby");
    EXPECT_FALSE(absent->Value());
}

} // namespace
