/*
 * Checks how a method item runs the method of its page: arguments are matched by name, converted
 * when the parameter is made, and errors are passed to the caller. Items come from ItemOf without
 * a menu, and ActionsPage records its calls as text to compare.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "packages/debugmenu/Core/Items/DebugMethodItem.h"
#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"
#include "tests/packages/debugmenu/ItemOf.h"
#include "tests/packages/debugmenu/TestPages.h"

namespace Velostra::DebugMenu {
namespace {

using namespace Testing;

std::shared_ptr<IDebugMethod> Action(const std::shared_ptr<ActionsPage>& page, std::string_view name) {
    return ItemOf<IDebugMethod>(page, name);
}

TEST(DebugMethods, ParametersAreMatchedByName) {
    auto page = std::make_shared<ActionsPage>();
    const auto addLives = Action(page, "AddLives");
    EXPECT_EQ(addLives->Id(), "Velostra.DebugMenu.Testing.ActionsPage.AddLives");
    EXPECT_EQ(addLives->ShortName(), "A");
    addLives->Execute({});

    const auto move = Action(page, "Move");
    const auto parameters = move->Parameters();
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].Name, "x");
    EXPECT_EQ(parameters[0].Type, &TypeOf<int>());
    EXPECT_EQ(parameters[1].Type, &TypeOf<std::string>());
    EXPECT_TRUE(parameters[0].Value.IsNone());
    // Order is irrelevant and the first of two equal names wins: "4" is converted to 4 and the
    // later 9 is ignored.
    move->Execute({DebugMethodParameter("label", &TypeOf<std::string>(), Value("up")),
                   DebugMethodParameter("x", &TypeOf<int>(), Value("4")),
                   DebugMethodParameter("x", &TypeOf<int>(), Value(9))});
    // Names are case-sensitive, so X matches nothing and both parameters take their defaults.
    move->Execute({DebugMethodParameter("X", &TypeOf<int>(), Value(2))});
    EXPECT_EQ(page->calls, (std::vector<std::string>{"AddLives 0", "Move 4 up", "Move 0 "}));
}

TEST(DebugMethods, ParameterValuesConvertOrBecomeNone) {
    EXPECT_EQ(DebugMethodParameter("x", &TypeOf<int>(), Value("12")).Value, Value(12));
    EXPECT_TRUE(DebugMethodParameter("x", &TypeOf<int>(), Value("twelve")).Value.IsNone());
    // 300 exceeds the 255 a byte can hold; it becomes none and does not wrap to 44.
    EXPECT_TRUE(DebugMethodParameter("x", &TypeOf<std::uint8_t>(), Value(300)).Value.IsNone());
}

TEST(DebugMethods, AReleasedPageRunsNothingButStaticMethodsRun) {
    auto page = std::make_shared<ActionsPage>();
    const auto addLives = Action(page, "AddLives");
    const auto reset = Action(page, "Reset");
    std::weak_ptr<ActionsPage> watch = page;
    page.reset();
    EXPECT_TRUE(watch.expired()) << "items never keep their page alive";
    // The list is static and shared between tests, so it is cleared before and after use.
    ActionsPage::s_calls.clear();
    addLives->Execute({DebugMethodParameter("amount", &TypeOf<int>(), Value(3))});
    reset->Execute({});
    EXPECT_EQ(ActionsPage::s_calls, (std::vector<std::string>{"Reset"}));
    ActionsPage::s_calls.clear();
}

TEST(DebugMethods, ErrorsReachTheCaller) {
    auto page = std::make_shared<ActionsPage>();
    EXPECT_THROW(Action(page, "Fail")->Execute({}), std::runtime_error);
    DebugMethodParameter wrong("amount", &TypeOf<int>());
    // Assigning the field bypasses the conversion in the constructor, so the unfit text gets as
    // far as Execute, which must refuse it before the method runs.
    wrong.Value = Value("many");
    EXPECT_THROW(Action(page, "AddLives")->Execute({wrong}), Engine::ArgumentError);
    EXPECT_TRUE(page->calls.empty());
}

} // namespace
} // namespace Velostra::DebugMenu
