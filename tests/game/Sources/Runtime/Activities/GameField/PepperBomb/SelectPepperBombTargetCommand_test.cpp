/*
 * Checks which cells the selection picks for pepper bomb missiles, with the random source scripted
 * so that each outcome is fixed. Selector builds a board, a table of prioritised filter chains and
 * the command over them; Targets runs one launcher and returns the chosen cells. A pick from a
 * group costs one draw for the chain and, when several cells survive it, further draws for a
 * shuffle, and the scripted draws follow that order. The last test swaps the provider's
 * configuration and counts its reads to see when the table is rebuilt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace Client::Runtime {
namespace {

using C = FieldCoordinates;
using Groups = std::vector<std::pair<int, std::vector<std::vector<std::string>>>>;

// Hands out whatever configuration it holds and counts the requests. A test replaces the pointer
// between calls and uses the count to tell a rebuilt table from a kept one.
struct FixedProvider final : IConfigurationProvider<GameplayMechanicsConfiguration> {
    std::shared_ptr<const GameplayMechanicsConfiguration> configuration;
    int reads = 0;
    std::shared_ptr<const GameplayMechanicsConfiguration> Get() override {
        ++reads;
        return configuration;
    }
};

CellModel ChipStack(std::u16string chips) {
    CellModel cell;
    cell.Chips.assign(chips.begin(), chips.end());
    return cell;
}

// A board model, a configuration of groups and the command over them.
struct Selector {
    std::shared_ptr<FieldModel> model = std::make_shared<FieldModel>();
    std::shared_ptr<FixedProvider> provider = std::make_shared<FixedProvider>();
    SelectPepperBombTargetCommand command;

    // Each entry of groups is a priority with its chains, and each chain is a list of filter keys.
    // No table is built here: the provider is first read when a target is asked for, so a wrong
    // key shows up in Targets and not in the constructor.
    explicit Selector(const Groups& groups, OverrideLevelConfiguration::Values level = {}) {
        auto configuration = std::make_shared<GameplayMechanicsConfiguration>();
        for (const auto& [priority, chains] : groups) {
            std::vector<PepperTargetsConfiguration> lists;
            for (const auto& targets : chains) lists.push_back(PepperTargetsConfiguration{targets});
            configuration->PepperTargets.Set(priority, std::move(lists));
        }
        provider->configuration = configuration;
        auto state = std::make_shared<CurrentFieldModeState>();
        state->SetValue(model);
        command.m_currentFieldModeState = state;
        command.m_getTargetCellsFactory = std::make_shared<GetTargetCellsFactory>();
        command.m_getTargetCellsFactory->m_gameplayMechanicsConfigurationProvider = provider;
        command.m_levelConfiguration = std::make_shared<OverrideLevelConfiguration>(level);
    }
    Selector& Add(C at, CellModel cell) {
        model->Add(at, std::move(cell));
        return *this;
    }
    // Keeps the order of the picks. A missile that finds no target gives no output, so the list
    // can be shorter than the missile count.
    std::vector<C> Targets(int missiles, C launcher = {0, 0}) {
        std::vector<C> to;
        for (const GetPepperBombTargetOutput& o : command.Execute({{missiles, launcher}})) {
            EXPECT_EQ(o.From, launcher);
            to.push_back(o.To);
        }
        return to;
    }
};

TEST(SelectPepperBombTarget, RetargetsACellOnlyWhileItCanTakeAnotherHit) {
    CellModel planks2;
    planks2.WoodPlanks = 2;
    CellModel planks1;
    planks1.WoodPlanks = 1;
    CellModel nest;
    nest.CellLockedByChicken = true;
    CellModel brownNest;
    brownNest.CellLockedByChickenBrown = true;
    struct Case {
        const char* name;
        CellModel cell;
        const char* filter;
        int missiles;
        std::size_t hits;
        std::vector<double> draws; // one chain draw per missile that finds the cell
    };
    const std::vector<Case> cases = {
        {"two planks: twice", planks2, "TileSystem:WoodPlanks", 2, 2, {0, 0}},
        {"one plank: once", planks1, "TileSystem:WoodPlanks", 2, 1, {0}},
        {"three special runs", ChipStack(u"00xrx"), "StackSystem:Coins", 4, 3, {0, 0, 0}},
        {"plain stack: once", ChipStack(u"abc"), "StackChips:3", 2, 1, {0}},
        {"empty nest: the level's eggs", nest, "TileSystem:ChickenNest", 6, 5, {0, 0, 0, 0, 0}},
        {"empty brown nest: the brown eggs", brownNest, "TileSystem:ChickenNestBrown", 3, 2, {0, 0}},
        {"empty plain cell: once", CellModel{}, "TileEmpty", 2, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::ScopedScriptedRandom random;
        for (double draw : c.draws) random.Source().Add(draw);
        OverrideLevelConfiguration::Values level;
        // Egg limits of the level: with 5 wanted, six missiles at an empty nest give five targets,
        // and the brown nest stops at its own 2.
        level.TargetEggs = 5;
        level.TargetEggsBrown = 2;
        Selector s({{1, {{c.filter}}}}, level);
        // The outer cells hold one and two plain chips, so none of the filters above matches them,
        // StackChips:3 included, and the middle cell is the one possible target.
        s.Add({0, 0}, ChipStack(u"a")).Add({1, 0}, c.cell).Add({2, 0}, ChipStack(u"ba"));
        EXPECT_EQ(s.Targets(c.missiles), std::vector<C>(c.hits, C{1, 0}));
        // An empty script shows that each hit cost one draw and that, in the six cases with one
        // missile too many, the extra missile drew nothing.
        EXPECT_EQ(random.Source().Remaining(), 0u);
    }
    // Counts runs and not chips: "00" is one, each 'x' one more and 'r' none, which gives 3. In
    // "sasvw" the two 's' are split by 'a', and with 'v' and 'w' that makes 4.
    EXPECT_EQ(SelectPepperBombTargetCommand::CountSpecialBlocks(std::u16string_view(u"00xrx")), 3);
    EXPECT_EQ(SelectPepperBombTargetCommand::CountSpecialBlocks(std::u16string_view(u"")), 0);
    EXPECT_EQ(SelectPepperBombTargetCommand::CountSpecialBlocks(std::u16string_view(u"sasvw")), 4);
}

TEST(SelectPepperBombTarget, DrawsAChainThenShufflesItsCells) {
    // No cell has nine chips, so the third chain keeps nothing and is left out before the draw,
    // which then chooses between index 0 and 1.
    const Groups groups = {{1, {{"StackChips:1"}, {"StackChips:2"}, {"StackChips:9"}}}};
    {
        // Chain 1 of the two live ones, then a shuffle of its two cells: k = 0 swaps them.
        TestSupport::ScopedScriptedRandom random{1, 0};
        Selector s(groups);
        s.Add({0, 0}, ChipStack(u"a")).Add({1, 0}, ChipStack(u"ab")).Add({2, 0}, ChipStack(u"bb"));
        EXPECT_EQ(s.Targets(1), (std::vector<C>{{2, 0}}));
    }
    {
        // The same chain, but k = 1 swaps the last cell with itself, so the order stays and (1, 0)
        // comes first.
        TestSupport::ScopedScriptedRandom random{1, 1};
        Selector s(groups);
        s.Add({0, 0}, ChipStack(u"a")).Add({1, 0}, ChipStack(u"ab")).Add({2, 0}, ChipStack(u"bb"));
        EXPECT_EQ(s.Targets(1), (std::vector<C>{{1, 0}}));
    }
    {
        // Chain 0 keeps a single cell, which needs no shuffle, so one draw is enough. It is the
        // launcher's own cell, which this table doesn't exclude.
        TestSupport::ScopedScriptedRandom random{0};
        Selector s(groups);
        s.Add({0, 0}, ChipStack(u"a")).Add({1, 0}, ChipStack(u"ab")).Add({2, 0}, ChipStack(u"bb"));
        EXPECT_EQ(s.Targets(1), (std::vector<C>{{0, 0}}));
    }
}

TEST(SelectPepperBombTarget, GroupsExclusionsAndEmptyCases) {
    struct Case {
        const char* name;
        Groups groups;
        int missiles;
        std::vector<double> draws;
        std::vector<C> targets;
    };
    // In the first row two cells are left. Missile one draws chain 0, then k = 1, which keeps the
    // order and gives (2, 0); missile two draws chain 0 and takes (3, 0) without a shuffle;
    // missile three finds nothing. In the last row three stacks are shuffled with k = 0 twice:
    // 1,2,3 becomes 3,2,1 and then 2,3,1, so (2, 0) leads.
    const std::vector<Case> cases = {
        {"key-0 cells never targets", {{1, {{"Tile"}}}, {0, {{"StackSystem:Coins", "TileSystem"}}}}, 3, {0, 1, 0}, {{2, 0}, {3, 0}}},
        {"an empty first group passed over", {{5, {{"TileSystem:WoodPlanks"}}}, {2, {{"StackSystem:Coins"}}}}, 1, {0}, {{1, 0}}},
        {"a group whose chains keep nothing", {{5, {{"StackChips:7"}, {"TileSystem"}}}, {2, {{"Stack", "StackChipsMax"}}}}, 1, {0, 1}, {{1, 0}}},
        {"no missiles", {{1, {{"Tile"}}}}, 0, {}, {}},
        // Without groups above 0 the whole board, launcher included, unchecked: the shuffle of
        // 4 cells with k = 0, 0, 0 puts the second cell first; the second missile may repeat it.
        {"no group above 0", {{0, {{"Stack"}}}}, 2, {0, 0, 0, 0, 0, 0}, {{1, 0}, {1, 0}}},
        {"no key-0 group excludes nothing", {{1, {{"Stack"}}}}, 1, {0, 0, 0}, {{2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::ScopedScriptedRandom random;
        for (double draw : c.draws) random.Source().Add(draw);
        Selector s(c.groups);
        s.Add({0, 0}, CellModel{})
            .Add({1, 0}, ChipStack(u"a0"))
            .Add({2, 0}, ChipStack(u"ab"))
            .Add({3, 0}, ChipStack(u"b"));
        EXPECT_EQ(s.Targets(c.missiles), c.targets);
        EXPECT_EQ(random.Source().Remaining(), 0u);
    }
}

TEST(SelectPepperBombTarget, EarlierOutputsCountAcrossInputs) {
    TestSupport::ScopedScriptedRandom random{0, 0, 0};
    Selector s({{1, {{"Stack"}}}});
    s.Add({0, 0}, ChipStack(u"a")).Add({1, 0}, ChipStack(u"b"));
    // Two cells for three rockets of two launchers: the third finds no plain stack left.
    const std::vector<GetPepperBombTargetOutput> outputs = s.command.Execute({{2, {5, 5}}, {0, {6, 6}}, {1, {7, 7}}});
    // The input with 0 missiles adds nothing, and the third launcher gets no output because the
    // first has claimed both cells. The draws are chain and shuffle for the first rocket and chain
    // alone for the second.
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].From, (C{5, 5}));
    EXPECT_EQ(outputs[1].From, (C{5, 5}));
    EXPECT_FALSE(outputs[0].To == outputs[1].To);
    EXPECT_EQ(random.Source().Remaining(), 0u);
}

// A table that does not build leaves every rocket free to target any cell, instead of no
// rocket ever finding a target; it is built again at the next use (the same failure logged
// once), so a configuration mended meanwhile is taken at the next rocket.
TEST(SelectPepperBombTarget, ABrokenTableIsBuiltAgainAtTheNextUse) {
    Engine::ScopedLogCapture log;
    TestSupport::ScopedScriptedRandom random{0, 0, 0, 0, 0, 0, 0, 0};
    // The key-0 group sits in the same table that fails on Foo, so its exclusion doesn't apply
    // either.
    Selector s({{1, {{"Stack", "Foo"}}}, {0, {{"Tile"}}}});
    s.Add({0, 0}, ChipStack(u"a")).Add({1, 0}, ChipStack(u"b"));
    // With the whole board free there is no chain draw: one shuffle of two cells with k = 0 swaps
    // them, so (1, 0) leads.
    EXPECT_EQ(s.Targets(1), (std::vector<C>{{1, 0}}));
    EXPECT_EQ(s.Targets(1), (std::vector<C>{{1, 0}}));
    EXPECT_EQ(s.provider->reads, 2) << "built again at the second use";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log->Contains("Wrong target key Foo"));

    // Mended: the next rocket takes the table (the stack nearest the launcher, its own cell).
    auto mended = std::make_shared<GameplayMechanicsConfiguration>();
    mended->PepperTargets.Set(1, {PepperTargetsConfiguration{{"Stack", "RangeMin"}}});
    s.provider->configuration = mended;
    EXPECT_EQ(s.Targets(1), (std::vector<C>{{0, 0}}));
    EXPECT_EQ(s.provider->reads, 3);
    EXPECT_EQ(s.Targets(1), (std::vector<C>{{0, 0}}));
    EXPECT_EQ(s.provider->reads, 3) << "a table that built is kept";
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 1u);
}

} // namespace
} // namespace Client::Runtime
