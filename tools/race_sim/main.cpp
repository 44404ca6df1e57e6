#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "tools/race_sim/lib/RaceSim.h"

// race_sim --config FILE [--seed N] [--hours N] [--win-every DURATION]: runs one race event of
// the race configuration in FILE (the "RaceConfiguration" record) against the built-in bots
// on a virtual clock and prints one JSON line per change. DURATION is a whole number with
// "s", "m" or "h" (0: the player never wins). Exit status: 0 done, 2 bad arguments or input.
namespace {

constexpr const char* Usage = "usage: race_sim --config FILE [--seed N] [--hours N] [--win-every DURATION (45m, 90s, 2h, 0)]\n";

int ToInt(std::string_view text, const char* what) {
    long long value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || ptr != text.data() + text.size() || value < 0 || value > 1'000'000)
        throw std::invalid_argument(std::string(what) + " must be a whole number from 0 to 1000000, got '" + std::string(text) + "'");
    return static_cast<int>(value);
}

int ToSeconds(std::string_view text) {
    if (text == "0") return 0;
    if (text.empty()) throw std::invalid_argument("--win-every needs a duration");
    const char unit = text.back();
    const int scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : 0;
    if (!scale) throw std::invalid_argument("--win-every ends with s, m or h, got '" + std::string(text) + "'");
    return ToInt(text.substr(0, text.size() - 1), "--win-every") * scale;
}

} // namespace

int main(int argc, char** argv) {
    Engine::Log::SetLevel(Engine::LogLevel::Error);
    try {
        RaceSim::Options options;
        std::string config;
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
            const std::string_view value = argv[++i];
            if (arg == "--config") config = value;
            else if (arg == "--seed") options.seed = static_cast<std::uint32_t>(ToInt(value, "--seed"));
            else if (arg == "--hours") options.hours = ToInt(value, "--hours");
            else if (arg == "--win-every") options.winEverySeconds = ToSeconds(value);
            else throw std::invalid_argument("unknown option " + std::string(arg));
        }
        if (config.empty()) throw std::invalid_argument("--config is required");
        std::ifstream in(config);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto race = in ? Client::Runtime::FeatureRecord::Parse<Client::Runtime::RaceConfiguration>(text) : std::nullopt;
        if (!race) throw std::invalid_argument("cannot read the race configuration " + config);
        options.race = std::move(*race);
        std::string error;
        if (!RaceSim::LoadBuiltInBots(options, error)) throw std::invalid_argument(error);
        RaceSim::Run(options, std::cout);
        return 0;
    } catch (const std::invalid_argument& error) {
        std::cerr << "race_sim: " << error.what() << '\n' << Usage;
        return 2;
    }
}
