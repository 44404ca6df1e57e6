/*
 * Checks how a rules text is parsed and what the parsed rules answer. The bad texts run as one
 * parameterized test that looks at the line and message of the error. The questions about layers,
 * inclusion and features all use `kGoodRules`, so a change to that text can affect several tests
 * at once.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/layering/lib/Rules.h"

namespace Tools::Layering {
namespace {

using ::testing::HasSubstr;

// `line` counts from 1 and `message` need only be a part of the reported text.
struct BadLine {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

class RulesBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(RulesBadLine, IsReportedAtItsLine) {
    const BadLine& bad = GetParam();
    const ParsedRules parsed = ParseRules(bad.text);
    // Exactly one error is wanted, so a bad line must not set off further errors on the lines
    // after it. The check is fatal because the next lines read `errors[0]`.
    ASSERT_EQ(parsed.errors.size(), 1u) << bad.text;
    EXPECT_EQ(parsed.errors[0].line, bad.line);
    EXPECT_THAT(parsed.errors[0].message, HasSubstr(bad.message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RulesBadLine,
    ::testing::Values(
        // Comment, blank and CRLF lines count.
        BadLine{"UnknownKeyword", "# a comment\r\n\r\nlayer a x\r\nlayers b y\r\n", 4, "unknown keyword 'layers'"},
        BadLine{"LayerUsedBeforeItsDeclaration", "layer a x\na: b\nlayer b y\n", 2, "layer b is used before it is declared"},
        BadLine{"UndeclaredLayerOnTheLeft", "layer a x\nc: a\n", 2, "layer c is used before it is declared"},
        BadLine{"ExceptionWithoutReason", "layer a x\nexception x/A.cpp -> y/B.h\n", 2, "exception without a reason"},
        BadLine{"ExceptionWithEmptyReason", "exception x/A.cpp -> y/B.h :   \n", 1, "exception without a reason"},
        BadLine{"ExceptionWithoutArrow", "exception x/A.cpp y/B.h : kept\n", 1, "expected exception FILE -> INCLUDED"},
        BadLine{"CycleOfThree", "layer a x\nlayer b y\nlayer c z\na: b\nb: c\nc: a\n", 6, "layers include each other: c -> a -> b -> c"},
        BadLine{"LayerIncludingItself", "layer a x\na: a\n", 2, "layers include each other: a -> a"},
        BadLine{"FolderOfTwoLayers", "layer a x y\nlayer b z y/\n", 2, "folder y already belongs to layer a"},
        BadLine{"FolderTwiceInOneLayer", "layer a x x\n", 1, "folder x is named twice"},
        BadLine{"LayerDeclaredTwice", "layer a x\nlayer a y\n", 2, "layer a is declared twice"},
        BadLine{"LayerWithoutFolder", "layer a\n", 1, "layer needs a name and at least one folder"},
        BadLine{"FolderLeavingTheRepository", "layer a ../x\n", 1, "bad folder '../x'"},
        BadLine{"AllowBeforeItsFeatures", "allow f/A -> f/B\nfeatures f\n", 1, "no two features"},
        BadLine{"AllowOfNonSiblings", "features f g\nallow f/A -> g/B\n", 2, "no two features"},
        BadLine{"AllowOfAFeatureToItself", "features f\nallow f/A -> f/A\n", 2, "no two features"},
        BadLine{"AllowWithoutArrow", "features f\nallow f/A f/B\n", 2, "expected allow FEATURE -> FEATURE"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST(Rules, ReportsEveryBadLine) {
    const ParsedRules parsed = ParseRules("layer a x\nbogus\nlayer b x\nexception p -> q\n");
    ASSERT_EQ(parsed.errors.size(), 3u);
    EXPECT_EQ(parsed.errors[0].line, 2);
    EXPECT_EQ(parsed.errors[1].line, 3);
    EXPECT_EQ(parsed.errors[2].line, 4);
}

TEST(Rules, UnreadableFileIsAnError) {
    const ParsedRules parsed = ReadRules("/nonexistent/layers.deps");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0].line, 0);
}

constexpr const char* kGoodRules = R"(# base, engine over it, game over the engine
layer base lib/Core lib/Time
layer engine lib engine/
layer game game
layer game_ui game/Ui
engine: base
game: engine
game_ui: game
features game/Features
allow game/Features/Shop -> game/Features/Coins
exception lib/Core/Log.cpp -> game/Main.h :  logs the game's version, until the version moves
)";

TEST(Rules, GoodFileParses) {
    const ParsedRules parsed = ParseRules(kGoodRules);
    // The message is built only if the assertion fails, so `errors[0]` isn't read from an empty
    // list.
    ASSERT_TRUE(parsed.errors.empty()) << parsed.errors[0].line << ": " << parsed.errors[0].message;
    const Rules& rules = parsed.rules;
    ASSERT_EQ(rules.Layers().size(), 4u);
    // The rules text says `engine/`; the trailing slash is dropped in parsing.
    EXPECT_EQ(rules.Layers()[1].folders, (std::vector<std::string>{"lib", "engine"}));
    ASSERT_EQ(rules.Exceptions().size(), 1u);
    EXPECT_EQ(rules.Exceptions()[0].file, "lib/Core/Log.cpp");
    EXPECT_EQ(rules.Exceptions()[0].included, "game/Main.h");
    // The two spaces after the colon are trimmed, while the comma inside the reason is kept.
    EXPECT_EQ(rules.Exceptions()[0].reason, "logs the game's version, until the version moves");
    EXPECT_EQ(rules.Exceptions()[0].line, 11);
}

TEST(Rules, FileBelongsToTheLayerOfItsLongestFolder) {
    const Rules rules = ParseRules(kGoodRules).rules;
    const auto layerName = [&](const char* path) {
        // `LayerOf` gives an index into `Layers()`, or nothing for a path outside all layer
        // folders.
        const auto layer = rules.LayerOf(path);
        return layer ? rules.Layers()[*layer].name : std::string("none");
    };
    EXPECT_EQ(layerName("lib/Core/Log.h"), "base");
    EXPECT_EQ(layerName("lib/Core/Deep/Er/X.h"), "base");
    EXPECT_EQ(layerName("lib/CoreExtras/X.h"), "engine"); // folders match whole names
    EXPECT_EQ(layerName("lib/X.h"), "engine");
    EXPECT_EQ(layerName("game/Ui/Button.h"), "game_ui");
    EXPECT_EQ(layerName("game/Uix.h"), "game");
    EXPECT_EQ(layerName("gamer/X.h"), "none");
    EXPECT_EQ(layerName("tools/X.h"), "none");
}

TEST(Rules, MayIncludeIsTransitiveAndOneWay) {
    const Rules rules = ParseRules(kGoodRules).rules;
    // The values match the order in which `kGoodRules` declares its layers. GameUi reaches Base
    // through Game and Engine, though no line names that pair. A layer may include itself without
    // a rule saying so.
    enum { Base, Engine, Game, GameUi };
    EXPECT_TRUE(rules.MayInclude(GameUi, Base));
    EXPECT_TRUE(rules.MayInclude(Game, Engine));
    EXPECT_TRUE(rules.MayInclude(Engine, Engine));
    EXPECT_FALSE(rules.MayInclude(Engine, Game));
    EXPECT_FALSE(rules.MayInclude(Base, Engine));
    EXPECT_FALSE(rules.MayInclude(Game, GameUi));
}

TEST(Rules, FeatureIsTheDirectSubfolderOfAFeaturesFolder) {
    const Rules rules = ParseRules(kGoodRules).rules;
    // The folder right below game/Features names the feature, however deep the file lies, so View
    // plays no part. A file lying directly in the features folder has no feature and gives an
    // empty string.
    EXPECT_EQ(rules.FeatureOf(0, "game/Features/Shop/View/Shop.h"), "game/Features/Shop");
    EXPECT_EQ(rules.FeatureOf(0, "game/Features/Feature.h"), "");
    EXPECT_EQ(rules.FeatureOf(0, "game/FeaturesOld/Shop/Shop.h"), "");
    EXPECT_TRUE(rules.Allows("game/Features/Shop", "game/Features/Coins"));
    // An `allow` line holds in the direction written, not in reverse.
    EXPECT_FALSE(rules.Allows("game/Features/Coins", "game/Features/Shop"));
}

} // namespace
} // namespace Tools::Layering
