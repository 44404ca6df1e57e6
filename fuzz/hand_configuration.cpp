/*
 * Parses the input three times, as stack patterns, as hand weights and as bank injections. Each
 * reading that succeeds and validates without a complaint is put beside the two fixed records and
 * handed to MakeHands. That function builds the context, the board and the states, has
 * InvisibleHandSetup wire the generator, and aborts when a hand breaks a rule.
 */
#include <memory>

#include "engine/Math/Random.h"
#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandSetup.h"

// A hand-generation record: the text is read as each of the three records (reading
// never throws), and a record that passes its check replaces the matching one of a
// small working set, with which a few hands are made on a small board. Every hand has
// three stacks holding a colour chip.
namespace {

using namespace Client::Runtime;

std::shared_ptr<const LevelConfiguration> Level() {
    static const auto level = std::make_shared<const LevelConfiguration>(*TryReadLevelConfiguration(nlohmann::ordered_json::parse(
        R"({"Id": "fuzz", "Colors": ["a", "b", "c"], "MaxBlockSize": 4, "TargetGems": 3, "TargetStarGems": 2,
            "PredefinedHandBRC": {"2": ["ab", "xa", "c"]}})")));
    return level;
}

// The stack_base_wg entries name AA and AAB, the two patterns defined in Patterns, and the colours
// a, b and c are those of Level(). Change them together.
constexpr const char* Tuning = R"({"InvisibleHands": {"t": {"WeightsByColor": {"a": [1, 0.5], "b": [1], "c": [1, 0.2]},
    "ColorsWeightsByBRC": {"0": [1, 2, 3]}, "HandsWeightsByBRC": {"0": {"good": 1, "bad": 1, "fair": 1, "random": 1,
    "savior": 1, "evil": 1, "new_color": 1, "variety": 1, "nasty": 1}},
    "stack_size_brc": {"0": {"2": 1, "3": 1}}, "stack_blocks_brc": {"0": {"1": 1, "2": 1}},
    "stack_discord_brc": {"0": {"1": 1}}, "stack_base_wg": {"AA": 1, "AAB": 2}}}})";
// AA is two chips in one block (stack_size 2, stack_blocks 1) and AAB is three chips in two
// blocks. These sizes and block counts are the ones Tuning gives weights to.
constexpr const char* Patterns = R"({"StackPatterns": {"AA": {"stack_size": 2, "stack_blocks": 1, "stack_discord": 1},
    "AAB": {"stack_size": 3, "stack_blocks": 2, "stack_discord": 1}}})";
constexpr const char* Injections = R"({"BankStackInjections": {"r": {"InjectChanceMin": 0.5, "InjectChanceMax": 1,
    "InjectChancePower": 1, "StopItemsGeneration": 2, "MixedObjectsSelection": 1}},
    "Positions": {"0": [1, 1, 1, 1, 1, 1]}, "Number": {"1": 1, "2": 1}})";

void MakeHands(const InvisibleHandsConfiguration& hands, const StackGenerationConfiguration& patterns,
               const BankStackInjectionsConfiguration& injections) {
    auto context = std::make_shared<InvisibleHandContext>();
    context->Level = Level();
    // Only the first entry is used, so the others in a record do not affect the hands, and front()
    // needs the list to hold at least one.
    context->Configuration = std::make_shared<const InvisibleHandConfiguration>(
        hands.InvisibleHands.front().second.ScaledForLevel(1.0f));
    // The record is copied into shared ownership, so the context does not depend on the lifetime
    // of the caller's reference.
    context->StackGeneration = std::make_shared<FixedConfigurationProvider<StackGenerationConfiguration>>(
        std::make_shared<const StackGenerationConfiguration>(patterns));
    context->BankStackInjections = std::make_shared<FixedConfigurationProvider<BankStackInjectionsConfiguration>>(
        std::make_shared<const BankStackInjectionsConfiguration>(injections));
    // The context and the loop below hold the same object, so each SetValue there changes the
    // count the context carries.
    auto brc = std::make_shared<BanksRefreshCountState>();
    context->BanksRefreshCount = brc;
    auto board = std::make_shared<FieldModel>();
    // Eight cells laid three to a row: index i goes to {i % 3, i / 3}, so "ccc" at index 4 lands
    // on {1, 1}. An empty string still adds a cell, with no chips, and {2, 2} is not added at all.
    const char* stacks[] = {"", "ab", "", "x", "ccc", "", "ba0", "s"};
    for (int i = 0; i < 8; ++i) {
        CellModel cell;
        for (const char* c = stacks[i]; *c; ++c) cell.Chips.push_back(static_cast<Chip>(*c));
        board->Add({i % 3, i / 3}, cell);
    }
    auto field = std::make_shared<CurrentFieldModeState>();
    field->SetValue(board);
    auto debug = std::make_shared<NextHandDebugInfoState>();
    InvisibleHandSetup setup = InvisibleHandSetup::Make(
        context, {field, std::make_shared<UseShuffleState>(), std::make_shared<LastHandState>(), debug,
                  std::make_shared<OverrideNextHandState>(debug)});
    // Must stay in scope while the hands are made. The constant seed makes the draws repeat when
    // the same input is run again.
    Engine::ScopedRandomSource random(std::make_shared<Engine::MersenneRandomSource>(7));
    // The count is set after the increment: the first hand sees the state's initial value, the
    // next three see 1, 2 and 3, and the final step leaves it at 4.
    for (int hand = 0; hand < 4; ++hand, brc->SetValue(hand)) {
        const Hand made = setup.Generator->Execute();
        if (made.size() != 3) std::abort();
        for (const auto& [slot, chips] : made) {
            // Starts false for each stack, so a stack with no chips aborts just like one made only
            // of gems.
            bool colour = false;
            for (Chip c : chips) colour = colour || !ChipConstants::IsGem(c);
            if (!colour) std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    static const auto tuning = *InvisibleHandsConfiguration::Parse(Tuning);
    static const auto patterns = *StackGenerationConfiguration::Parse(Patterns);
    static const auto injections = *BankStackInjectionsConfiguration::Parse(Injections);

    if (auto p = StackGenerationConfiguration::Parse(text); p && p->Validate().empty()) MakeHands(tuning, *p, injections);
    // The weights are validated against the same fixed patterns that MakeHands then receives, so
    // the names checked are the names used.
    if (auto h = InvisibleHandsConfiguration::Parse(text); h && h->Validate(&patterns).empty())
        MakeHands(*h, patterns, injections);
    if (auto i = BankStackInjectionsConfiguration::Parse(text); i && i->Validate().empty())
        MakeHands(tuning, patterns, *i);
    return 0;
}
