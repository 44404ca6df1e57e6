#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Client::Runtime::ConfigurationJson {

using Json = nlohmann::ordered_json;

// Readers of configuration records: keys match without regard to letter case (an
// exact match first), missing keys and nulls keep the default, a value of the wrong
// type is logged as a warning naming the record and the key, and keeps the default.
const Json* Find(const Json& object, std::string_view key);

bool ReadInt(const Json& object, std::string_view key, int& value, std::string_view record);
bool ReadFloat(const Json& object, std::string_view key, float& value, std::string_view record);
bool ReadBool(const Json& object, std::string_view key, bool& value, std::string_view record);
bool ReadString(const Json& object, std::string_view key, std::optional<std::string>& value, std::string_view record);

// Optional values: absent or null leaves value empty.
void ReadOptionalInt(const Json& object, std::string_view key, std::optional<int>& value, std::string_view record);
void ReadOptionalFloat(const Json& object, std::string_view key, std::optional<float>& value, std::string_view record);
void ReadOptionalBool(const Json& object, std::string_view key, std::optional<bool>& value, std::string_view record);

// A single value (not looked up): the conversions above. A number beyond float's range
// is no float (it would become an infinity).
std::optional<int> AsInt(const Json& value);
std::optional<float> AsFloat(const Json& value);

void WarnType(std::string_view record, std::string_view key, const Json& value, std::string_view expected);

} // namespace Client::Runtime::ConfigurationJson
