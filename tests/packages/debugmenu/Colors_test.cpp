/*
 * Checks how a debug value gets its display colour. A record pairs a colour with a rule over a
 * number range, a text or a flag; the item asks its records for a match and falls back to white.
 * The tests go from the complete lookup on the frame rate page to single rules and then to the
 * record constructors.
 */
#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "packages/debugmenu/Core/Items/BaseDebugValue.h"
#include "packages/debugmenu/Core/Members/MemberInfoExtension.h"
#include "packages/debugmenu/Core/Registry/DebugItemFactory.h"
#include "tests/packages/debugmenu/ItemOf.h"
#include "tests/packages/debugmenu/TestPages.h"

namespace Velostra::DebugMenu {
namespace {

const Engine::Color white{1, 1, 1, 1};
const Engine::Color green{0, 1, 0, 1};
const Engine::Color red{1, 0, 0, 1};
const Engine::Color yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

TEST(DebugColors, TheFrameRateRulesAreAskedInOrder) {
    auto page = std::make_shared<FpsDebugClass>();
    const auto item = Testing::ItemOf<IColorable>(page, "Fps");
    struct Case {
        // Whole numbers and floats are mixed on purpose. 14.5 must turn red just below the yellow
        // 15, and 30 belongs to green, while 62, -1 and the empty value match no rule.
        Value value;
        Engine::Color expected;
    } cases[] = {{30.0f, green}, {61, green}, {15.0f, yellow}, {14.5f, red}, {0, red},
                 {62.0f, white}, {-1, white}, {Value(), white}};
    for (const Case& c : cases)
        EXPECT_EQ(item->GetColor(c.value), c.expected) << c.value.ToText();
}

TEST(DebugColors, RulesMatchOnlyTheirOwnKind) {
    Engine::ScopedLogCapture log;
    // Bounds given in the wrong order are sorted, so 10 and 2 become the range 2 to 10. That
    // accepts 5 and refuses 11.
    const ValuesColorData reversed(10, 2);
    EXPECT_EQ(reversed.Min(), 2);
    EXPECT_EQ(reversed.Max(), 10);
    EXPECT_TRUE(reversed.GetColor(Value(5)));
    EXPECT_FALSE(reversed.GetColor(Value(std::uint64_t{11})));
    EXPECT_FALSE(reversed.GetColor(Value()));
    // Checked before the next two calls to show that a number out of range and an empty value are
    // refused silently. Only the text "5" and the flag then bring the error count to 2.
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_FALSE(reversed.GetColor(Value("5")));
    EXPECT_FALSE(reversed.GetColor(Value(true)));
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 2u) << "what is no number is logged";

    // Text is compared with regard to case, and neither the text "True" nor the number 1 passes
    // for the flag true.
    EXPECT_FALSE(StringColorData("ON").GetColor(Value("on")));
    EXPECT_TRUE(StringColorData("ON").GetColor(Value("ON")));
    EXPECT_FALSE(BoolColorData(true).GetColor(Value("True")));
    EXPECT_TRUE(BoolColorData(true).GetColor(Value(true)));
    EXPECT_FALSE(BoolColorData(true).GetColor(Value(1)));
}

TEST(DebugColors, RecordFormsAndTemplates) {
    EXPECT_EQ(DebugValueColor(Colors::Cyan, 0, 1).Data->Color, Engine::Color(0, 1, 1, 1));
    EXPECT_EQ(DebugValueColor(0.2f, 0.3f, 0.4f, 0.5f, 0, 1).Data->Color, Engine::Color(0.2f, 0.3f, 0.4f, 0.5f));
    // With three channels the alpha becomes 1, and the trailing 0 and 1 are the range. The
    // preceding line has one argument more, so its fourth number is the alpha.
    EXPECT_EQ(DebugValueColor(0.2f, 0.3f, 0.4f, 0, 1).Data->Color, Engine::Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_TRUE(DebugValueColor(Colors::Red, "ON").Data->GetColor(Value("ON")));
    EXPECT_TRUE(DebugValueColor(1, 0, 0, 1, "ON").Data->GetColor(Value("ON")));
    EXPECT_TRUE(DebugValueColor(1, 0, 0, "ON").Data->GetColor(Value("ON")));
    EXPECT_TRUE(DebugValueColor(Colors::Red, false).Data->GetColor(Value(false)));
    EXPECT_TRUE(DebugValueColor(1, 0, 0, 1, true).Data->GetColor(Value(true)));
    EXPECT_TRUE(DebugValueColor(1, 0, 0, true).Data->GetColor(Value(true)));
    EXPECT_EQ(DebugValueColor::GetColor(Colors::Yellow), yellow);
    EXPECT_EQ(DebugValueColor::GetColor(Colors::Clear), Engine::Color(0, 0, 0, 0));
    // A number outside the enumeration gives white instead of failing, on the negative side too.
    EXPECT_EQ(DebugValueColor::GetColor(static_cast<Colors>(11)), white);
    EXPECT_EQ(DebugValueColor::GetColor(static_cast<Colors>(-1)), white);
    EXPECT_EQ(ColorData::Default, white);

    ValuesColorData range(0, 15);
    range.Color = red;
    // Channels are printed with three decimals, the whole-number bounds without any.
    EXPECT_EQ(range.ToString(), "Color = RGBA(1.000, 0.000, 0.000, 1.000), min = 0, max = 15");
}

} // namespace
} // namespace Velostra::DebugMenu
