/*
 * Reads the chapter map from JSON, writes it back and picks chapters by position. Parse accepts
 * only a JSON object and hands it to from_json, which drops unusable chapters one by one instead
 * of refusing the whole map. Both directions go through the keys in order, because that order
 * decides the chapter index.
 */
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

std::shared_ptr<ChapterConfiguration> ChaptersConfiguration::GetChapterByIndex(int index) const {
    if (!ChaptersOrder || ChaptersOrder->empty()) return nullptr;
    const int last = static_cast<int>(ChaptersOrder->size()) - 1;
    // With 3 chapters, index 7 gives the last one (2) and index -4 the first (0).
    const int at = index < 0 ? 0 : (index > last ? last : index);
    return (*ChaptersOrder)[static_cast<std::size_t>(at)].second;
}

std::optional<ChaptersConfiguration> ChaptersConfiguration::Parse(std::string_view text) {
    const std::optional<Json> parsed = Engine::ParseJson(text, FileName);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        Engine::Log::Error("{} is not a JSON object: {}", FileName, Engine::JsonExcerpt(*parsed));
        return std::nullopt;
    }
    return parsed->get<ChaptersConfiguration>();
}

void to_json(Json& json, const ChaptersConfiguration& chapters) {
    json = Json::object();
    json["ChapterSetId"] = chapters.ChapterSetId;
    // No map is written as null and an empty map as {}, so from_json can tell the two apart again.
    if (!chapters.ChaptersOrder) {
        json["ChaptersOrder"] = nullptr;
        return;
    }
    Json order = Json::object();
    for (const auto& [id, chapter] : *chapters.ChaptersOrder) {
        const std::string key = std::to_string(id);
        if (chapter) order[key] = *chapter;
        else order[key] = nullptr;
    }
    json["ChaptersOrder"] = std::move(order);
}

void from_json(const Json& json, ChaptersConfiguration& chapters) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "ChaptersConfiguration";
    // Filled apart and moved into chapters at the end: when strict reading makes WarnType throw
    // halfway, the caller's object is still unchanged.
    ChaptersConfiguration read;
    if (!json.is_object()) {
        WarnType(record, "<record>", json, "an object");
        chapters = std::move(read);
        return;
    }
    ReadInt(json, "ChapterSetId", read.ChapterSetId, record);
    if (const Json* order = Find(json, "ChaptersOrder"); order && !order->is_null()) {
        if (!order->is_object()) {
            WarnType(record, "ChaptersOrder", *order, "an object of chapters by id");
        } else {
            // Created even for an object without keys, which gives an empty map; a missing, null
            // or mistyped value leaves no map.
            read.ChaptersOrder.emplace();
            read.ChaptersOrder->reserve(order->size());
            for (auto it = order->begin(); it != order->end(); ++it) {
                const std::optional<int> id = NumberKey(it.key());
                if (!id) {
                    Engine::Log::Warning("{}: the chapter id \"{}\" is not a whole number; the chapter is skipped", record,
                                         it.key());
                    continue;
                }
                if (!it->is_object()) {
                    WarnType(record, it.key(), *it, "a chapter object; the chapter is skipped");
                    continue;
                }
                // Has to be asked before Set, after which the id is present in either case.
                if (read.ChaptersOrder->Contains(*id))
                    Engine::Log::Warning("{}: the chapter id {} is listed twice; the later chapter is kept", record, *id);
                read.ChaptersOrder->Set(*id, std::make_shared<ChapterConfiguration>(it->get<ChapterConfiguration>()));
            }
        }
    }
    chapters = std::move(read);
}

} // namespace Client::Runtime
