/*
 * Checks the filter strings that choose targets: how they are read, which cells they keep and how
 * a configuration turns them into chains. A filter takes a list of cell indices and returns the
 * ones it keeps, so filters can be chained by passing the result of one to the next. The tests run
 * the filters on small boards and compare indices, which follow the order in which cells were
 * added.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsExtension.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/GetTargetCellsFactory.h"
#include "game/Sources/Runtime/Configuration/PepperTargetFilterSyntax.h"

namespace Client::Runtime {
namespace {

// One character is one chip, and the last character is the top of the stack.
CellModel Stack(std::u16string chips) {
    CellModel cell;
    cell.Chips.assign(chips.begin(), chips.end());
    return cell;
}

CellModel Nest(bool brown) {
    CellModel cell;
    (brown ? cell.CellLockedByChickenBrown : cell.CellLockedByChicken) = true;
    return cell;
}

// Cells laid out along row 0 unless placed; the result is read back as chip strings or coordinates.
struct Board {
    // Filters get and return indices into this map, not coordinates.
    FieldCellsMap cells;
    // The nth cell added goes to (n, 100), so no two cells share a place and its index is its
    // position in the test's list.
    void Add(CellModel cell) { cells.Add(FieldCoordinates(static_cast<int>(cells.size()), 100), std::move(cell)); }
    void Add(FieldCoordinates at, CellModel cell = Stack(u"a")) { cells.Add(at, std::move(cell)); }
    std::vector<int> All() const {
        std::vector<int> all(cells.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    // Starts from every cell, so what is missing from the result was dropped by this one filter.
    std::vector<int> Run(std::string_view filter, FieldCoordinates center = {}) const {
        const std::vector<int> input = All();
        return GetTargetCellsFactory::Parse(filter)->Execute(cells, input, center);
    }
};

struct FilterCase {
    const char* name;
    std::vector<CellModel> cells;
    const char* filter;
    // Indices into cells, in the order in which the filter returns them.
    std::vector<int> kept;
};

TEST(GetTargetCellsFilters, KeepTheCellsOfTheirRuleInInputOrder) {
    CellModel rv;
    rv.CellLockedByRv = true;
    // Has chips and a lock at once, which separates filters that ask only for chips from those
    // that ask for an open cell.
    CellModel lockedStack = Stack(u"ab");
    lockedStack.MovesToUnlock = 2;
    CellModel planks;
    planks.WoodPlanks = 1;
    CellModel bombs = Stack(u"a");
    bombs.PepperBombs = 2;
    CellModel score;
    score.ScoreToUnlock = 5;
    // With a number, Max and Min are limits: "StackChipsMax:3" keeps 0 and 2 chips and drops 5.
    // Without one they keep every cell that ties for the extreme. Blocks are runs of equal chips,
    // so "aab" has 2 and "aaba" has 3. If no cell has chips, the stack filters return nothing,
    // even "StackBlocks:0" or a lock filter that would match. "StackChipsMin" skips empty stacks,
    // but "StackBlocksMin" counts them as 0. For gems only a covered one counts: "xa" is kept and
    // "ax" is not.
    const std::vector<FilterCase> cases = {
        {"chips max with a number keeps empty cells", {Stack(u""), Stack(u"aa"), Stack(u"abcab")}, "StackChipsMax:3", {0, 1}},
        {"stack guard: all empty, chips max", {Stack(u""), Stack(u"")}, "StackChipsMax:5", {}},
        {"stack guard: all empty, blocks 0", {Stack(u""), Stack(u"")}, "StackBlocks:0", {}},
        {"stack guard: all empty, lock rv", {rv, Stack(u"")}, "StackSystem:LockRV", {}},
        {"chips min over non-empty stacks", {Stack(u""), Stack(u"ab"), Stack(u"aa"), Stack(u"abab")}, "StackChipsMin", {1, 2}},
        {"blocks min over every cell", {Stack(u""), Stack(u"ab"), Stack(u"aa"), Stack(u"abab")}, "StackBlocksMin", {0}},
        {"chips max ties", {Stack(u"aaa"), Stack(u"a"), Stack(u"abc")}, "StackChipsMax", {0, 2}},
        {"blocks max", {Stack(u"aab"), Stack(u"aaba"), Stack(u"")}, "StackBlocksMax", {1}},
        {"gems: top gem dropped, covered gem kept", {Stack(u"ax"), Stack(u"xa"), Stack(u"va")}, "StackSystem:Gems", {1, 2}},
        {"coins and sleep need an open cell", {Stack(u"a0"), Stack(u"s"), lockedStack}, "StackSystem:Coins", {0}},
        {"sleep", {Stack(u"a0"), Stack(u"as")}, "StackSystem:Sleep", {1}},
        {"plain stack", {Stack(u"ab"), Stack(u"a0"), lockedStack, Stack(u"")}, "StackSystem:None", {0}},
        {"stack system: special or locked", {Stack(u"ab"), Stack(u"a0"), lockedStack, rv}, "StackSystem", {1, 2, 3}},
        {"unknown stack type keeps nothing", {Stack(u"ab")}, "StackSystem:Wood", {}},
        {"stack moves", {lockedStack, Stack(u"a")}, "StackSystem:Moves", {0}},
        {"nest keeps both kinds", {Nest(false), Nest(true), Stack(u"a")}, "TileSystem:ChickenNest", {0, 1}},
        {"brown nest only", {Nest(false), Nest(true)}, "TileSystem:ChickenNestBrown", {1}},
        {"lock by value", {Nest(false), planks}, "TileSystem:7", {0}},
        {"value of no member keeps none", {Nest(false), planks, Stack(u"")}, "TileSystem:12", {}},
        {"tile system none", {Nest(false), Stack(u""), Stack(u"a")}, "TileSystem:None", {1, 2}},
        {"planks", {planks, Nest(false)}, "TileSystem:WoodPlanks", {0}},
        {"pepper bombs", {bombs, planks}, "TileSystem:PepperBombs", {0}},
        {"score table", {score, planks}, "TileSystem:ScoreTable", {0}},
        {"tile system", {Stack(u"a"), rv, planks}, "TileSystem", {1, 2}},
        {"tile: chips or locked", {Stack(u""), Stack(u"a"), planks}, "Tile", {1, 2}},
        {"tile empty", {Stack(u""), Stack(u"a"), planks}, "TileEmpty", {0}},
        {"stack: chips, locked or not", {Stack(u""), Stack(u"a"), bombs}, "Stack", {1, 2}},
        {"stack chips", {Stack(u"ab"), Stack(u"a"), Stack(u"ba")}, "StackChips:2", {0, 2}},
        {"stack chips min n", {Stack(u"ab"), Stack(u"a"), Stack(u"abc")}, "StackChipsMin:2", {0, 2}},
        {"stack blocks min n", {Stack(u"aab"), Stack(u"aaa"), Stack(u"aba")}, "StackBlocksMin:2", {0, 2}},
        {"stack blocks max n", {Stack(u"aab"), Stack(u""), Stack(u"aba")}, "StackBlocksMax:2", {0, 1}},
        {"tile guard: empty input", {}, "TileEmpty", {}},
        {"range extreme on empty input", {}, "RangeMax", {}},
    };
    for (const FilterCase& c : cases) {
        Board board;
        for (const CellModel& cell : c.cells) board.Add(cell);
        // EXPECT with the row's name, so that one failing filter does not hide the rows after it.
        EXPECT_EQ(board.Run(c.filter), c.kept) << c.name;
    }
}

TEST(GetTargetCellsFilters, MeasureRangeFromTheCellExceptRangeMinWithANumber) {
    // The distance is not the same in both directions: (1, 1) to (0, 0) is 2, and the way back is
    // 1. Swapping the arguments therefore changes which cells a range filter keeps.
    EXPECT_EQ(GetTargetCellsExtension::GetDistance({1, 1}, {0, 0}), 2);
    EXPECT_EQ(GetTargetCellsExtension::GetDistance({0, 0}, {1, 1}), 1);
    EXPECT_EQ(GetTargetCellsExtension::GetDistance({0, 0}, {3, -2}), 4);
    EXPECT_EQ(GetTargetCellsExtension::GetDistance({2, 5}, {2, 1}), 4);
    EXPECT_EQ(GetTargetCellsExtension::GetDistance({-2, 3}, {4, 3}), 6);

    Board board;
    board.Add({1, -1});
    board.Add({1, 1});
    board.Add({0, 0});
    // From each cell to the launcher, (1, -1) is 1, (1, 1) is 2 and (0, 0) is 0, so a limit of 1
    // drops only the middle one.
    EXPECT_EQ(board.Run("RangeMax:1"), (std::vector<int>{0, 2}));
    // (1, 1) is 2 away measured from itself but 1 measured from the launcher; (1, -1) is 2.
    EXPECT_EQ(board.Run("RangeMin:2"), (std::vector<int>{0}));
    EXPECT_EQ(board.Run("Range:2"), (std::vector<int>{1}));
    // Without a number it keeps the nearest cell, here the launcher's own at distance 0.
    EXPECT_EQ(board.Run("RangeMin"), (std::vector<int>{2}));

    Board far;
    far.Add({0, 1});
    far.Add({0, 3});
    far.Add({0, -3});
    // (0, 3) and (0, -3) are both 3 away, and a tie keeps both.
    EXPECT_EQ(far.Run("RangeMax"), (std::vector<int>{1, 2}));
}

TEST(GetTargetCellsFilters, LeaveTheirInputAsItIs) {
    Board board;
    board.Add(Stack(u"a"));
    board.Add(Stack(u""));
    board.Add(Stack(u"aa"));
    // Deliberately out of order: a filter that sorted its result or walked the board instead of
    // its input would return 0 before 2.
    const std::vector<int> input = {2, 0, 1};
    const std::vector<int> kept = GetTargetCellsFactory::Parse("Stack")->Execute(board.cells, input, {});
    EXPECT_EQ(kept, (std::vector<int>{2, 0}));
    EXPECT_EQ(input, (std::vector<int>{2, 0, 1}));
}

struct GrammarCase {
    const char* filter;
    const char* sameAs; // a filter string that keeps the same cells, or null when the build fails
    // Null means that the build must fail but its message is not checked.
    const char* error = nullptr;
};

TEST(GetTargetCellsGrammar, ReadsKeyAndValueOrFails) {
    // The cells differ in stack size, lock and distance, so two filters with different rules
    // rarely keep the same list by chance.
    Board board;
    board.Add({0, 1}, Stack(u""));
    board.Add({0, 2}, Stack(u"ab"));
    board.Add({0, 3}, Nest(false));
    board.Add({3, 0}, Stack(u"abab"));
    board.Add({5, 5}, Stack(u"aaaaaaaaaa"));
    // A key that needs no value ignores one, and text after a second colon is dropped. Numbers may
    // have spaces around them and one sign, and must fit into an int: 2147483647 builds and
    // 99999999999 does not. Keys are neither trimmed nor matched without regard to case, so "
    // Tile" and "tile" fail. An unknown name fails for TileSystem but is accepted by StackSystem,
    // where it keeps nothing; so does a TileSystem number without a member.
    const std::vector<GrammarCase> cases = {
        {"Tile:x", "Tile"},
        {"Stack:", "Stack"},
        {"RangeMax:2:9", "RangeMax:2"},
        {"RangeMax: -3 ", "Range:-3"},
        {"RangeMin:+2", "RangeMin:2"},
        {"StackChips:\t4", "StackChips:4"},
        {"TileSystem:7", "TileSystem:ChickenNest"},
        {"TileSystem:12", "StackSystem:Bogus"},
        {"TileSystem:Bogus", nullptr},
        {"TileSystem:chickenNest", nullptr},
        {"Range", nullptr},
        {"StackChips", nullptr},
        {"StackBlocks:", nullptr},
        {"StackChips:99999999999", nullptr},
        {"StackChips:2147483647", "StackChips:2147483647"},
        {"RangeMin:-2147483648", "RangeMax:2147483647"},
        {"RangeMax: 2 ", "RangeMax:2"},
        {"StackChipsMax:3x", nullptr},
        {"StackChipsMax:+-3", nullptr},
        {"RangeMax:1 2", nullptr},
        {"Foo", nullptr, "Wrong target key Foo"},
        {"tile", nullptr, "Wrong target key tile"},
        {" Tile", nullptr, "Wrong target key  Tile"},
        {"", nullptr, "Wrong target key "},
    };
    for (const GrammarCase& c : cases) {
        // The configuration's check, made without a board, refuses exactly what the build refuses.
        const auto throws = [](auto&& f) {
            // Only Engine::Error counts as a refusal. An exception of another type gets through
            // and fails the test.
            try {
                f();
            } catch (const Engine::Error&) {
                return true;
            }
            return false;
        };
        EXPECT_EQ(throws([&] { PepperTargetFilterSyntax::Check(c.filter); }),
                  throws([&] { (void)GetTargetCellsFactory::Parse(c.filter); }))
            << c.filter;
        if (c.sameAs) {
            EXPECT_EQ(board.Run(c.filter, {0, 0}), board.Run(c.sameAs, {0, 0})) << c.filter;
            continue;
        }
        try {
            (void)GetTargetCellsFactory::Parse(c.filter);
            // Reached only when Parse returned, that is, when a string that should be refused was
            // built.
            ADD_FAILURE() << c.filter << " built";
        } catch (const Engine::Error& e) {
            if (c.error) {
                EXPECT_STREQ(e.what(), c.error) << c.filter;
            }
        }
    }
    // The range cases above would prove nothing if both sides kept nothing.
    EXPECT_FALSE(board.Run("RangeMax:2:9", {0, 0}).empty());
    // Every distance is above the smallest int, so all five cells have to be kept.
    EXPECT_EQ(board.Run("RangeMin:-2147483648", {0, 0}).size(), 5u);
}

// Each pair is a group number and its lists of filter strings. The argument is taken by value so
// that the strings can be moved into the configuration.
GameplayMechanicsConfiguration Configuration(std::vector<std::pair<int, std::vector<std::vector<std::string>>>> groups) {
    GameplayMechanicsConfiguration configuration;
    for (auto& group : groups) {
        std::vector<PepperTargetsConfiguration> lists;
        for (auto& targets : group.second) lists.push_back(PepperTargetsConfiguration{std::move(targets)});
        configuration.PepperTargets.Set(group.first, std::move(lists));
    }
    return configuration;
}

TEST(GetTargetCellsFactoryTest, BuildsGroupsHighestFirstAndChainsInOrder) {
    const GameplayMechanicsConfiguration configuration =
        Configuration({{1, {{"Stack"}}}, {5, {{"Tile", "RangeMax:1"}, {}}}, {3, {{"TileEmpty"}, {"Stack", "StackChipsMax"}}}});
    const TargetCellsTable table = GetTargetCellsFactory::Build(configuration);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].first, 5);
    EXPECT_EQ(table[1].first, 3);
    EXPECT_EQ(table[2].first, 1);
    ASSERT_EQ(table[0].second.size(), 2u);
    EXPECT_EQ(table[0].second[0].size(), 2u);
    // An empty list is kept as a chain without filters, so the positions of the lists in a group
    // do not shift.
    EXPECT_TRUE(table[0].second[1].empty());
    ASSERT_EQ(table[1].second.size(), 2u);
    // The chain's filters stay in string order: "Stack" then the extreme over what it left.
    Board board;
    board.Add(Stack(u""));
    board.Add(Stack(u"a"));
    board.Add(Stack(u"aa"));
    std::vector<int> cells = board.All();
    // "Stack" drops the empty cell and leaves {1, 2}; "StackChipsMax" then keeps the larger of
    // those stacks, index 2.
    for (const auto& filter : table[1].second[1]) cells = filter->Execute(board.cells, cells, {});
    EXPECT_EQ(cells, (std::vector<int>{2}));
}

TEST(GetTargetCellsFactoryTest, FailsTheWholeBuildAndValidateNamesEachBadString) {
    const GameplayMechanicsConfiguration configuration =
        Configuration({{2, {{"Stack", "Range"}}}, {1, {{"Tile"}, {"RangeMax:x", "Foo"}}}});
    // One bad string makes the whole build throw, although "Stack" and "Tile" beside it are valid.
    EXPECT_THROW((void)GetTargetCellsFactory::Build(configuration), Engine::Error);
    const std::vector<std::string> problems = configuration.Validate();
    // Validate goes on after the first problem: "Range" lacks its number, "RangeMax:x" has a bad
    // one and "Foo" is no key, which makes three. The valid strings add nothing.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("\"Range\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[2].find("Wrong target key Foo"), std::string::npos) << problems[2];
    EXPECT_TRUE(Configuration({{0, {{"Stack", "StackChipsMax"}}}, {3, {{"TileSystem:WoodPlanks", "RangeMax:3"}}}})
                    .Validate()
                    .empty());
}

} // namespace
} // namespace Client::Runtime
