/*
 * Turns the command line into Options, loads the built-in data and runs the simulation onto
 * standard output. Bad arguments and missing data are both thrown as std::invalid_argument, so a
 * single handler prints the reason with the usage to standard error and returns 2.
 */
#include <charconv>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "tools/league_sim/lib/LeagueSim.h"

// league_sim [--seed N] [--days N] [--trophies-per-day N] [--global] [--levels FROM:TO]: a
// league (or with --global the global table) on a virtual clock, one JSON line per table.
// Exit status: 0 done, 2 bad arguments or built-in data.
namespace {

constexpr const char* Usage = "usage: league_sim [--seed N] [--days N] [--trophies-per-day N] [--global] [--levels FROM:TO]\n";

// Takes the text only when it is a number from end to end: "12a" stops at the "a", an empty text
// is refused, "-1" falls to the range check, and a value too big for long long sets the error
// code. The upper limit makes the cast to int lossless.
int ToInt(std::string_view text, const char* what) {
    long long value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || ptr != text.data() + text.size() || value < 0 || value > 100000)
        throw std::invalid_argument(std::string(what) + " must be a whole number from 0 to 100000, got '" + std::string(text) + "'");
    return static_cast<int>(value);
}

} // namespace

int main(int argc, char** argv) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    try {
        LeagueSim::Options options;
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // The one option without a value, so it is handled before the check that another
            // argument follows.
            if (arg == "--global") {
                options.global = true;
                continue;
            }
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
            // The next argument is taken whatever it looks like: "--seed --global" reads
            // "--global" as the seed and fails in ToInt. A repeated option overwrites the earlier
            // value.
            const std::string_view value = argv[++i];
            if (arg == "--seed") options.seed = static_cast<std::uint32_t>(ToInt(value, "--seed"));
            else if (arg == "--days") options.days = ToInt(value, "--days");
            else if (arg == "--trophies-per-day") options.trophiesPerDay = ToInt(value, "--trophies-per-day");
            else if (arg == "--levels") {
                // "9:14" gives levels 9 and 14. "9:" fails on the empty second part, and "1:2:3"
                // fails because "2:3" is no number.
                const std::size_t colon = value.find(':');
                if (colon == std::string_view::npos) throw std::invalid_argument("--levels is FROM:TO");
                options.fromLevel = ToInt(value.substr(0, colon), "--levels");
                options.toLevel = ToInt(value.substr(colon + 1), "--levels");
            } else throw std::invalid_argument("unknown option " + std::string(arg));
        }
        std::string error;
        if (!LeagueSim::LoadBuiltIn(options, error)) throw std::invalid_argument(error);
        LeagueSim::Run(options, std::cout);
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "league_sim: " << error.what() << '\n' << Usage;
        return 2;
    }
}
