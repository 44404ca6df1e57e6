/*
 * Checks the two steps that turn sources into data for the layering rules. `ReadIncludes` is
 * tested on plain text for which quoted includes it finds and on which lines. `SourceTree::Scan`
 * is tested on a fixture tree for which files it lists and which of their includes it keeps.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/layering/LayeringTest.h"
#include "tools/layering/lib/SourceTree.h"

namespace Tools::Layering {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// `includes` holds the expected line numbers, counted from 1, and paths in the order of the text.
// An empty list means nothing may be found.
struct IncludeText {
    const char* name;
    const char* text;
    std::vector<Include> includes;
};

class ReadIncludesCase : public ::testing::TestWithParam<IncludeText> {};

TEST_P(ReadIncludesCase, FindsTheQuotedIncludes) {
    EXPECT_EQ(ReadIncludes(GetParam().text), GetParam().includes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIncludesCase,
    ::testing::Values(
        IncludeText{"Plain", "#pragma once\n\n#include \"a/B.h\"\n", {{3, "a/B.h"}}},
        IncludeText{"SpacedAndIndented", "  #  include   \"a/B.h\"\n#\tinclude\t\"c/D.h\"\n", {{1, "a/B.h"}, {2, "c/D.h"}}},
        IncludeText{"NoSpaceBeforeTheQuote", "#include\"a/B.h\"\n", {{1, "a/B.h"}}},
        IncludeText{"TrailingComments", "#include \"a/B.h\" // for B\n#include \"c/D.h\" /* D */\n", {{1, "a/B.h"}, {2, "c/D.h"}}},
        IncludeText{"CrlfLines", "#pragma once\r\n#include \"a/B.h\"\r\n\r\n#include \"c/D.h\"\r\n", {{2, "a/B.h"}, {4, "c/D.h"}}},
        IncludeText{"LastLineWithoutNewline", "int x;\n#include \"a/B.h\"", {{2, "a/B.h"}}},
        IncludeText{"AngleIncludes", "#include <vector>\n#include <a/B.h>\n#include \"c/D.h\"\n", {{3, "c/D.h"}}},
        IncludeText{"CommentedOut", "// #include \"a/B.h\"\n  //#include \"c/D.h\"\n#include \"e/F.h\"\n", {{3, "e/F.h"}}},
        IncludeText{"InsideABlockComment", "/* old:\n#include \"a/B.h\"\n*/ #include \"c/D.h\"\n/* x */\n#include \"e/F.h\"\n",
                    {{3, "c/D.h"}, {5, "e/F.h"}}},
        IncludeText{"OtherDirectives", "#include_next \"a/B.h\"\n#define X \"c/D.h\"\n#includex \"e/F.h\"\n#include \"broken\n", {}},
        IncludeText{"NotAtTheLineStart", "x; #include \"a/B.h\"\nauto s = \"#include \\\"c/D.h\\\"\";\n", {}}),
    [](const ::testing::TestParamInfo<IncludeText>& info) { return std::string(info.param.name); });

TEST(SourceTree, KeepsTheIncludesThatNameRepositoryFiles) {
    const Testing::FixtureTree tree;
    tree.Add("lib/A.h", "");
    tree.Add("tools/Gen.h", "");
    tree.Add("lib/Sub/B.cpp",
          "#include \"lib/A.h\"\n"             // scanned
          "#include \"tools/Gen.h\"\n"         // outside the scanned folders, in the repository
          "#include \"A.h\"\n"                 // relative to the file: no repository path
          "#include \"lib/Missing.h\"\n"       // no such file
          "#include \"lib/Sub/../A.h\"\n"      // not a plain path
          "#include \"tools\"\n"               // a folder
          "#include \"lib/A.h\"\n");           // again, kept again
    tree.Add("lib/Sub/C.hpp", "");
    tree.Add("lib/Notes.txt", "#include \"lib/A.h\"\n");
    tree.Add("other/D.h", "#include \"lib/A.h\"\n");

    // The folder `missing` doesn't exist and is passed over without stopping the scan. Notes.txt
    // is left out for its extension and other/D.h because its folder isn't named.
    const SourceTree scanned = SourceTree::Scan(tree.root.path, {"lib", "missing"});
    ASSERT_EQ(scanned.files.size(), 3u);
    // The files come in path order, which the indices below rely on.
    EXPECT_EQ(scanned.files[0].path, "lib/A.h");
    EXPECT_EQ(scanned.files[1].path, "lib/Sub/B.cpp");
    EXPECT_EQ(scanned.files[2].path, "lib/Sub/C.hpp");
    EXPECT_THAT(scanned.files[1].includes,
                ElementsAre(Include{1, "lib/A.h"}, Include{2, "tools/Gen.h"}, Include{7, "lib/A.h"}));
    EXPECT_THAT(scanned.files[2].includes, IsEmpty());
}

TEST(SourceTree, DefaultFoldersAreTheOnesThatExist) {
    const Testing::FixtureTree tree;
    tree.Add({{"engine/A.h", ""}, {"game/B.h", ""}, {"tools/C.h", ""}});
    // tools exists as well but isn't a default folder.
    EXPECT_EQ(DefaultFolders(tree.root.path), (std::vector<std::string>{"engine", "game"}));
}

} // namespace
} // namespace Tools::Layering
