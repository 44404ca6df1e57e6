/*
 * Converts one level pack line between JSON and a level record. The line's own keys are handled
 * here, while the body under "data" goes through the JSON functions of the layout. Both the line
 * and its body hold a bank id and a content hash; on conversion the line's values replace the
 * body's.
 */
#include "game/Sources/Runtime/Configuration/LevelConfig.h"

#include "engine/Core/Errors.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/OptionalTextJson.h"

namespace Client::Runtime {

using Json = nlohmann::ordered_json;

LevelConfiguration LevelConfig::ToLevelConfiguration() const& {
    // The two fields are overwritten on a copy, so the const line stays as it is; moving from that
    // copy then spares a second copy of the board.
    LevelLayoutConfig level = LayoutConfig;
    level.BankId = BankId;
    level.ContentHash = ContentHash;
    return std::move(level).ToLevelConfiguration();
}

LevelConfiguration LevelConfig::ToLevelConfiguration() && {
    LayoutConfig.BankId = BankId;
    LayoutConfig.ContentHash = ContentHash;
    return std::move(LayoutConfig).ToLevelConfiguration();
}

void to_json(Json& json, const LevelConfig& line) {
    json = Json::object();
    json["id"] = OptionalText(line.Id);
    json["bank_id"] = line.BankId;
    json["name"] = OptionalText(line.Name);
    json["content_hash"] = OptionalText(line.ContentHash);
    json["valid_for_use"] = line.IsValid;
    json["position"] = line.Position;
    json["data"] = line.LayoutConfig;
}

void from_json(const Json& json, LevelConfig& line) {
    using namespace ConfigurationJson;
    if (!json.is_object())
        throw Engine::FormatError("A level pack line must be a JSON object, got " + Engine::JsonExcerpt(json));
    LevelConfig read;
    ReadString(json, "id", read.Id, "LevelConfig");
    // Id is read first because every later message starts with this text.
    const std::string record = "LevelConfig " + read.Id.value_or("<no id>");
    ReadInt(json, "bank_id", read.BankId, record);
    ReadString(json, "name", read.Name, record);
    ReadString(json, "content_hash", read.ContentHash, record);
    ReadBool(json, "valid_for_use", read.IsValid, record);
    ReadInt(json, "position", read.Position, record);
    if (const Json* data = Find(json, "data"); data && !data->is_null()) {
        try {
            from_json(*data, read.LayoutConfig);
        } catch (const Engine::FormatError& error) {
            throw Engine::FormatError(record + ": " + error.what());
        }
    }
    // The caller's line is assigned only here, so a throw above leaves it unchanged.
    line = std::move(read);
}

} // namespace Client::Runtime
