#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sources/Runtime/Configuration/ConfigurationJson.h"
#include "game/Sources/Runtime/Configuration/HandConfigurationJson.h"

// Readers shared by the feature configuration records: a member of the wrong shape is
// logged and keeps its default; the rest of the record is read.
namespace Client::Runtime::FeatureConfigurationJson {

using ConfigurationJson::Json;

// A list of whole numbers under key; absent, null or of the wrong shape leaves `list`.
inline void ReadIntList(const Json& object, std::string_view key, std::vector<int>& list, std::string_view record) {
    const Json* found = ConfigurationJson::Find(object, key);
    if (!found || found->is_null()) return;
    if (auto read = HandConfigurationJson::IntList(*found, record, key)) list = std::move(*read);
}

inline std::optional<std::vector<std::string>> StringList(const Json& value, std::string_view record, std::string_view key) {
    if (!value.is_array()) {
        ConfigurationJson::WarnType(record, key, value, "a list of texts");
        return std::nullopt;
    }
    std::vector<std::string> list;
    list.reserve(value.size());
    for (const Json& item : value) {
        if (!item.is_string()) {
            ConfigurationJson::WarnType(record, key, value, "a list of texts");
            return std::nullopt;
        }
        list.push_back(item.get<std::string>());
    }
    return list;
}

inline void ReadStringList(const Json& object, std::string_view key, std::vector<std::string>& list,
                           std::string_view record) {
    const Json* found = ConfigurationJson::Find(object, key);
    if (!found || found->is_null()) return;
    if (auto read = StringList(*found, record, key)) list = std::move(*read);
}

inline void ReadText(const Json& object, std::string_view key, std::string& value, std::string_view record) {
    std::optional<std::string> read;
    if (ConfigurationJson::ReadString(object, key, read, record) && read) value = std::move(*read);
}

// False, logged, when `json` is no object; the record then keeps its defaults.
inline bool IsRecord(const Json& json, std::string_view record) {
    if (json.is_object()) return true;
    ConfigurationJson::WarnType(record, "<record>", json, "an object");
    return false;
}

} // namespace Client::Runtime::FeatureConfigurationJson
