/*
 * Turns a record into JSON text and queue bytes, and bytes back into a record. Serialize stores
 * the text that Json builds from ToJson. Deserialize returns one of two kinds of record: from the
 * current layout just the cached text, from older layouts filled fields whose text is built at the
 * first Json call.
 */
#include "packages/platform/Analytics/Queue/Stat.h"

namespace SolVendar::Analytics {

namespace {

Engine::Json OptionalText(const std::optional<std::string>& text) {
    return text ? Engine::Json(*text) : Engine::Json(nullptr);
}

} // namespace

Engine::Json Stat::ToJson() const {
    Engine::Json json = Engine::Json::object();
    json["id"] = Id;
    json["name"] = Name;
    json["game_type"] = OptionalText(GameType);
    json["screen_name"] = OptionalText(ScreenName);
    json["argument_type"] = OptionalText(ArgumentType);
    json["argument_value"] = OptionalText(ArgumentValue);
    json["subgame"] = OptionalText(Subgame);
    json["payload"] = Payload ? *Payload : Engine::Json(nullptr);
    json["created_at"] = CreatedAt;
    json["app_version"] = AppVersion;
    json["offline"] = Offline;
    json["session_id"] = SessionNumber;
    return json;
}

const std::string& Stat::Json() const {
    // Set the fields before the first call, which may come through Serialize; the text is fixed
    // from then on.
    if (!m_json) m_json = Engine::DumpJson(ToJson());
    return *m_json;
}

std::string Stat::Serialize(const Stat& stat) {
    BinaryWriter writer;
    writer.WriteByte(CurrentVersion);
    BinaryExtensions::WriteString(writer, stat.Json());
    return writer.Take();
}

Stat Stat::Deserialize(BinaryReader& reader) {
    Stat stat;
    const std::uint8_t version = reader.ReadByte();
    if (version >= CurrentVersion) {
        // The fields keep their defaults here, so Name is empty and Id is 0 even though the text
        // holds the real values.
        stat.m_json = BinaryExtensions::ReadString(reader);
        return stat;
    }
    if (version == 0) return stat;
    stat.Type = reader.ReadByte();
    stat.Name = BinaryExtensions::ReadString(reader);
    stat.AppVersion = BinaryExtensions::ReadString(reader);
    const std::int32_t count = reader.ReadInt32();
    // A count of zero or less leaves the payload absent, which ToJson writes as null.
    if (count > 0) {
        Engine::Json payload = Engine::Json::object();
        for (std::int32_t i = 0; i < count; ++i) {
            std::string key = BinaryExtensions::ReadString(reader);
            // Up to version 5 values are plain strings; version 6 puts a type tag before them.
            payload[key] = version <= 5 ? Engine::Json(BinaryExtensions::ReadString(reader)) : BinaryExtensions::ReadObject(reader);
        }
        stat.Payload = std::move(payload);
    }
    stat.CreatedAt = BinaryExtensions::ReadString(reader);
    // Later versions append fields, so the reads must keep this order. A version 3 record ends
    // after the session number and keeps Id 0.
    if (version >= 2) stat.Offline = reader.ReadByte() != 0;
    if (version >= 3) stat.SessionNumber = reader.ReadInt32();
    if (version >= 4) {
        stat.GameType = BinaryExtensions::ReadNullableString(reader);
        stat.ScreenName = BinaryExtensions::ReadNullableString(reader);
        stat.ArgumentType = BinaryExtensions::ReadNullableString(reader);
        stat.ArgumentValue = BinaryExtensions::ReadNullableString(reader);
        stat.Subgame = BinaryExtensions::ReadNullableString(reader);
    }
    if (version >= 5) stat.Id = reader.ReadInt32();
    return stat;
}

} // namespace SolVendar::Analytics
