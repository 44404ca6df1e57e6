#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/RecordJson.h"

// Reading and writing the feature configuration records (the RecordJson rules: keys in any
// letter case, unknown keys ignored, missing keys keep the constructed value) and the
// snapshot files that pin a running feature's configuration.
namespace Client::Runtime::FeatureRecord {

// The record of a JSON object text; nullopt with error set when the text is no JSON object.
template <RecordJson::Record T>
std::optional<T> Parse(std::string_view text, std::string& error) {
    std::optional<RecordJson::Json> json = RecordJson::ParseText(text, error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    T record{};
    RecordJson::ReadRecord(*json, record, T::JsonName);
    return record;
}

// As above; a failure is logged with the record's name.
template <RecordJson::Record T>
std::optional<T> Parse(std::string_view text) {
    std::string error;
    std::optional<T> record = Parse<T>(text, error);
    if (!record) Engine::Log::Error("{} does not read: {}", T::JsonName, error);
    return record;
}

// The built-in resource `name` as a record; a missing or unreadable one logs
// "Failed to load JSON file: <name>" and gives null.
template <RecordJson::Record T>
std::shared_ptr<const T> LoadResource(std::string_view name);

std::optional<std::string> LoadResourceText(std::string_view name); // logs when missing

template <RecordJson::Record T>
std::shared_ptr<const T> LoadResource(std::string_view name) {
    const std::optional<std::string> text = LoadResourceText(name);
    if (!text) return nullptr;
    std::string error;
    std::optional<T> record = Parse<T>(*text, error);
    if (!record) {
        Engine::Log::Error("Failed to load JSON file: {} ({})", name, error);
        return nullptr;
    }
    return std::make_shared<const T>(std::move(*record));
}

// One snapshot file in the persistent-data folder, written whole through AtomicFile.
// A file that cannot be read or is not a JSON object is logged with its name and served as
// no snapshot; it is left in place (the start-up version check resets such a feature).
class SnapshotFile final {
public:
    SnapshotFile(std::filesystem::path folder, std::string name)
        : m_path(std::move(folder) / name), m_name(std::move(name)) {}

    const std::filesystem::path& Path() const noexcept { return m_path; }
    bool Exists() const;

    std::optional<RecordJson::Json> ReadJson() const;
    template <RecordJson::Record T>
    std::shared_ptr<const T> Read() const {
        std::optional<RecordJson::Json> json = ReadJson();
        if (!json) return nullptr;
        auto record = std::make_shared<T>();
        RecordJson::ReadRecord(*json, *record, T::JsonName);
        return record;
    }

    // Replaces the file; a failure is logged and false.
    bool WriteText(std::string_view text) const;
    template <RecordJson::Record T>
    bool Write(const T& record) const {
        return WriteText(RecordJson::RecordText(record));
    }
    void Delete() const; // when it exists; a failure is logged

private:
    std::filesystem::path m_path;
    std::string m_name;
};

} // namespace Client::Runtime::FeatureRecord
