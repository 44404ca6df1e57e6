/*
 * Checks with counting handlers that the last hand raises only on a real change, and that an
 * override reaches both the debug info and the view from NextHand.
 */
#include "game/Sources/Runtime/System/State/InvisibleHandStates.h"

#include <gtest/gtest.h>

namespace Client::Runtime {
namespace {

TEST(InvisibleHandStates, LastHandRaisesOnlyOnAChangeAndTheOverrideWritesTheDebugInfo) {
    LastHandState last;
    int raised = 0;
    auto a = last.Changed.Connect([&] { ++raised; });
    last.SetValue(std::nullopt); // none equals none
    last.SetValue(std::string("good"));
    last.SetValue(std::string("good"));
    last.SetValue(std::string(""));
    // Two of the four writes count: none to "good", and "good" to "". An empty string is thus a
    // value of its own, different from none.
    EXPECT_EQ(raised, 2);

    auto debug = std::make_shared<NextHandDebugInfoState>();
    int debugRaised = 0;
    auto b = debug->Changed.Connect([&] { ++debugRaised; });
    auto override = std::make_shared<OverrideNextHandState>(debug);
    const auto next = override->NextHand();
    override->SetValue({std::string("evil"), true});
    EXPECT_EQ(debug->Value(), std::optional<std::string>("evil"));
    EXPECT_EQ(next->Value(), std::optional<std::string>("evil"));
    override->SetValue({});
    EXPECT_EQ(debug->Value(), std::nullopt);
    EXPECT_EQ(next->Value(), std::nullopt);
    EXPECT_EQ(debugRaised, 2);
}

} // namespace
} // namespace Client::Runtime
