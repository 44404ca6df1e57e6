/*
 * Runs the layering check over the repository itself, so an include that breaks game/layers.deps
 * fails the tests.
 */
#include <string>

#include <gtest/gtest.h>

#include "tools/layering/lib/CheckReport.h"
#include "tools/layering/lib/Rules.h"
#include "tools/layering/lib/SourceTree.h"

namespace Tools::Layering {
namespace {

// The repository's own sources against game/layers.deps.
TEST(SourceTreeLayers, EveryIncludeKeepsTheRules) {
    const std::filesystem::path root = HEX_SOURCE_DIR;
    const ParsedRules parsed = ReadRules(root / "game/layers.deps");
    // Lists all rule errors before the assertion below stops the test.
    for (const RulesError& error : parsed.errors) ADD_FAILURE() << "game/layers.deps:" << error.line << ": " << error.message;
    ASSERT_TRUE(parsed.errors.empty());

    const SourceTree tree = SourceTree::Scan(root, DefaultFolders(root));
    // A scan that found few or no files would report nothing and pass, so the size is checked
    // first.
    ASSERT_GT(tree.files.size(), 1000u);
    std::string broken;
    for (const std::string& line : Check(parsed.rules, tree).Lines("game/layers.deps")) broken += line + "\n";
    EXPECT_EQ(broken, "") << "Fix the includes, or change game/layers.deps";
}

} // namespace
} // namespace Tools::Layering
