/*
 * Checks the lines the layering report prints for small made-up source trees. Each test writes its
 * files into a temporary folder, then `Report` parses a rules text, scans the named folders and
 * returns the report's lines. The lines are compared with `ElementsAre`, so their order, their
 * line numbers and the absence of further lines are part of what is tested. An include that should
 * be allowed is therefore tested by having no line in the expected list.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/layering/LayeringTest.h"
#include "tools/layering/lib/CheckReport.h"

namespace Tools::Layering {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The report's lines for `rules` over the tree's folders.
std::vector<std::string> Report(const Testing::FixtureTree& tree, const std::string& rules,
                                const std::vector<std::string>& folders) {
    // A rules text with a mistake adds a failure here, so a typo in a test's rules doesn't pass
    // for a finding of the check. It has to be `EXPECT_THAT`: the fatal `ASSERT` macros return
    // without a value and can't be used in a function that returns one.
    const ParsedRules parsed = ParseRules(rules);
    EXPECT_THAT(parsed.errors, IsEmpty());
    return Check(parsed.rules, SourceTree::Scan(tree.root.path, folders)).Lines("layers.deps");
}

constexpr const char* kRules = R"(layer base base
layer app app/Main
layer game game
app: base
game: app
features game/Features
allow game/Features/Shop -> game/Features/Coins
allow game/Features/Coins -> game/Features/Shop
exception app/Main/Legacy.cpp -> game/Features/Shop/Shop.h : opens the shop until the new menu lands
exception app/Main/Gone.cpp -> game/Main.h : the old start-up
exception app/Main/App.cpp -> base/Log.h : kept from before app could include base
)";

TEST(CheckReport, FixtureTreeReportsEachBrokenRuleAtItsInclude) {
    const Testing::FixtureTree tree;
    tree.Add({
        {"base/Log.h", ""},
        {"app/Main/App.h", "#include \"base/Log.h\"\n"},
        {"app/Main/App.cpp", "#include \"app/Main/App.h\"\n"
                             "#include \"base/Log.h\"\n"
                             "#include <vector>\n"
                             "// #include \"game/Main.h\"\n"
                             "#include \"game/Main.h\"\n"},
        {"app/Main/Legacy.cpp", "#include \"game/Features/Shop/Shop.h\"\n"},
        {"app/Scratch/Probe.cpp", "#include \"base/Log.h\"\n"},
        {"game/Main.h", "#include \"tools/Gen.h\"\n#include \"base/Log.h\"\n"},
        {"tools/Gen.h", ""},
        {"game/Features/Feature.h", ""},
        {"game/Features/Shop/Shop.h", "#include \"game/Features/Coins/Coins.h\"\n"},
        {"game/Features/Coins/Coins.h", "#include \"base/Log.h\"\n"},
        {"game/Features/Coins/Wallet.cpp", "#include \"game/Features/Coins/Coins.h\"\n"
                                           "#include \"game/Features/Shop/Shop.h\"\n"},
        {"game/Features/Lobby/Lobby.cpp", "#include \"game/Main.h\"\n"
                                          "#include \"game/Features/Shop/Shop.h\"\n"
                                          "#include \"game/Features/Feature.h\"\n"},
    });
    // tools is left out of the scanned folders, yet Gen.h exists on disk, so the include of it is
    // reported as belonging to no layer. The lines come in three groups: broken layer and feature
    // rules, then feature cycles, then stale exceptions. Within the first two they are ordered by
    // path, so game/Features/Lobby comes before game/Main.h.
    EXPECT_THAT(Report(tree, kRules, {"base", "app", "game"}),
                ElementsAre(
                    "app/Main/App.cpp:5: includes \"game/Main.h\": layer app may not include layer game",
                    "app/Scratch/Probe.cpp:1: includes \"base/Log.h\": file belongs to no layer",
                    "game/Features/Lobby/Lobby.cpp:2: includes \"game/Features/Shop/Shop.h\": "
                    "feature Features/Lobby may not include feature Features/Shop",
                    "game/Main.h:1: includes \"tools/Gen.h\": included file belongs to no layer",
                    // Both directions are allowed, and still a cycle.
                    "game/Features/Coins/Wallet.cpp:2: includes \"game/Features/Shop/Shop.h\": "
                    "features Features/Coins and Features/Shop include each other",
                    "game/Features/Shop/Shop.h:1: includes \"game/Features/Coins/Coins.h\": "
                    "features Features/Coins and Features/Shop include each other",
                    "layers.deps:10: includes \"game/Main.h\": stale exception: app/Main/Gone.cpp does not include it",
                    "layers.deps:11: includes \"base/Log.h\": "
                    "stale exception: the rules allow app/Main/App.cpp to include it"));
}

TEST(CheckReport, FeaturesOfOtherLayersFollowTheLayerRulesOnly) {
    const Testing::FixtureTree tree;
    tree.Add({
        {"game/Screens/Ui/Button.h", ""},
        {"game/Screens/Shop/Shop.h", "#include \"game/Screens/Ui/Button.h\"\n"},
        {"game/Screens/Ui/Badge.h", "#include \"game/Screens/Shop/Shop.h\"\n"},
    });
    // Button.h and Badge.h lie in the folders of both layers, and the longer game/Screens/Ui makes
    // them ui. No `allow` line joins Shop and Ui, but as their layers differ no missing permission
    // is reported. The cycle is still looked for across layers, so the include in Badge.h gets two
    // lines, one for its layer and one for the cycle.
    const char* rules = "layer ui game/Screens/Ui\nlayer game game\ngame: ui\nfeatures game/Screens\n";
    // Shop may include the ui layer's feature; the ui layer may not include the game's.
    EXPECT_THAT(Report(tree, rules, {"game"}),
                ElementsAre("game/Screens/Ui/Badge.h:1: includes \"game/Screens/Shop/Shop.h\": "
                            "layer ui may not include layer game",
                            "game/Screens/Shop/Shop.h:1: includes \"game/Screens/Ui/Button.h\": "
                            "features Screens/Shop and Screens/Ui include each other",
                            "game/Screens/Ui/Badge.h:1: includes \"game/Screens/Shop/Shop.h\": "
                            "features Screens/Shop and Screens/Ui include each other"));
}

TEST(CheckReport, CycleThroughThreeFeaturesIsReportedAtEachStep) {
    const Testing::FixtureTree tree;
    tree.Add({
        {"g/F/A/A.h", "#include \"g/F/B/B.h\"\n"},
        {"g/F/B/B.h", "#include \"g/F/C/C.h\"\n"},
        {"g/F/C/C.h", "#include \"g/F/A/A.h\"\n"},
        {"g/F/D/D.h", "#include \"g/F/A/A.h\"\n"},
    });
    // Each include has its own `allow`, which leaves the cycle as the one thing to report. Each
    // message starts the cycle at the including file's feature, so B.h reads F/B -> F/C -> F/A ->
    // F/B. D includes A but nothing leads back to D, so D.h gets no line.
    const char* rules = "layer g g\nfeatures g/F\n"
                        "allow g/F/A -> g/F/B\nallow g/F/B -> g/F/C\nallow g/F/C -> g/F/A\nallow g/F/D -> g/F/A\n";
    EXPECT_THAT(Report(tree, rules, {"g"}),
                ElementsAre("g/F/A/A.h:1: includes \"g/F/B/B.h\": features F/A -> F/B -> F/C -> F/A include each other in a cycle",
                            "g/F/B/B.h:1: includes \"g/F/C/C.h\": features F/B -> F/C -> F/A -> F/B include each other in a cycle",
                            "g/F/C/C.h:1: includes \"g/F/A/A.h\": features F/C -> F/A -> F/B -> F/C include each other in a cycle"));
}

TEST(CheckReport, ExceptionKeepsOnlyItsOwnInclude) {
    const Testing::FixtureTree tree;
    tree.Add({
        {"low/A.h", "#include \"high/B.h\"\n#include \"high/C.h\"\n"},
        {"low/D.h", "#include \"high/B.h\"\n"},
        {"high/B.h", ""},
        {"high/C.h", ""},
    });
    const char* rules = "layer low low\nlayer high high\nhigh: low\nexception low/A.h -> high/B.h : kept\n";
    EXPECT_THAT(Report(tree, rules, {"low", "high"}),
                ElementsAre("low/A.h:2: includes \"high/C.h\": layer low may not include layer high",
                            "low/D.h:1: includes \"high/B.h\": layer low may not include layer high"));
}

} // namespace
} // namespace Tools::Layering
