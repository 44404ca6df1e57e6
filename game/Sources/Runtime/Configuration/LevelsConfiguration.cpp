/*
 * Converts between the text of a levels file and a list of shared level objects. Create parses the
 * text and lets from_json build the list; an exception thrown on the way becomes a logged error
 * and an empty result. to_json goes the other way and writes null for an absent list, so that it
 * doesn't come back as an empty one.
 */
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

std::optional<LevelsConfiguration> LevelsConfiguration::Create(std::string_view json) {
    const std::optional<Json> parsed = Engine::ParseJson(json, "LevelsConfiguration");
    if (!parsed) return std::nullopt;
    try {
        return parsed->get<LevelsConfiguration>();
    } catch (const std::exception& error) {
        Engine::Log::Error("The levels configuration can't be read: {}", error.what());
        return std::nullopt;
    }
}

void to_json(Json& json, const LevelsConfiguration& levels) {
    json = Json::object();
    if (!levels.Levels) {
        json["Levels"] = nullptr;
        return;
    }
    Json list = Json::array();
    for (const auto& level : *levels.Levels) {
        // from_json skips null elements, so three entries with one null pointer come back as two.
        if (level) list.push_back(*level);
        else list.push_back(nullptr);
    }
    json["Levels"] = std::move(list);
}

void from_json(const Json& json, LevelsConfiguration& levels) {
    using namespace ConfigurationJson;
    if (!json.is_object())
        throw Engine::FormatError("A levels configuration must be a JSON object, got " + Engine::JsonExcerpt(json));
    // Filled apart from the target, so levels keeps its old content if an element throws halfway.
    LevelsConfiguration read;
    if (const Json* list = Find(json, "Levels"); list && !list->is_null()) {
        if (!list->is_array()) {
            WarnType("LevelsConfiguration", "Levels", *list, "an array of levels");
        } else {
            // Created before the loop, so an empty array gives an empty list, not an absent one.
            read.Levels.emplace();
            read.Levels->reserve(list->size());
            for (const auto& item : *list) {
                if (item.is_null()) {
                    Engine::Log::Warning("LevelsConfiguration: a null level is skipped");
                    continue;
                }
                read.Levels->push_back(std::make_shared<LevelConfiguration>(item.get<LevelConfiguration>()));
            }
        }
    }
    levels = std::move(read);
}

} // namespace Client::Runtime
