#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "tools/autoplay/lib/Autoplay.h"

// autoplay [options] (--levels FILE --id ID | --document FILE): plays a level headless through
// the real board scene and prints a report per run and per level (docs/autoplay.md).
// Exit status: 0 done, 2 bad arguments or input.
namespace {

using Json = nlohmann::ordered_json;
using namespace Client::Runtime;

constexpr const char* Usage =
    "usage: autoplay (--levels FILE --id ID | --document FILE) [--player random|greedy] [--seed N]\n"
    "                [--runs N] [--moves N] [--frames N] [--check] [--json]\n"
    "                [--invisible-hand FILE] [--stack-generation FILE] [--injections FILE]\n";

class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int ToInt(std::string_view text, const char* what) {
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || ptr != text.data() + text.size() || value < 0)
        throw UsageError(std::string(what) + " must be a whole number not below 0, got '" + std::string(text) + "'");
    return value;
}

struct Options {
    std::string levels, id, document, hands, patterns, injections;
    Autoplay::RunOptions run;
    int runs = 1;
    bool json = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--levels") o.levels = value();
        else if (arg == "--id") o.id = value();
        else if (arg == "--document") o.document = value();
        else if (arg == "--invisible-hand") o.hands = value();
        else if (arg == "--stack-generation") o.patterns = value();
        else if (arg == "--injections") o.injections = value();
        else if (arg == "--seed") o.run.Seed = static_cast<std::uint32_t>(ToInt(value(), "--seed"));
        else if (arg == "--runs") o.runs = ToInt(value(), "--runs");
        else if (arg == "--moves") o.run.MaxMoves = ToInt(value(), "--moves");
        else if (arg == "--frames") o.run.FrameBound = ToInt(value(), "--frames");
        else if (arg == "--check") o.run.CheckTurns = true;
        else if (arg == "--json") o.json = true;
        else if (arg == "--player") {
            const std::string_view p = value();
            if (p == "random") o.run.Player = Autoplay::PlayerKind::Random;
            else if (p == "greedy") o.run.Player = Autoplay::PlayerKind::Greedy;
            else throw UsageError("--player is random or greedy, got '" + std::string(p) + "'");
        } else if (arg == "--help" || arg == "-h") {
            std::printf("%s", Usage);
            std::exit(0);
        } else {
            throw UsageError("unknown argument '" + std::string(arg) + "'");
        }
    }
    if (o.document.empty() == (o.levels.empty() || o.id.empty()))
        throw UsageError("give either --document FILE or --levels FILE with --id ID");
    if (o.runs < 1) throw UsageError("--runs must be at least 1");
    return o;
}

// The document of the level: a solver document as it stands, or {"Level": record} for a
// level of a levels file ({"Levels": [...]}), read by the solver's own reader.
SolverDocument::Document ReadLevel(const Options& o) {
    const std::string path = o.document.empty() ? o.levels : o.document;
    const auto parsed = Engine::TryParseJson(SolverDocument::ReadInputFile(path));
    if (!parsed.Value) throw Engine::FormatError("'" + path + "' is not JSON: " + parsed.Error);
    if (!o.document.empty()) return SolverDocument::Read(*parsed.Value);
    const Json& file = *parsed.Value;
    if (file.is_object() && file.contains("Levels") && file["Levels"].is_array())
        for (const Json& level : file["Levels"])
            if (level.is_object() && level.contains("Id") && level["Id"].is_string() && level["Id"].get<std::string>() == o.id)
                return SolverDocument::Read(Json{{"Level", level}});
    throw Engine::FormatError("the levels file '" + path + "' has no level '" + o.id + "'");
}

int Run(const Options& o) {
    const SolverDocument::Document document = ReadLevel(o);
    const Autoplay::HandRecords records = Autoplay::HandRecords::Load(o.hands, o.patterns, o.injections);
    std::vector<Autoplay::RunReport> reports;
    for (int r = 0; r < o.runs; ++r) {
        Autoplay::RunOptions run = o.run;
        run.Seed = o.run.Seed + static_cast<std::uint32_t>(r);
        reports.push_back(Autoplay::PlayOnce(document, records, run));
    }
    const Json summary = Autoplay::Summary(reports);
    if (o.json) {
        Json out;
        out["level"] = document.Level.Id();
        out["player"] = o.run.Player == Autoplay::PlayerKind::Random ? "random" : "greedy";
        out["runs"] = Json::array();
        for (const auto& report : reports) out["runs"].push_back(report.ToJson());
        out["summary"] = summary;
        std::printf("%s\n", out.dump(2).c_str());
        return 0;
    }
    for (const auto& report : reports) {
        std::printf("seed %u  %-5s  moves %d  hands %d  solver %.3f s", report.Seed, report.Outcome.c_str(), report.Moves,
                    report.HandsGenerated, report.SolverSeconds);
        for (const auto& [name, count] : report.HandAlgorithms) std::printf("  %s %d", name.c_str(), count);
        if (report.CheckedTurns > 0) std::printf("  checked %d, mismatches %zu", report.CheckedTurns, report.Mismatches.size());
        std::printf("\n");
        for (const auto& m : report.Mismatches) std::printf("  %s\n", m.c_str());
    }
    std::printf("win share %.3f  median moves %.1f\n", summary["win_share"].get<double>(), summary["median_moves"].get<double>());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        return Run(Parse(argc, argv));
    } catch (const UsageError& error) {
        std::fprintf(stderr, "autoplay: %s\n%s", error.what(), Usage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "autoplay: %s\n", error.what());
        return 2;
    }
}
