/*
 * Builds what the hand tests run on: boards and levels from short text, small JSON configurations,
 * and a Rig that wires them to the commands. The Rig's context and commands hold the same state
 * pointers as the Rig, so a test sets a state there and then executes. The default tuning and the
 * default patterns belong together: sizes, run counts and base weights of one cover the patterns
 * of the other.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/GenerateBanksCommand.h"
#include "game/Sources/Runtime/System/State/LevelCounterStates.h"

namespace Client::Runtime::HandTest {

using Json = nlohmann::ordered_json;

// One character is one chip and the order is kept. Text does the reverse and narrows to char,
// which loses nothing for the ASCII symbols used here.
inline ChipArray Chips(std::string_view text) { return ChipArray(text.begin(), text.end()); }
inline std::string Text(const ChipArray& chips) { return std::string(chips.begin(), chips.end()); }

struct CellSpec {
    int X, Y;
    std::string Chips; // bottom first
    bool Locked = false;
};

inline std::shared_ptr<FieldModel> Board(const std::vector<CellSpec>& cells) {
    auto board = std::make_shared<FieldModel>();
    for (const CellSpec& c : cells) {
        CellModel cell;
        cell.Chips = HandTest::Chips(c.Chips);
        cell.MovesToUnlock = c.Locked ? 5 : 0;
        board->Add({c.X, c.Y}, cell);
    }
    return board;
}

// A hex board of the given radius, every cell empty.
inline std::shared_ptr<FieldModel> HexBoard(int radius) {
    auto board = std::make_shared<FieldModel>();
    // The bound uses integer division: radius 2 allows a sum of 3, which drops the four corners of
    // the 5 by 5 square and leaves 21 cells, and radius 1 allows a sum of 1 and leaves 5.
    for (int x = -radius; x <= radius; ++x)
        for (int y = -radius; y <= radius; ++y)
            if (std::abs(x) + std::abs(y) <= radius + radius / 2) board->Add({x, y}, CellModel());
    return board;
}

// The extra text is spliced in before the closing brace, so it must start with a comma. The
// default colours are left out when it names its own, which keeps the key from appearing twice.
// The whole must be a readable level, as the result is dereferenced at once.
inline std::shared_ptr<const LevelConfiguration> Level(const std::string& extra = "") {
    const std::string colours = extra.find("\"Colors\"") == std::string::npos ? R"(, "Colors": ["a", "b", "c"])" : "";
    const std::string text = std::string(R"({"Id": "hand", "MaxBlockSize": 6)") + colours + extra + "}";
    auto level = TryReadLevelConfiguration(Json::parse(text));
    return std::make_shared<const LevelConfiguration>(*level);
}

// A small tuning: three colours, depth weights [1, 0.5, 0.25], two patterns of one and two runs.
inline Json TuningJson() {
    return Json::parse(R"({
        "WeightsByColor": {"a": [1, 0.5, 0.25], "b": [1, 0.5, 0.25], "c": [1, 0.5, 0.25], "0": [1], "x": [1, 1, 1],
                           "v": [1, 1, 1], "w": [1, 1, 1], "s": [1]},
        "ColorsWeightsByBRC": {"0": [1, 2, 3]},
        "HandsWeightsByBRC": {"0": {"good": 1, "bad": 1, "random": 1}},
        "stack_size_brc": {"0": {"2": 1, "3": 1}},
        "stack_blocks_brc": {"0": {"1": 1, "2": 1}},
        "stack_discord_brc": {"0": {"1": 1}},
        "stack_base_wg": {"AA": 1, "AAB": 1},
        "GlobalScaleBRC": 1
    })");
}

inline Json PatternsJson() {
    return Json::parse(R"({"StackPatterns": {
        "AA": {"stack_size": 2, "stack_blocks": 1, "stack_discord": 1},
        "AAB": {"stack_size": 3, "stack_blocks": 2, "stack_discord": 1}}})");
}

inline Json InjectionsJson() {
    return Json::parse(R"({"BankStackInjections": {"rule": {"InjectChancePower": 1, "InjectChanceMin": 1,
        "InjectChanceMax": 1, "InjectBRCMin": 0, "InjectBRCMax": -1, "StopItemsGeneration": 0,
        "MixedObjectsSelection": 1, "MixedObjectsBank": 0}},
        "Positions": {"0": [1, 0, 0, 0, 0, 0]}, "Number": {"1": 1}})");
}

// Everything a hand needs, over plain states a test can set.
struct Rig {
    std::shared_ptr<InvisibleHandContext> Context = std::make_shared<InvisibleHandContext>();
    std::shared_ptr<BanksRefreshCountState> Brc = std::make_shared<BanksRefreshCountState>();
    std::shared_ptr<CollectGemsState> Gems;
    std::shared_ptr<CollectHeartGemsState> HeartGems;
    std::shared_ptr<CollectStarGemsState> StarGems;
    std::shared_ptr<GemsAdditionState> GemsAddition = std::make_shared<GemsAdditionState>();
    std::shared_ptr<CurrentFieldModeState> Field;
    std::shared_ptr<FieldModel> BoardModel = Board({{0, 0, ""}});
    int Snapshots = 0;
    std::shared_ptr<StacksTypeState> StacksType = std::make_shared<StacksTypeState>();
    std::shared_ptr<UseShuffleState> UseShuffle = std::make_shared<UseShuffleState>();
    std::shared_ptr<LastHandState> LastHand = std::make_shared<LastHandState>();
    std::shared_ptr<NextHandDebugInfoState> DebugInfo = std::make_shared<NextHandDebugInfoState>();
    // Built from DebugInfo, so it must stay declared after it: default member initialisers run in
    // declaration order.
    std::shared_ptr<OverrideNextHandState> Override = std::make_shared<OverrideNextHandState>(DebugInfo);
    HandAlgorithmServices Services;
    std::shared_ptr<BankStackInjectCommand> Inject;
    std::shared_ptr<GenerateBanksCommand> Generator;

    // The callback in Field captures this, so a copied rig would count snapshots and read the
    // board of the original.
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    explicit Rig(std::shared_ptr<const LevelConfiguration> level = Level(), Json tuning = TuningJson(),
                 Json patterns = PatternsJson(), Json injections = InjectionsJson()) {
        Gems = std::make_shared<CollectGemsState>(level);
        HeartGems = std::make_shared<CollectHeartGemsState>(level);
        StarGems = std::make_shared<CollectStarGemsState>(level);
        // BoardModel is read when a snapshot is asked for, so a test may replace the board after
        // construction. Callers get a separate FieldModel, and Snapshots tells how often that
        // happened.
        Field = std::make_shared<CurrentFieldModeState>([this] {
            ++Snapshots;
            FieldModel copy;
            copy.CopyFromAnotherFieldModel(*BoardModel);
            return copy;
        });
        InvisibleHandConfiguration t;
        // Filled straight from JSON and not through a downloading provider, so a test can run on
        // settings such a provider refuses, for example an empty pattern set.
        from_json(tuning, t);
        StackGenerationConfiguration p;
        from_json(patterns, p);
        BankStackInjectionsConfiguration i;
        from_json(injections, i);
        Context->Level = level;
        Context->Configuration = std::make_shared<const InvisibleHandConfiguration>(t);
        Context->StackGeneration = std::make_shared<FixedConfigurationProvider<StackGenerationConfiguration>>(
            std::make_shared<const StackGenerationConfiguration>(p));
        Context->BankStackInjections = std::make_shared<FixedConfigurationProvider<BankStackInjectionsConfiguration>>(
            std::make_shared<const BankStackInjectionsConfiguration>(i));
        Context->BanksRefreshCount = Brc;
        Context->CollectGems = Gems;
        Context->CollectHeartGems = HeartGems;
        Context->CollectStarGems = StarGems;
        Context->GemsAddition = GemsAddition;
        // Needs the context filled above and comes before the generator, which takes its
        // algorithms and the same Fitness command from here.
        Services = HandAlgorithmServices::Make(Context, StacksType);
        Inject = std::make_shared<BankStackInjectCommand>(Context, Field);
        Generator = std::make_shared<GenerateBanksCommand>(
            Context, GenerateBanksCommand::States{Field, UseShuffle, LastHand, DebugInfo, Override},
            GenerateBanksCommand::MakeAlgorithms(Services), Services.Fitness, Inject);
    }

    // Call it after the board is set: the fitness is computed now while the board is shared by
    // pointer, so a later change to the board would leave the two out of step.
    InvisibleHandInput Input() {
        InvisibleHandInput input;
        input.FieldModel = BoardModel;
        input.FieldFitnessData = Services.Fitness->Execute({BoardModel, false, false});
        return input;
    }
};

} // namespace Client::Runtime::HandTest
