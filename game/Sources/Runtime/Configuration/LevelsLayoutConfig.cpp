/*
 * Reads and writes the levels file as plain layout records held by value. Unlike
 * LevelsConfiguration, it has no state for an absent list: a missing, null or empty "Levels" gives
 * the same empty vector, which is written back as an empty array.
 */
#include "game/Sources/Runtime/Configuration/LevelsLayoutConfig.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

void to_json(Json& json, const LevelsLayoutConfig& levels) {
    Json list = Json::array();
    for (const auto& level : levels.Levels) list.push_back(level);
    // nlohmann takes a braced list of pairs that start with a string as an object, so this is an
    // object with one key, not a nested array.
    json = Json{{"Levels", std::move(list)}};
}

void from_json(const Json& json, LevelsLayoutConfig& levels) {
    using namespace ConfigurationJson;
    if (!json.is_object())
        throw Engine::FormatError("A levels layout must be a JSON object, got " + Engine::JsonExcerpt(json));
    LevelsLayoutConfig read;
    if (const Json* list = Find(json, "Levels"); list && !list->is_null()) {
        if (!list->is_array()) {
            WarnType("LevelsLayoutConfig", "Levels", *list, "an array of levels");
        } else {
            for (const auto& item : *list) {
                if (item.is_null()) {
                    Engine::Log::Warning("LevelsLayoutConfig: a null level is skipped");
                    continue;
                }
                read.Levels.push_back(item.get<LevelLayoutConfig>());
            }
        }
    }
    levels = std::move(read);
}

} // namespace Client::Runtime
