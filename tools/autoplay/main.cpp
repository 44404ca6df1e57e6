/*
 * Turns the command line into one Options value and then plays a single level in this process or,
 * with --shipped, runs one child copy of itself per level. For a single level, the document, hand
 * records, score table and pepper targets are read once, and each run gets them with its own seed.
 * A child is started with --json, and its printed report is parsed back into a table row, so the
 * JSON written by Run and the keys read by RunShipped must change together. Bad arguments and
 * unreadable input travel as exceptions up to main, which turns them into exit status 2.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Storage/DataFolders.h"
#include "tools/autoplay/lib/Autoplay.h"
#include "tools/autoplay/lib/ShippedLevels.h"

// autoplay [options] (--levels FILE --id ID | --journey N | --document FILE | --shipped): plays
// a level headless through the game-field scene and prints a report per run and per level;
// --shipped plays every shipped level, one process per level (docs/autoplay.md).
// Exit status: 0 done, 1 a shipped level won fewer runs than --min-wins, 2 bad arguments or input.
namespace {

using Json = nlohmann::ordered_json;
using namespace Client::Runtime;

// Goes to standard output for --help and to standard error after a UsageError.
constexpr const char* Usage =
    "usage: autoplay (--levels FILE --id ID | --journey N | --document FILE | --shipped)\n"
    "                [--player random|greedy] [--seed N] [--runs N] [--moves N] [--frames N]\n"
    "                [--check] [--check-frames] [--play-ons N] [--json] [--resources DIR] [--jobs N] [--min-wins N]\n"
    "                [--invisible-hand FILE] [--stack-generation FILE] [--injections FILE]\n";

// A type of its own lets main print the usage text for a bad argument but not for a bad file. It
// derives from std::exception, so its handler in main has to stand before the general one.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole argument as a number from 0 up to the largest int. The negative range stays free
// for the -1 defaults in Options that mean "not given".
int ToInt(std::string_view text, const char* what) {
    int value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" gives 12 with ptr before the
    // end and is refused. "-3" parses but falls to the range test, and a number too large for int
    // sets the error code.
    if (text.empty() || error != std::errc{} || ptr != text.data() + text.size() || value < 0)
        throw UsageError(std::string(what) + " must be a whole number not below 0, got '" + std::string(text) + "'");
    return value;
}

// An empty string means the option was not given. The same holds for -1 in the journey index,
// because 0 is an index the user may ask for.
struct Options {
    std::string levels, id, document, hands, patterns, injections, resources;
    int journey = -1;
    bool shipped = false;
    int jobs = 0;     // --shipped: levels played at once; 0 for one per core
    int minWins = -1; // --shipped: the wins each level needs; -1 for no check
    Autoplay::RunOptions run;
    int runs = 1;
    bool json = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves the loop's own i past it. For "--seed 7", i goes from
        // "--seed" to "7" here, and the loop's ++i then reaches the next option. The value is
        // taken as it stands, even when it begins with dashes.
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw UsageError(std::string(arg) + " needs a value");
            return argv[++i];
        };
        if (arg == "--levels") o.levels = value();
        else if (arg == "--id") o.id = value();
        else if (arg == "--document") o.document = value();
        else if (arg == "--journey") o.journey = ToInt(value(), "--journey");
        else if (arg == "--shipped") o.shipped = true;
        else if (arg == "--resources") o.resources = value();
        else if (arg == "--jobs") o.jobs = ToInt(value(), "--jobs");
        else if (arg == "--min-wins") o.minWins = ToInt(value(), "--min-wins");
        else if (arg == "--invisible-hand") o.hands = value();
        else if (arg == "--stack-generation") o.patterns = value();
        else if (arg == "--injections") o.injections = value();
        else if (arg == "--seed") o.run.Seed = static_cast<std::uint32_t>(ToInt(value(), "--seed"));
        else if (arg == "--runs") o.runs = ToInt(value(), "--runs");
        else if (arg == "--moves") o.run.MaxMoves = ToInt(value(), "--moves");
        else if (arg == "--frames") o.run.FrameBound = ToInt(value(), "--frames");
        else if (arg == "--check") o.run.CheckTurns = true;
        else if (arg == "--check-frames") o.run.CheckFrames = true;
        else if (arg == "--play-ons") o.run.PlayOns = ToInt(value(), "--play-ons");
        else if (arg == "--json") o.json = true;
        else if (arg == "--player") {
            const std::string_view p = value();
            if (p == "random") o.run.Player = Autoplay::PlayerKind::Random;
            else if (p == "greedy") o.run.Player = Autoplay::PlayerKind::Greedy;
            else throw UsageError("--player is random or greedy, got '" + std::string(p) + "'");
        } else if (arg == "--help" || arg == "-h") {
            // Help ends the process in the middle of parsing: a bad argument before it is still
            // reported, and what follows it is not looked at.
            std::printf("%s", Usage);
            std::exit(0);
        } else {
            throw UsageError("unknown argument '" + std::string(arg) + "'");
        }
    }
    // --levels and --id count as one source together, so giving both adds 1, not 2. "--id a" alone
    // also adds 1, which is why the test below compares the two strings as well: one empty and the
    // other not is refused.
    const int sources = (o.document.empty() ? 0 : 1) + (o.levels.empty() && o.id.empty() ? 0 : 1) +
                        (o.journey < 0 ? 0 : 1) + (o.shipped ? 1 : 0);
    if (sources != 1 || (o.levels.empty() != o.id.empty()))
        throw UsageError("give one of --document FILE, --levels FILE with --id ID, --journey N or --shipped");
    // ToInt lets 0 through, but a summary needs at least one run.
    if (o.runs < 1) throw UsageError("--runs must be at least 1");
    // Filled in here so that later code can use o.resources without a fallback of its own.
    // RunShipped also passes this resolved folder on to its children.
    if (o.resources.empty()) o.resources = Engine::DataFolders::DefaultResources().string();
    return o;
}

// The document of the level: a solver document as it stands, or a level record (of a file
// that holds levels, or of the journey order) with the built-in settings the game plays it
// with, read by the solver's own reader.
SolverDocument::Document ReadLevel(const Options& o) {
    // A journey index needs no file argument: the level is looked up under the resources folder.
    // This path and the --levels path both end in ShippedDocument, and only --document is read
    // directly.
    if (o.journey >= 0) return Autoplay::ShippedDocument(Autoplay::JourneyLevel(o.resources, o.journey), o.resources);
    const std::string path = o.document.empty() ? o.levels : o.document;
    const auto parsed = Engine::TryParseJson(SolverDocument::ReadInputFile(path));
    // The parser hands back its failure as text instead of throwing, so the path is added here to
    // tell the user which file is meant.
    if (!parsed.Value) throw Engine::FormatError("'" + path + "' is not JSON: " + parsed.Error);
    if (!o.document.empty()) return SolverDocument::Read(*parsed.Value);
    return Autoplay::ShippedDocument(Autoplay::FindLevel(*parsed.Value, o.id, path), o.resources);
}

// The scores of the score-table locks: the document's "ScoreTable", or the built-in table for
// a level record.
std::shared_ptr<const CellUnlockScoreTableConfiguration> ReadScoreTable(const Options& o) {
    // An empty document name means the level came from a level record, which has no score table of
    // its own.
    if (o.document.empty()) return std::make_shared<const CellUnlockScoreTableConfiguration>(Autoplay::ShippedScoreTable(o.resources));
    const auto parsed = Engine::TryParseJson(SolverDocument::ReadInputFile(o.document));
    // Null is a normal result here and is put into the run options as it is. Text that is not JSON
    // doesn't reach this point in practice, because Run calls ReadLevel first and that throws.
    if (!parsed.Value || !parsed.Value->is_object() || !parsed.Value->contains("ScoreTable")) return nullptr;
    // The value is wrapped again under its own key, so that the configuration type's JSON
    // conversion gets an object with just that one field, whatever else the document holds.
    return std::make_shared<const CellUnlockScoreTableConfiguration>(
        Json{{"ScoreTable", (*parsed.Value)["ScoreTable"]}}.get<CellUnlockScoreTableConfiguration>());
}

// Where pepper-bomb rockets fly: the document's "PepperTargets", or the built-in targets of
// the resources (the scene's own built-in targets for a document without them).
std::shared_ptr<const GameplayMechanicsConfiguration> ReadPepperTargets(const Options& o) {
    if (o.document.empty()) return std::make_shared<const GameplayMechanicsConfiguration>(Autoplay::ShippedPepperTargets(o.resources));
    const auto parsed = Engine::TryParseJson(SolverDocument::ReadInputFile(o.document));
    // As with the score table, a document without the key gives null, and the run then goes by the
    // scene's targets.
    if (!parsed.Value || !parsed.Value->is_object() || !parsed.Value->contains("PepperTargets")) return nullptr;
    return std::make_shared<const GameplayMechanicsConfiguration>(
        Json{{"PepperTargets", (*parsed.Value)["PepperTargets"]}}.get<GameplayMechanicsConfiguration>());
}

// Makes one shell word of any text, since the child commands go through popen and thus a shell.
// Inside single quotes only the quote itself is special: it closes the word, adds an escaped quote
// and opens again, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted.append(c == '\'' ? std::string("'\\''") : std::string(1, c));
    return quoted.append("'");
}

// Filled by one worker and read after all workers have joined. A non-empty error marks the row as
// failed, and only then may result be left null.
struct ShippedRow {
    Autoplay::ShippedLevel level;
    Json result; // the level's --json output; null when the run failed
    std::string error;
    double seconds = 0.0;
};

// One process per level (the engine's clock, dispatcher and random source are process-wide),
// `jobs` at a time; a table in the shipped order.
int RunShipped(const Options& o) {
    const std::vector<Autoplay::ShippedLevel> levels = Autoplay::ShippedLevels(o.resources);
    // The link names the running binary itself, so the children are the same program whatever the
    // working directory or the search path is.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Options shared by all children are put together once, before the threads start, and the
    // workers only read them. File names are quoted; the numbers need no quoting.
    std::string common = " --resources " + Quoted(o.resources);
    common.append(o.run.Player == Autoplay::PlayerKind::Random ? " --player random" : " --player greedy")
        .append(" --seed ").append(std::to_string(o.run.Seed))
        .append(" --runs ").append(std::to_string(o.runs))
        .append(" --moves ").append(std::to_string(o.run.MaxMoves))
        .append(" --frames ").append(std::to_string(o.run.FrameBound))
        .append(" --json");
    if (o.run.CheckTurns) common.append(" --check");
    if (o.run.CheckFrames) common.append(" --check-frames");
    if (!o.hands.empty()) common.append(" --invisible-hand ").append(Quoted(o.hands));
    if (!o.patterns.empty()) common.append(" --stack-generation ").append(Quoted(o.patterns));
    if (!o.injections.empty()) common.append(" --injections ").append(Quoted(o.injections));

    // Sized in full before any thread starts. The vector doesn't grow afterwards, so each worker
    // can hold a reference to its row without a lock.
    std::vector<ShippedRow> rows(levels.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment hands each index to exactly one worker, and a free worker takes the
        // next level at once. Levels may finish in any order, yet the rows keep the shipped order
        // because i picks the row.
        for (std::size_t i = next++; i < levels.size(); i = next++) {
            ShippedRow& row = rows[i];
            row.level = levels[i];
            std::string command = Quoted(self);
            // A level outside the journey order has a negative index and is named by its file and
            // id instead.
            if (row.level.JourneyIndex >= 0) command.append(" --journey ").append(std::to_string(row.level.JourneyIndex));
            else command.append(" --levels ").append(Quoted(row.level.File.string())).append(" --id ").append(Quoted(row.level.Id));
            // The process id separates two autoplay runs at the same time, and the row index
            // separates the children of this one.
            const std::filesystem::path errors =
                std::filesystem::temp_directory_path() / ("autoplay-" + std::to_string(getpid()) + "-" + std::to_string(i) + ".log");
            // popen returns only standard output, which must stay pure JSON, so standard error
            // goes to a file of its own.
            command.append(common).append(" 2>").append(Quoted(errors.string()));
            const auto started = std::chrono::steady_clock::now();
            std::string output;
            if (FILE* pipe = popen(command.c_str(), "r")) {
                char buffer[4096];
                // Reads to the end of the output before pclose, so a child with a long report
                // doesn't stay blocked on a full pipe.
                for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
                // pclose gives the child's wait status, which is non-zero for a failing exit
                // status and for death by a signal alike.
                const bool failed = pclose(pipe) != 0;
                // A shipped level that makes the game log an error is as much a fault as a failed run.
                std::ifstream log(errors);
                row.error.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
                if (failed && row.error.empty()) row.error = "the run failed";
            } else {
                row.error = "the run could not be started";
            }
            // The overload with an error code doesn't throw when the file can't be removed. An
            // exception that left a thread's function would end the whole process.
            std::error_code ignored;
            std::filesystem::remove(errors, ignored);
            row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Continues with i = next++ in the loop head, so a failed level doesn't stop the
            // worker.
            if (!row.error.empty()) continue;
            // A zero exit status is not enough: the output must also parse and hold a summary, or
            // the table below would have nothing to print.
            const auto parsed = Engine::TryParseJson(output);
            if (parsed.Value && parsed.Value->is_object() && parsed.Value->contains("summary")) row.result = *parsed.Value;
            else row.error = "no report: " + output;
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, and the lower bound of 1 then
    // still gives one worker.
    const int jobs = o.jobs > 0 ? o.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    // No more threads than levels: 3 levels with 8 jobs start 3 threads.
    for (int j = 0; j < std::min<int>(jobs, static_cast<int>(levels.size())); ++j) workers.emplace_back(work);
    // The rows may be read only after this join.
    for (auto& worker : workers) worker.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    int failing = 0;
    std::printf("| level | journey index | wins | win share | median moves | time (s) | solver (s) |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const ShippedRow& row : rows) {
        const std::string index = row.level.JourneyIndex >= 0 ? std::to_string(row.level.JourneyIndex) : "daily";
        if (!row.error.empty()) {
            // A failed run counts here even when no --min-wins was given, so the exit status is 1
            // in that case too.
            ++failing;
            std::printf("| %s | %s | failed | | | %.1f | |\n  %s\n", row.level.Id.c_str(), index.c_str(), row.seconds,
                        row.error.substr(0, 600).c_str());
            continue;
        }
        int wins = 0;
        double solver = 0.0;
        for (const Json& run : row.result["runs"]) {
            wins += run.value("outcome", "") == "win" ? 1 : 0;
            solver += run.value("solver_seconds", 0.0);
        }
        // With the default of -1 any number of wins is enough. With --min-wins 2, a level with 1
        // win in 5 runs prints "1/5 (short)" and adds one to failing.
        const bool enough = o.minWins < 0 || wins >= o.minWins;
        failing += enough ? 0 : 1;
        std::printf("| %s | %s | %d/%d%s | %.2f | %.1f | %.1f | %.1f |\n", row.level.Id.c_str(), index.c_str(), wins,
                    o.runs, enough ? "" : " (short)", row.result["summary"]["win_share"].get<double>(),
                    row.result["summary"]["median_moves"].get<double>(), row.seconds, solver);
    }
    std::printf("%zu levels, %d jobs, wall time %.1f s", levels.size(), jobs, wall);
    if (o.minWins >= 0) std::printf(", %d short of %d wins in %d runs", failing, o.minWins, o.runs);
    std::printf("\n");
    return failing == 0 ? 0 : 1;
}

// Plays the chosen level o.runs times in this process, one run after another, and prints the
// reports only when all of them are done.
int Run(const Options& o) {
    if (o.shipped) return RunShipped(o);
    const SolverDocument::Document document = ReadLevel(o);
    const Autoplay::HandRecords records = Autoplay::HandRecords::Load(o.hands, o.patterns, o.injections);
    const auto scoreTable = ReadScoreTable(o);
    const auto pepperTargets = ReadPepperTargets(o);
    std::vector<Autoplay::RunReport> reports;
    for (int r = 0; r < o.runs; ++r) {
        // Each run starts from a fresh copy of the options, so the seed is counted from the given
        // one: --seed 5 --runs 3 plays seeds 5, 6 and 7. The two shared pointers let the runs use
        // the same tables.
        Autoplay::RunOptions run = o.run;
        run.ScoreTable = scoreTable;
        run.PepperTargets = pepperTargets;
        run.Seed = o.run.Seed + static_cast<std::uint32_t>(r);
        reports.push_back(Autoplay::PlayOnce(document, records, run));
    }
    const Json summary = Autoplay::Summary(reports);
    // This branch prints nothing but the one JSON object, since RunShipped parses the whole output
    // of a child.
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
        // The check counts appear only when something was checked, so a plain run keeps a short
        // line.
        if (report.CheckedTurns > 0) std::printf("  checked %d, mismatches %zu", report.CheckedTurns, report.Mismatches.size());
        if (report.CheckedFrames > 0)
            std::printf("  frames checked %d, mismatches %zu", report.CheckedFrames, report.FrameMismatches.size());
        std::printf("\n");
        for (const auto& m : report.Mismatches) std::printf("  %s\n", m.c_str());
        for (const auto& m : report.FrameMismatches) std::printf("  %s\n", m.c_str());
    }
    std::printf("win share %.3f  median moves %.1f\n", summary["win_share"].get<double>(), summary["median_moves"].get<double>());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Set before anything else runs. RunShipped treats any text on a child's standard error as
        // a failure, so lesser messages must not be logged.
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        return Run(Parse(argc, argv));
    } catch (const UsageError& error) {
        // Both handlers return 2, which keeps status 1 for shipped levels that failed or fell
        // short.
        std::fprintf(stderr, "autoplay: %s\n%s", error.what(), Usage);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "autoplay: %s\n", error.what());
        return 2;
    }
}
