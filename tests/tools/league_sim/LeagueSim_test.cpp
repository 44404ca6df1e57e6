/*
 * Runs the league simulation with short fixed options, in league and in global mode, and compares
 * the printed text with golden files. Running each mode twice shows whether a run depends on
 * anything but its options.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tools/league_sim/lib/LeagueSim.h"

namespace {

std::string Read(const std::filesystem::path& path) {
    // A missing golden file reads as an empty string, so the comparison with the printed text
    // fails.
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The golden files lie next to this source.
const std::filesystem::path Here = std::filesystem::path(__FILE__).parent_path();

LeagueSim::Options ShortRun(bool global) {
    LeagueSim::Options options;
    options.seed = 3;
    options.days = 2;
    options.trophiesPerDay = 12;
    options.global = global;
    options.fromLevel = 9;
    options.toLevel = 12;
    std::string error;
    EXPECT_TRUE(LeagueSim::LoadBuiltIn(options, error)) << error;
    return options;
}

std::string Print(const LeagueSim::Options& options) {
    std::ostringstream out;
    LeagueSim::Run(options, out);
    return out.str();
}

// One seed prints the same bytes; HEX_UPDATE_GOLDEN=1 rewrites the golden files from the runs.
TEST(LeagueSim, ShortRunsPrintTheSameBytesAndMatchTheirGoldenFiles) {
    for (const bool global : {false, true}) {
        SCOPED_TRACE(global ? "global" : "league");
        const LeagueSim::Options options = ShortRun(global);
        const std::string printed = Print(options);
        EXPECT_FALSE(printed.empty());
        EXPECT_EQ(Print(options), printed);
        const auto golden = Here / (global ? "short_global.golden.jsonl" : "short_league.golden.jsonl");
        // The temporary stream closes with the statement, so the read below sees the rewritten
        // file and an updating run passes.
        if (std::getenv("HEX_UPDATE_GOLDEN")) std::ofstream(golden) << printed;
        EXPECT_EQ(printed, Read(golden));
    }
}

} // namespace
