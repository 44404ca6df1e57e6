#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// Where levels, chapter bundles and daily-challenge levels come from; chosen when the
// application is built (the resource "LevelsLoadingConfiguration") and bound for the
// whole run.
struct LevelsLoadingConfiguration final {
    // Use and rewrite the built-in levels and order; allow the debug level id.
    bool UseLocalLevelsOnly = false;
    // Chapter bundles are built in, never downloaded.
    bool UseLocalBundlesOnly = false;
    // Allow the debug daily-challenge level id.
    bool UseLocalDailyChallengeLevelsOnly = false;

    static constexpr std::string_view ResourceName = "LevelsLoadingConfiguration";
    static constexpr std::string_view FileName = "LevelsLoadingConfiguration.json";

    // Reads FileName from the resources folder. A missing, unreadable or malformed file
    // is logged as an error and gives the defaults above; a bad value is logged and
    // keeps its default.
    static LevelsLoadingConfiguration Load(const std::filesystem::path& resourcesFolder);
};

void to_json(nlohmann::ordered_json& json, const LevelsLoadingConfiguration& configuration);
// Keys match without regard to case; never throws.
void from_json(const nlohmann::ordered_json& json, LevelsLoadingConfiguration& configuration);

} // namespace Client::Runtime
