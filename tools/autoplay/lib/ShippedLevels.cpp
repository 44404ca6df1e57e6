/*
 * Reads level records and settings from the JSON files of a resources folder and turns them into
 * solver documents, typed tables and a list of levels. File reads go through ReadJson, and
 * LevelsOf finds the level array whatever the file's layout. A journey index first becomes an id
 * through JourneyOrder, then a record through FindLevel. Nothing is cached, so each call reads its
 * files again.
 */
#include "tools/autoplay/lib/ShippedLevels.h"

#include <set>

#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"

namespace Autoplay {
namespace {

using Json = nlohmann::ordered_json;
using namespace Client::Runtime;

Json ReadJson(const std::filesystem::path& path) {
    const auto parsed = Engine::TryParseJson(SolverDocument::ReadInputFile(path.string()));
    if (!parsed.Value) throw Engine::FormatError("'" + path.string() + "' is not JSON: " + parsed.Error);
    return *parsed.Value;
}

// The "Levels" array of a levels file, a daily-challenge month or the daily-challenge settings.
const Json* LevelsOf(const Json& file) {
    // The result points into `file`, so the caller must keep that value alive while using it.
    if (!file.is_object()) return nullptr;
    // A wrapper key is followed before a direct "Levels" is tried: {"LevelsConfiguration":
    // {"Levels": [...]}} recurses once and returns the inner array.
    for (const char* key : {"LevelsConfiguration", "TutorialLevelsConfiguration"})
        if (const auto it = file.find(key); it != file.end()) return LevelsOf(*it);
    const auto it = file.find("Levels");
    return it != file.end() && it->is_array() ? &*it : nullptr;
}

std::string IdOf(const Json& level) {
    if (!level.is_object()) return {};
    const auto it = level.find("Id");
    return it != level.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> JourneyOrder(const std::filesystem::path& resources) {
    const std::filesystem::path path = resources / "LevelsOrderConfiguration.json";
    const Json order = ReadJson(path);
    std::vector<std::string> ids;
    // Entries without a string "Item1" are skipped and take no index: A, a malformed entry, B
    // gives A index 0 and B index 1.
    if (const Json* levels = LevelsOf(order))
        for (const Json& entry : *levels)
            if (entry.is_object() && entry.contains("Item1") && entry["Item1"].is_string())
                ids.push_back(entry["Item1"].get<std::string>());
    // Throwing here means callers get at least one id, so JourneyLevel can subtract one from the
    // size for its message.
    if (ids.empty()) throw Engine::FormatError("'" + path.string() + "' holds no journey order");
    return ids;
}

} // namespace

SolverDocument::Document ShippedDocument(const Json& level, const std::filesystem::path& resources) {
    Json document = {{"Level", level},
                     {"Generic", ReadJson(resources / "GenericLevelConfiguration.json")},
                     {"GameConfiguration", ReadJson(resources / "GameConfiguration.json")}};
    const Json table = ReadJson(resources / "CellUnlockScoreTableConfiguration.json");
    if (table.is_object() && table.contains("ScoreTable")) document["ScoreTable"] = table["ScoreTable"];
    return SolverDocument::Read(document);
}

CellUnlockScoreTableConfiguration ShippedScoreTable(const std::filesystem::path& resources) {
    return ReadJson(resources / "CellUnlockScoreTableConfiguration.json").get<CellUnlockScoreTableConfiguration>();
}

GameplayMechanicsConfiguration ShippedPepperTargets(const std::filesystem::path& resources) {
    return ReadJson(resources / "GameplayMechanicsConfiguration.json").get<GameplayMechanicsConfiguration>();
}

Json FindLevel(const Json& file, std::string_view id, const std::string& path) {
    // The first record with the id wins and is returned as a copy; `path` serves only the error
    // text.
    if (const Json* levels = LevelsOf(file))
        for (const Json& level : *levels)
            if (IdOf(level) == id) return level;
    throw Engine::FormatError("'" + path + "' holds no level '" + std::string(id) + "'");
}

Json JourneyLevel(const std::filesystem::path& resources, int index) {
    const std::vector<std::string> order = JourneyOrder(resources);
    // The negative check must come before the cast to size_t below. With three levels, 0 to 2 pass
    // and 3 throws.
    if (index < 0 || index >= static_cast<int>(order.size()))
        throw Engine::FormatError("the journey has levels 0 to " + std::to_string(order.size() - 1) + ", not " +
                                  std::to_string(index));
    const std::filesystem::path path = resources / "LevelsConfiguration.json";
    return FindLevel(ReadJson(path), order[static_cast<std::size_t>(index)], path.string());
}

std::vector<ShippedLevel> ShippedLevels(const std::filesystem::path& resources) {
    std::vector<ShippedLevel> shipped;
    const std::vector<std::string> order = JourneyOrder(resources);
    // The levels file is not opened here, so an id it lacks comes to light only when JourneyLevel
    // looks it up.
    for (std::size_t i = 0; i < order.size(); ++i)
        shipped.push_back({order[i], static_cast<int>(i), resources / "LevelsConfiguration.json"});
    std::vector<std::filesystem::path> daily = {resources / "DailyChallengeMonthDefaultConfiguration.json"};
    for (int month = 1; month <= 12; ++month)
        daily.push_back(resources / ("DailyChallengeMonth" + std::to_string(month) + "Configuration.json"));
    daily.push_back(resources / "DailyChallengeGeneralConfiguration.json");
    // Holds daily ids only, so an id also in the journey is listed again. The first file in
    // `daily` to hold an id supplies its path, the default month before months 1 to 12.
    std::set<std::string> seen;
    for (const auto& path : daily)
        if (const Json file = ReadJson(path); const Json* levels = LevelsOf(file))
            for (const Json& level : *levels)
                if (const std::string id = IdOf(level); !id.empty() && seen.insert(id).second)
                    shipped.push_back({id, -1, path});
    return shipped;
}

} // namespace Autoplay
