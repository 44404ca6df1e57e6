/*
 * Runs the race simulator on a fixed seed and a short configuration, and checks that its output is
 * repeatable and equal to a stored golden text. Both tests get their options from ShortRun and
 * capture the output through Print. The input and golden files are looked up beside this source
 * file.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"
#include "tools/race_sim/lib/RaceSim.h"

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path Here = std::filesystem::path(__FILE__).parent_path();

RaceSim::Options ShortRun() {
    RaceSim::Options options;
    options.seed = 7;
    options.hours = 8;
    options.winEverySeconds = 45 * 60;
    auto race = Client::Runtime::FeatureRecord::Parse<Client::Runtime::RaceConfiguration>(Read(Here / "short_race.json"));
    EXPECT_TRUE(race);
    // EXPECT_TRUE records a failure without leaving the function, so this guard keeps an empty
    // parse result from being dereferenced.
    if (race) options.race = *race;
    std::string error;
    EXPECT_TRUE(RaceSim::LoadBuiltInBots(options, error)) << error;
    return options;
}

std::string Print(const RaceSim::Options& options) {
    std::ostringstream out;
    RaceSim::Run(options, out);
    return out.str();
}

TEST(RaceSim, OneSeedPrintsTheSameBytesEveryTime) {
    const RaceSim::Options options = ShortRun();
    const std::string first = Print(options);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Print(options), first);
}

// HEX_UPDATE_GOLDEN=1 rewrites the golden file from the run.
TEST(RaceSim, AShortRunMatchesItsGoldenFile) {
    const std::string printed = Print(ShortRun());
    const auto golden = Here / "short_race.golden.jsonl";
    // The temporary stream closes at the end of this statement, so the read below already sees the
    // rewritten file.
    if (std::getenv("HEX_UPDATE_GOLDEN")) std::ofstream(golden) << printed;
    EXPECT_EQ(printed, Read(golden));
}

} // namespace
