/*
 * Checks how the editor turns typed text and view values into level data and back: predefined
 * hands as JSON, colours as a string, and the hard flag. The first two need no scene; the flag
 * test writes to the level view of the loaded editor scene and converts that view.
 */
#include <gtest/gtest.h>

#include "editor/Level/EditorLevelConfiguration.h"
#include "tests/editor/LevelEditorRun.h"

namespace Client::LevelEditor {
namespace {

using Hands = Runtime::LevelConfiguration::PredefinedHands;

TEST(EditorLevelConfiguration, PredefinedHandsAreAnObjectOfWholeNumberKeysAndListsOfTexts) {
    struct Case {
        const char* text;
        std::optional<Hands> hands;
    };
    // An empty object is a valid set of no hands, while text that fails to parse gives no value;
    // callers can tell the two apart.
    const std::vector<Case> cases = {
        {R"({"1": ["ab", "cd"]})", Hands{{1, {"ab", "cd"}}}},
        {R"({"2": [], "-1": ["a"]})", Hands{{2, {}}, {-1, {"a"}}}},
        {"{}", Hands{}},
        {R"({"x": ["ab"]})", std::nullopt},
        {R"({"1.5": ["ab"]})", std::nullopt},
        {R"({" 1": ["ab"]})", std::nullopt},
        {R"({"1": ["ab")", std::nullopt},
        {R"({"1": "ab"})", std::nullopt},
        {R"({"1": [1]})", std::nullopt},
        {R"([["ab"]])", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadPredefinedHand(c.text), c.hands) << c.text;
    // Key 1 is written before key 0, so the writer keeps the given order and does not sort.
    EXPECT_EQ(WritePredefinedHand(Hands{{1, {"ab", "cd"}}, {0, {}}}), R"({"1":["ab","cd"],"0":[]})");
}

TEST(EditorLevelConfiguration, ColoursAreOneLetterPerCharacter) {
    // In UTF-8 "é" takes two bytes but must become one chip, so splitting by bytes would give
    // four.
    EXPECT_EQ(ColorsOf("abé"), (std::vector<Runtime::Chip>{u'a', u'b', u'é'}));
    EXPECT_EQ(ColorsText({u'a', u'b', u'é'}), "abé");
    EXPECT_TRUE(ColorsOf("").empty());
}

using EditorLevelRecord = Testing::LevelEditorRun;

TEST_F(EditorLevelRecord, IsHardIsSavedOnlyWhenTrue) {
    EditorLevelView& view = Level();
    for (const std::optional<bool> isHard : {std::optional<bool>(), std::optional<bool>(false), std::optional<bool>(true)}) {
        view.IsHard = isHard;
        const Runtime::LevelConfiguration level = ToLevelConfiguration(view, Runtime::FieldConfiguration(), std::nullopt);
        EXPECT_EQ(level.Settings().IsHard, isHard == true ? std::optional<bool>(true) : std::nullopt);
    }
}

} // namespace
} // namespace Client::LevelEditor
