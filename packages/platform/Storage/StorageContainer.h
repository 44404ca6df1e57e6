#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "packages/platform/Json/JSON.h"
#include "packages/platform/Storage/StoreKey.h"

namespace SolVendar {

// A file store of bare values: "<persistent>/<folder>/<key>.json" ("SessionStorage",
// "DailyStorage"). Keys as SimpleStorage's.
class StorageContainer final {
public:
    StorageContainer(const std::filesystem::path& persistentData, std::string_view folderName)
        : m_savePath(persistentData / std::string(folderName)) {}

    const std::filesystem::path& SavePath() const noexcept { return m_savePath; }
    std::filesystem::path FilePathForKey(std::string_view key) const { return StoreKey::FilePath(m_savePath, key); }

    template <typename T>
    void Save(std::string_view key, const T& obj) const {
        JSON::SerializeToFile(FilePathForKey(key), obj);
    }
    template <typename T>
    T Load(std::string_view key, T defaultValue) const {
        if (!StoreKey::IsValid(key)) {
            StoreKey::LogRefused(key);
            return defaultValue;
        }
        return JSON::DeserializeFromFile<T>(FilePathForKey(key), std::move(defaultValue));
    }
    void Delete(std::string_view key) const;
    void DeleteAll() const;

private:
    std::filesystem::path m_savePath;
};

namespace StorageFiles {
// Removes the key's file when the key is valid and the file exists.
void Delete(const std::filesystem::path& folder, std::string_view key);
// Removes the folder with everything below it, when it exists.
void DeleteAll(const std::filesystem::path& folder);
} // namespace StorageFiles

} // namespace SolVendar
