#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/Json/Json.h"
#include "engine/Time/DateTime.h"
#include "packages/platform/Json/JSON.h"
#include "packages/platform/Storage/StoreKey.h"

namespace SolVendar {

// The lifetime store: one file "<persistent>/SimpleStorage/<key>.json" per key, holding
// {"value": <value>, "savedAt": "<UTC ISO time>Z"}. Nothing is cached: every Load reads its
// file. A refused key (StoreKey): Save throws ArgumentError, Load logs and gives the default,
// Delete does nothing.
class SimpleStorage final {
public:
    template <typename T>
    struct Wrapper {
        T value{};
        Engine::DateTime savedAt;
    };

    explicit SimpleStorage(const std::filesystem::path& persistentData) : m_savePath(persistentData / "SimpleStorage") {}

    // The store of the current runtime's persistent-data folder.
    static SimpleStorage& Instance();

    const std::filesystem::path& SavePath() const noexcept { return m_savePath; }
    std::filesystem::path FilePathForKey(std::string_view key) const { return StoreKey::FilePath(m_savePath, key); }

    template <typename T>
    void Save(std::string_view key, const T& obj) const {
        JSON::SerializeToFile(FilePathForKey(key), Wrapper<T>{obj, Engine::DateTime::UtcNow()});
    }
    // The default for a missing or unreadable file and for a file holding null.
    template <typename T>
    T Load(std::string_view key, T defaultValue) const {
        if (!StoreKey::IsValid(key)) {
            StoreKey::LogRefused(key);
            return defaultValue;
        }
        std::optional<Wrapper<T>> wrapper = JSON::DeserializeFromFile<std::optional<Wrapper<T>>>(FilePathForKey(key), std::nullopt);
        return wrapper ? std::move(wrapper->value) : std::move(defaultValue);
    }
    void Delete(std::string_view key) const;
    void DeleteAll() const;

private:
    std::filesystem::path m_savePath;
};

template <typename BasicJsonType, typename T>
void to_json(BasicJsonType& j, const SimpleStorage::Wrapper<T>& wrapper) {
    j = BasicJsonType::object();
    j["value"] = wrapper.value;
    j["savedAt"] = Engine::DateTime::SpecifyKind(wrapper.savedAt, Engine::DateTimeKind::Utc);
}

// A missing member keeps its default; a value that does not fit T throws (the reader logs).
template <typename BasicJsonType, typename T>
void from_json(const BasicJsonType& j, SimpleStorage::Wrapper<T>& wrapper) {
    if (!j.is_object()) throw Engine::FormatError(std::string("expected a stored value object, found ") + j.type_name());
    if (const auto it = j.find("value"); it != j.end()) wrapper.value = it->template get<T>();
    if (const auto it = j.find("savedAt"); it != j.end() && !it->is_null())
        wrapper.savedAt = it->template get<Engine::DateTime>();
}

} // namespace SolVendar
