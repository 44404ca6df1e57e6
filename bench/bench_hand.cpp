// The hand generator. Boards of N cells (about half holding stacks of five colours),
// P colour patterns, a seeded random source that counts its draws. Counters per run:
// draws, stack redraws, algorithm reruns and board snapshots per call; p50/p99 in
// microseconds for the full Execute.
//   Fitness/N          the board fitness
//   Algo/<name>/61     one hand algorithm on the fitness of a 61-cell board (P = 50)
//   Generate/N/P       GenerateBanksCommand::Execute (fitness, algorithm, injection)
//   Inject/61          the gem injection of one hand

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandSetup.h"
#include "game/Sources/Runtime/Configuration/Board/InvisibleHandConstants.h"

using namespace Client::Runtime;
using Json = nlohmann::ordered_json;

namespace {

// Counts the draws and forwards them unchanged to a generator with a fixed seed. Seed restarts the
// inner generator but leaves the count alone, so callers measure by difference.
class CountingSource final : public Engine::IRandomSource {
public:
    int NextInt(int a, int b) override {
        ++draws;
        return m_inner.NextInt(a, b);
    }
    float NextFloat(float a, float b) override {
        ++draws;
        return m_inner.NextFloat(a, b);
    }
    void Seed(std::uint32_t s) override { m_inner.Seed(s); }
    long long draws = 0;

private:
    Engine::MersenneRandomSource m_inner{12345};
};

// P distinct patterns over the letters A, B, C, shortest first.
std::vector<std::string> MakePatterns(int count) {
    // Works breadth first: layer holds all strings of one length, and next extends each by one
    // letter. For a count of 10 it takes A, B, C and then the first seven pairs, AA to CA. Lengths
    // 1 to 6 give 3 + 9 + 27 + 81 + 243 + 729 = 1,092 patterns, the highest count for which the
    // loop ends.
    std::vector<std::string> patterns;
    std::vector<std::string> layer = {""};
    while (static_cast<int>(patterns.size()) < count) {
        std::vector<std::string> next;
        for (const std::string& p : layer)
            for (char c : {'A', 'B', 'C'}) {
                next.push_back(p + c);
                if (static_cast<int>(patterns.size()) < count && next.back().size() <= 6) patterns.push_back(next.back());
            }
        layer = std::move(next);
    }
    return patterns;
}

// The board, the counted random source and the generator wired over them. The field state's
// function captures this, so a Bench must stay where it was built; the benchmarks keep it as a
// local variable.
struct Bench {
    std::shared_ptr<CountingSource> source = std::make_shared<CountingSource>();
    // Must follow source, which it takes as its argument: members are initialised in the order of
    // declaration.
    Engine::ScopedRandomSource scope{source};
    std::shared_ptr<FieldModel> board = std::make_shared<FieldModel>();
    long long snapshots = 0;
    std::shared_ptr<CurrentFieldModeState> field;
    std::shared_ptr<BanksRefreshCountState> brc = std::make_shared<BanksRefreshCountState>();
    std::shared_ptr<ValueState<int>> zero = std::make_shared<ValueState<int>>(0);
    InvisibleHandSetup setup;

    Bench(int cells, int patternCount) {
        // A generator of its own with a fixed seed: a given cell count always yields the same
        // board, and building it adds nothing to the draws counted by source.
        std::mt19937 world(7);
        // Lays the cells out in a near square. For 61 cells the root 7.81 rounds to 8 columns, and
        // cell 60 lands at column 4, row 7. The minimum of 1 keeps the divisor from being zero.
        const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(cells))));
        for (int i = 0; i < cells; ++i) {
            CellModel cell;
            // An odd number gives a stack of 1 to 4 chips, each with its own colour from 'a' to
            // 'e'; an even one leaves the cell empty, but it is still added to the board.
            if (world() % 2) {
                const int height = 1 + static_cast<int>(world() % 4);
                for (int h = 0; h < height; ++h) cell.Chips.push_back(static_cast<Chip>('a' + world() % 5));
            }
            board->Add({i % columns, i / columns}, cell);
        }
        // Each call hands out a full copy, so a reader cannot change the board through it, and the
        // counter shows how often that copy is paid for.
        field = std::make_shared<CurrentFieldModeState>([this] {
            ++snapshots;
            FieldModel copy;
            copy.CopyFromAnotherFieldModel(*board);
            return copy;
        });

        Json tuning = Json::parse(R"({"WeightsByColor": {}, "ColorsWeightsByBRC": {"0": [1, 1, 1, 1, 1]},
            "HandsWeightsByBRC": {"0": {"good": 1, "bad": 1, "fair": 1, "random": 1, "savior": 1, "evil": 1,
                                        "new_color": 1, "variety": 1, "nasty": 1}},
            "stack_size_brc": {"0": {}}, "stack_blocks_brc": {"0": {}}, "stack_discord_brc": {"0": {"1": 1}},
            "stack_base_wg": {}})");
        // The five board colours and 'x' get the same three weights, so none is favoured here.
        for (char c : std::string("abcdex")) tuning["WeightsByColor"][std::string(1, c)] = {1.0, 0.6, 0.3};
        for (int i = 1; i <= 6; ++i) {
            // Smaller sizes weigh more: 1.0 for size 1, 0.25 for size 4. The keys run to 6, the
            // longest pattern that MakePatterns returns.
            tuning["stack_size_brc"]["0"][std::to_string(i)] = 1.0 / i;
            tuning["stack_blocks_brc"]["0"][std::to_string(i)] = 1.0;
        }
        Json patterns = {{"StackPatterns", Json::object()}};
        for (const std::string& p : MakePatterns(patternCount)) {
            // Both tables are keyed by the same pattern text, so they must be filled together:
            // "AAB" gets a stack_size of 3 here and a base weight of 10 below.
            patterns["StackPatterns"][p] = {{"stack_size", p.size()}, {"stack_blocks", PatternRunCount(p)}, {"stack_discord", 1}};
            tuning["stack_base_wg"][p] = 10;
        }
        InvisibleHandConfiguration t;
        from_json(tuning, t);
        StackGenerationConfiguration s;
        from_json(patterns, s);
        const auto injections = BankStackInjectionsConfiguration::Parse(
            R"({"BankStackInjections": {"r": {"InjectChanceMin": 0.3, "InjectChanceMax": 0.8, "InjectChancePower": 1, "InjectBRCMax": -1,
                "StopItemsGeneration": 2, "MixedObjectsSelection": 1}},
                "Positions": {"0": [3, 2, 1, 1, 1, 1]}, "Number": {"1": 3, "2": 1}})");
        // The colours and the block size of 6 agree with the board's letters and the tables above;
        // change them together.
        auto level = std::make_shared<const LevelConfiguration>(*TryReadLevelConfiguration(Json::parse(
            R"({"Id": "bench", "Colors": ["a", "b", "c", "d", "e"], "MaxBlockSize": 6, "TargetGems": 1000})")));

        auto context = std::make_shared<InvisibleHandContext>();
        context->Level = level;
        context->Configuration = std::make_shared<const InvisibleHandConfiguration>(t);
        context->StackGeneration = std::make_shared<FixedConfigurationProvider<StackGenerationConfiguration>>(
            std::make_shared<const StackGenerationConfiguration>(s));
        context->BankStackInjections = std::make_shared<FixedConfigurationProvider<BankStackInjectionsConfiguration>>(
            std::make_shared<const BankStackInjectionsConfiguration>(*injections));
        // Shared, not copied: a benchmark that sets brc later changes what the context refers to.
        context->BanksRefreshCount = brc;
        context->CollectGems = zero;
        // The same debug state goes to the setup and to the override state, so both refer to one
        // object.
        auto debug = std::make_shared<NextHandDebugInfoState>();
        setup = InvisibleHandSetup::Make(context, {field, std::make_shared<UseShuffleState>(),
                                                   std::make_shared<LastHandState>(), debug,
                                                   std::make_shared<OverrideNextHandState>(debug)});
    }

    // Gives the live board without a copy, so passing it as input does not raise the snapshot
    // count.
    std::shared_ptr<const ReadonlyFieldModel> Model() const { return board; }

    // Turns totals into averages per call; 7,000 draws over 1,000 calls report 7. The baselines
    // remove what was counted before the loop, while snapshots are counted from construction. The
    // minimum of 1 avoids a division by zero when no call was made.
    void Report(benchmark::State& state, long long calls, long long draws0, long long redraws0, long long reruns) {
        const double n = static_cast<double>(std::max<long long>(calls, 1));
        state.counters["draws"] = static_cast<double>(source->draws - draws0) / n;
        state.counters["redraws"] = static_cast<double>(setup.Context->Redraws - redraws0) / n;
        state.counters["reruns"] = static_cast<double>(reruns) / n;
        state.counters["snapshots"] = static_cast<double>(snapshots) / n;
    }
};

void Percentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    // Takes the sorted sample at index q * n, rounded down: of 10 samples, p50 is index 5 and p99
    // is index 9, the slowest. The cap matters for a q of 1, which would point past the end.
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * static_cast<double>(micros.size())))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}

void Fitness(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)), 50);
    long long calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.setup.Services.Fitness->Execute({b.Model(), false, false}));
        ++calls;
    }
    b.Report(state, calls, 0, 0, 0);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Fitness)->Arg(19)->Arg(37)->Arg(61)->Arg(91)->Arg(127)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void Algo(benchmark::State& state, std::size_t algorithm) {
    Bench b(61, 50);
    InvisibleHandInput input;
    input.FieldModel = b.Model();
    // Computed once, outside the loop, so that the time is the algorithm's alone. The draw
    // baseline is taken after this for the same reason.
    input.FieldFitnessData = b.setup.Services.Fitness->Execute({b.Model(), false, false});
    const auto algorithms = GenerateBanksCommand::MakeAlgorithms(b.setup.Services);
    const long long draws0 = b.source->draws;
    long long calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(algorithms[algorithm]->Execute(input));
        ++calls;
    }
    b.Report(state, calls, draws0, 0, 0);
}

void Generate(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> micros;
    long long calls = 0, reruns = 0;
    for (auto _ : state) {
        // Cycles the refresh count through 0 to 39. It is set before the clock is read, so it
        // stays out of the percentiles, though not out of the benchmark's own time.
        b.brc->SetValue(static_cast<int>(calls % 40));
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(b.setup.Generator->Execute());
        // The end time is read before push_back runs, so growing the vector is not part of the
        // sample.
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // The report is that of the latest Execute, so it has to be added up after every call.
        reruns += b.setup.Generator->LastReport().Reruns;
        ++calls;
    }
    b.Report(state, calls, 0, 0, reruns);
    Percentiles(state, micros);
}
BENCHMARK(Generate)->ArgsProduct({{19, 61, 127}, {10, 50, 200}})->ArgNames({"N", "P"})->Unit(benchmark::kMicrosecond);

void Inject(benchmark::State& state) {
    Bench b(61, 50);
    Hand hand;
    hand.Append(0, {u'a', u'b', u'b'});
    hand.Append(1, {u'c', u'c'});
    hand.Append(2, {u'd', u'a', u'a', u'e'});
    b.brc->SetValue(3);
    long long calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.setup.Inject->Execute(hand, *b.board));
        ++calls;
    }
    b.Report(state, calls, 0, 0, 0);
}
// The argument only labels the run; the size of 61 is fixed in the body.
BENCHMARK(Inject)->Arg(61)->Unit(benchmark::kMicrosecond);

// The initialiser runs before main, so the entries exist when the benchmarks start. The index
// picks both the name and the algorithm, so AllHands and the list from MakeAlgorithms must keep
// the same order. The lambda copies i because it runs long after this loop has ended.
const int registered = [] {
    for (std::size_t i = 0; i < InvisibleHandConstants::AllHands.size(); ++i)
        benchmark::RegisterBenchmark(("Algo/" + std::string(InvisibleHandConstants::AllHands[i]) + "/61").c_str(),
                                     [i](benchmark::State& state) { Algo(state, i); })
            ->Unit(benchmark::kMicrosecond);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
