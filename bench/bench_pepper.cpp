// Pepper-bomb targeting on a 100-cell board with 3 groups of 2 chains of 3 filters and 2
// key-0 chains. Targets: a selection for 6 missiles at most 200 us, for 20 missiles at most
// 1 ms; building the filter table at most 50 us.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"

using namespace Client::Runtime;

namespace {

// Times pepper-bomb targeting in two separate parts: choosing targets on a fixed board, and
// building the filter table from the configuration. One handwritten configuration reaches the
// measured code through a provider that returns the same shared object on each Get, so no loading
// is timed. Both benchmarks wire their dependencies by hand before the loop, and the loop repeats
// a single Execute call.
struct FixedProvider final : IConfigurationProvider<GameplayMechanicsConfiguration> {
    std::shared_ptr<const GameplayMechanicsConfiguration> configuration;
    std::shared_ptr<const GameplayMechanicsConfiguration> Get() override { return configuration; }
};

// A filter that takes an argument carries it after a colon, as in "RangeMax:4"; others, such as
// "StackChipsMax", stand alone.
std::shared_ptr<const GameplayMechanicsConfiguration> Configuration() {
    auto c = std::make_shared<GameplayMechanicsConfiguration>();
    auto list = [](std::vector<std::string> targets) { return PepperTargetsConfiguration{std::move(targets)}; };
    c->PepperTargets.Set(30, {list({"TileSystem:WoodPlanks", "RangeMax:4", "RangeMin"}),
                              list({"TileSystem:ChickenNest", "RangeMax:5", "RangeMax"})});
    c->PepperTargets.Set(20, {list({"Stack", "StackSystem:Gems", "RangeMax:6"}),
                              list({"Stack", "StackSystem:Coins", "StackChipsMax"})});
    c->PepperTargets.Set(10, {list({"Stack", "StackBlocksMin:2", "StackChipsMax"}),
                              list({"Tile", "RangeMin:2", "StackBlocksMax"})});
    c->PepperTargets.Set(0, {list({"TileSystem:PepperBombs"}), list({"StackSystem:Sleep", "TileSystem:RV"})});
    return c;
}

std::shared_ptr<FieldModel> Board100() {
    auto model = std::make_shared<FieldModel>();
    const char16_t* stacks[] = {u"aabbcc", u"abcdab", u"", u"ab0a", u"ccccdd", u"dabxcd", u"s", u"ab", u"xa", u"abcabcab"};
    int n = 0;
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y) {
            CellModel cell;
            // The loop ends at the terminator, so the empty string gives a cell without chips. The
            // 0 in "ab0a" is a digit character and becomes a chip like the letters.
            for (const char16_t* c = stacks[n % 10]; *c; ++c) cell.Chips.push_back(*c);
            // The three remainders place the obstacles independently. The first hits are n = 3 for
            // planks at {0, 1}, n = 51 for a locked cell at {1, 7} and n = 69 for a bomb at {2,
            // 3}.
            if (n % 17 == 3) cell.WoodPlanks = 2;
            if (n % 23 == 5) cell.CellLockedByChicken = true;
            if (n % 31 == 7) cell.PepperBombs = 1;
            model->Add({x, y}, cell);
            // 3 shares no factor with 10, so each column runs through all ten stacks: y = 1 gets
            // "ab0a" (n = 3), y = 4 the empty one (n = 12).
            n += 3;
        }
    return model;
}

void BM_SelectTargets(benchmark::State& state) {
    auto provider = std::make_shared<FixedProvider>();
    provider->configuration = Configuration();
    SelectPepperBombTargetCommand command;
    auto field = std::make_shared<CurrentFieldModeState>();
    field->SetValue(Board100());
    command.m_currentFieldModeState = field;
    command.m_getTargetCellsFactory = std::make_shared<GetTargetCellsFactory>();
    command.m_getTargetCellsFactory->m_gameplayMechanicsConfigurationProvider = provider;
    OverrideLevelConfiguration::Values level;
    level.TargetEggs = 3;
    command.m_levelConfiguration = std::make_shared<OverrideLevelConfiguration>(level);
    const std::vector<GetPepperBombTargetInput> inputs = {{static_cast<int>(state.range(0)), {5, 5}}};
    for (auto _ : state) benchmark::DoNotOptimize(command.Execute(inputs));
}
BENCHMARK(BM_SelectTargets)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_BuildTable(benchmark::State& state) {
    auto provider = std::make_shared<FixedProvider>();
    provider->configuration = Configuration();
    GetTargetCellsFactory factory;
    factory.m_gameplayMechanicsConfigurationProvider = provider;
    for (auto _ : state) benchmark::DoNotOptimize(factory.Execute());
}
BENCHMARK(BM_BuildTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
