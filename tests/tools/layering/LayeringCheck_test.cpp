/*
 * Runs the layering check as a child process on a fixture tree and compares its exit code and
 * output. The test goes through one tree in order: clean, then with a broken include added, then
 * with a bad rules file, so the later steps rely on the files written before.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/tools/layering/LayeringTest.h"

namespace Tools::Layering {
namespace {

Hexgame::Testing::ChildOutcome RunCheck(const std::vector<std::string>& arguments) {
    Hexgame::Testing::ChildOptions options;
    options.discardErrors = true;
    return Hexgame::Testing::RunChild(LAYERING_CHECK, arguments, options);
}

TEST(LayeringCheck, ExitStatusSaysCleanBrokenOrBadRules) {
    const Testing::FixtureTree tree;
    const std::string root = tree.root.path.string();
    tree.Add({
        {"game/layers.deps", "layer engine engine\nlayer game game\ngame: engine\n"},
        {"engine/A.h", ""},
        {"game/B.h", "#include \"engine/A.h\"\n"},
        {"bad.deps", "layer engine engine\nengine: game\n"},
    });

    // Without `--rules` the check uses game/layers.deps under the root.
    auto outcome = RunCheck({root});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.output, "");

    tree.Add("engine/C.h", "#pragma once\n#include \"game/B.h\"\n");
    outcome = RunCheck({root});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "engine/C.h:2: includes \"game/B.h\": layer engine may not include layer game\n");

    // engine/C.h still breaks the rules here, but bad.deps names an undeclared layer, so the run
    // ends with 2 and prints no findings.
    outcome = RunCheck({"--rules", root + "/bad.deps", root});
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_EQ(outcome.output, "");

    EXPECT_EQ(RunCheck({root, "--verbose"}).exitCode, 2);
}

} // namespace
} // namespace Tools::Layering
