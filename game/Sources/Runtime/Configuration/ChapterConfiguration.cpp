/*
 * Carries a chapter to and from JSON; reading goes through the constructor because the class has
 * no setters.
 */
#include "game/Sources/Runtime/Configuration/ChapterConfiguration.h"

#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

void to_json(Json& json, const ChapterConfiguration& chapter) {
    json = Json::object();
    // An absent name is written as null, so the key is there in either case.
    json["Name"] = chapter.Name() ? Json(*chapter.Name()) : Json(nullptr);
    json["LevelFrom"] = chapter.LevelFrom();
    json["LevelTo"] = chapter.LevelTo();
    json["AssetBundleKey"] = chapter.AssetBundleKey() ? Json(*chapter.AssetBundleKey()) : Json(nullptr);
}

void from_json(const Json& json, ChapterConfiguration& chapter) {
    using namespace ConfigurationJson;
    constexpr std::string_view record = "ChapterConfiguration";
    std::optional<std::string> name;
    std::optional<std::string> key;
    int from = 0;
    int to = 0;
    if (!json.is_object()) {
        WarnType(record, "<record>", json, "an object");
    } else {
        ReadString(json, "Name", name, record);
        ReadInt(json, "LevelFrom", from, record);
        ReadInt(json, "LevelTo", to, record);
        ReadString(json, "AssetBundleKey", key, record);
    }
    // The chapter is replaced whole, even after a value that is no object, so a reused target
    // keeps nothing old; it then has the range 0..0, which holds level 0.
    chapter = ChapterConfiguration(std::move(name), from, to, std::move(key));
}

} // namespace Client::Runtime
