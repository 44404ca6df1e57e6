/*
 * Runs the hand generator outside the game. ParseArguments fills an Options, and Run reads the
 * document, loads three configuration records, fills the states the generator works from, and then
 * makes and prints the hands one after another. Problems travel as exceptions up to main, which
 * alone turns them into messages and exit codes. The random source is chosen once for the whole
 * run, so each hand continues the draw sequence where the previous one stopped.
 */
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "engine/Math/Random.h"
#include "engine/Storage/DataFolders.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Activities/GameField/InvisibleHand/InvisibleHandSetup.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"
#include "tools/hand_cli/ScriptedDraws.h"

// hand_cli [options] FILE: makes hands for the board of a solver document (docs/solver.md)
// and prints each with its algorithm and the kinds of its stacks. Exit status: 0 done,
// 2 bad arguments or input, 3 a scripted draw does not fit, 4 the scripted draws ran out.
namespace {

using namespace Client::Runtime;
using Json = nlohmann::ordered_json;

constexpr const char* Usage =
    "usage: hand_cli [--brc N] [--additions GEMS,HEARTS,STARS,TILES] [--override NAME[*]]\n"
    "                [--invisible-hand FILE] [--stack-generation FILE] [--injections FILE]\n"
    "                [--seed N] [--count N] [--draws FILE] [--trace] FILE\n";

// The defaults stand for options that aren't given. `additions` holds gems, hearts, stars and
// tiles in that order, and Run reads it by index, so it must keep four elements. An unset path for
// a configuration record means the built-in resource; unset `draws` means seeded random numbers.
struct Options {
    std::string document = "-";
    int brc = 0;
    std::vector<int> additions = {0, 0, 0, 0};
    std::optional<std::string> override;
    std::optional<std::string> invisibleHand, stackGeneration, injections, draws;
    std::uint32_t seed = 1;
    int count = 1;
    bool trace = false;
};

// A type of its own, so that main can print the usage text after bad arguments but not after bad
// input.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole text must be the number: "12x", "+5", an empty text and a value too large for int all
// throw. `what` names the option in the message.
int ToInt(std::string_view text, const char* what) {
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || ptr != text.data() + text.size())
        throw UsageError(std::string(what) + " must be a whole number, got '" + std::string(text) + "'");
    return value;
}

// Options may come in any order, and a repeated one replaces the earlier value. --seed is read as
// an int and then converted, so -1 becomes 4294967295.
Options ParseArguments(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and moves `i` past it, so the loop doesn't see it
        // again; call it once per option. The value isn't checked for a leading dash, which lets
        // "--brc -1" work.
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--brc") o.brc = ToInt(value(), "--brc");
        else if (arg == "--seed") o.seed = static_cast<std::uint32_t>(ToInt(value(), "--seed"));
        else if (arg == "--count") o.count = ToInt(value(), "--count");
        else if (arg == "--override") o.override = std::string(value());
        else if (arg == "--invisible-hand") o.invisibleHand = std::string(value());
        else if (arg == "--stack-generation") o.stackGeneration = std::string(value());
        else if (arg == "--injections") o.injections = std::string(value());
        else if (arg == "--draws") o.draws = std::string(value());
        else if (arg == "--trace") o.trace = true;
        else if (arg == "--additions") {
            std::string_view list = value();
            // Drops the four default zeros; otherwise the new numbers would be added behind them.
            o.additions.clear();
            while (true) {
                const std::size_t comma = list.find(',');
                // Without a comma, substr takes all that is left. "1,2,3,4" gives four numbers,
                // while "1,,2" or a comma at the end passes an empty text to ToInt, which throws.
                o.additions.push_back(ToInt(list.substr(0, comma), "--additions"));
                if (comma == std::string_view::npos) break;
                list.remove_prefix(comma + 1);
            }
            // Run's indexes 0 to 3 rely on this check.
            if (o.additions.size() != 4) throw UsageError("--additions takes four numbers");
        } else if (arg == "--help" || arg == "-h") {
            std::printf("%s", Usage);
            std::exit(0);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            // A lone "-" doesn't come here: it is kept as the document's name, the same as the
            // default.
            throw UsageError("unknown option '" + std::string(arg) + "'");
        } else {
            o.document = std::string(arg);
        }
    }
    if (o.count < 1) throw UsageError("--count must be at least 1");
    return o;
}

// A record from its file, or from the built-in resource; its check must pass.
template <typename T, typename Check>
std::shared_ptr<const T> LoadRecord(const std::optional<std::string>& path, Check check) {
    // `from` keeps the place the text was read from, so both errors below can name it for a given
    // file and for a built-in one alike.
    std::string text;
    std::string from;
    if (path) {
        text = SolverDocument::ReadInputFile(*path);
        from = *path;
    } else {
        const auto file = Engine::DataFolders::DefaultResources() / (std::string(T::ResourceName) + ".json");
        text = SolverDocument::ReadInputFile(file.string());
        from = file.string();
    }
    std::optional<T> record = T::Parse(text);
    if (!record) throw Engine::FormatError("'" + from + "' is not a JSON object");
    std::string problems;
    // All problems are gathered before throwing, one to a line, so a single run shows everything
    // the check found.
    for (const std::string& p : check(*record)) problems.append("\n  ").append(p);
    if (!problems.empty()) throw Engine::FormatError("'" + from + "' can't be used:" + problems);
    return std::make_shared<const T>(std::move(*record));
}

// One character for each chip, for display only: codes from 0x80 up all become '?', so different
// chips can look the same.
std::string Text(const ChipArray& chips) {
    std::string s;
    for (Chip c : chips) s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return s;
}

// Everything is read, checked and connected before the first hand is made, so input rejected there
// gives an error with no hands printed.
int Run(const Options& o) {
    const auto parsed = Engine::TryParseJson(SolverDocument::ReadInputFile(o.document));
    if (!parsed.Value) throw Engine::FormatError("The input is not JSON: " + parsed.Error);
    SolverDocument::Document document = SolverDocument::Read(*parsed.Value);

    // The patterns must be loaded first, because the check of the hands configuration below is
    // made against them.
    const auto patterns = LoadRecord<StackGenerationConfiguration>(o.stackGeneration, [](const auto& r) { return r.Validate(); });
    const auto hands =
        LoadRecord<InvisibleHandsConfiguration>(o.invisibleHand, [&](const auto& r) { return r.Validate(patterns.get()); });
    const auto injections =
        LoadRecord<BankStackInjectionsConfiguration>(o.injections, [](const auto& r) { return r.Validate(); });

    auto level = std::make_shared<const LevelConfiguration>(document.Level);
    // Null when no tuning suits the level, so it must be tested before ScaledForLevel is called
    // through it.
    const InvisibleHandConfiguration* tuning = hands->Choose(level->InvisibleHand());
    if (!tuning) throw Engine::FormatError("The invisible-hand configuration has no tuning for the level");

    // Makes a new state object on each call, so no two of the context's numbers share one.
    const auto number = [](int v) { return std::make_shared<ValueState<int>>(v); };
    // The context and the loop at the end hold this same object. Raising it there is how the next
    // hand gets a higher count; a copy in the context would stay at --brc.
    auto brc = std::make_shared<BanksRefreshCountState>();
    brc->SetValue(o.brc);
    auto context = std::make_shared<InvisibleHandContext>();
    context->Level = level;
    context->Configuration = std::make_shared<const InvisibleHandConfiguration>(tuning->ScaledForLevel(level->ScaleBRC()));
    context->StackGeneration = std::make_shared<FixedConfigurationProvider<StackGenerationConfiguration>>(patterns);
    context->BankStackInjections = std::make_shared<FixedConfigurationProvider<BankStackInjectionsConfiguration>>(injections);
    context->BanksRefreshCount = brc;
    // The indexes below follow this order: 3, 4 and 5 are gems, hearts and stars, and 8 is tiles.
    // The additions have only those four, numbered 0 to 3.
    const TargetArray& c = document.Counters; // score, coins, wood, gems, hearts, stars, eggs, brown, tiles
    context->CollectGems = number(c[3]);
    context->CollectHeartGems = number(c[4]);
    context->CollectStarGems = number(c[5]);
    context->CollectSleepingTile = number(c[8]);
    context->GemsAddition = number(o.additions[0]);
    context->HeartGemsAddition = number(o.additions[1]);
    context->StarGemsAddition = number(o.additions[2]);
    context->SleepingTileAddition = number(o.additions[3]);

    auto field = std::make_shared<CurrentFieldModeState>();
    field->SetValue(std::make_shared<FieldModel>(document.Board));
    // One object goes both to the override state and to the setup, so the two work on the same
    // debug information.
    auto debugInfo = std::make_shared<NextHandDebugInfoState>();
    auto override = std::make_shared<OverrideNextHandState>(debugInfo);
    if (o.override && !o.override->empty()) {
        // A star at the end is a flag and not part of the name: "Name*" gives {"Name", true} and
        // "Name" gives {"Name", false}. back() needs the test for an empty text above.
        const bool all = o.override->back() == '*';
        override->SetValue({o.override->substr(0, o.override->size() - (all ? 1 : 0)), all});
    }
    InvisibleHandSetup setup = InvisibleHandSetup::Make(
        context, {field, std::make_shared<UseShuffleState>(), std::make_shared<LastHandState>(), debugInfo, override});

    std::shared_ptr<Engine::IRandomSource> source;
    // A script is parsed in full here, so a malformed line stops the run with status 2 before any
    // hand is made.
    if (o.draws) source = HandCli::ScriptedDraws::Parse(SolverDocument::ReadInputFile(*o.draws));
    else source = std::make_shared<Engine::MersenneRandomSource>(o.seed);
    // Wraps whichever source was chosen, so scripted and seeded draws are traced alike.
    if (o.trace) source = std::make_shared<HandCli::TracingSource>(source);
    // The generator isn't given the source as an argument; it is installed here, and `scope` must
    // live until the loop is done.
    Engine::ScopedRandomSource scope(source);

    for (int i = 0; i < o.count; ++i) {
        const Hand hand = setup.Generator->Execute();
        // Read after Execute, since the report belongs to the hand just made.
        const auto& report = setup.Generator->LastReport();
        std::printf("hand %d  brc %d  algorithm %s%s\n", i + 1, brc->Value(), report.Algorithm.c_str(),
                    report.MadeByRandom ? "  (made by random)" : "");
        std::vector<std::string> kinds;
        for (const std::string& k : setup.StacksType->Value()) kinds.push_back(k);
        // The hand and the kinds are matched by position, and a slot beyond the end of the kinds
        // prints "-" instead of reading past the vector.
        for (std::size_t s = 0; s < hand.size(); ++s)
            std::printf("  slot %d  %-6s  %s\n", hand[s].first, s < kinds.size() ? kinds[s].c_str() : "-",
                        Text(hand[s].second).c_str());
        // With --brc 5 --count 3 the hands are made at 5, 6 and 7. It comes after the printing, so
        // each heading shows the count its hand was made with.
        brc->SetValue(brc->Value() + 1); // as the hand refresh does after showing a hand
    }
    return 0;
}

} // namespace

// The specific types must be caught before std::exception, their base; in the other order each of
// them would end with status 2. Hands printed before a draw fails stay in the output, so status 3
// or 4 can follow a partial result.
int main(int argc, char** argv) {
    try {
        return Run(ParseArguments(argc, argv));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "hand_cli: %s\n%s", error.what(), Usage);
        return 2;
    } catch (const HandCli::DrawMismatch& error) {
        std::fprintf(stderr, "hand_cli: %s\n", error.what());
        return 3;
    } catch (const HandCli::DrawsExhausted& error) {
        std::fprintf(stderr, "hand_cli: %s\n", error.what());
        return 4;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hand_cli: %s\n", error.what());
        return 2;
    }
}
