#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"

namespace Client::LevelEditor {

namespace Detail {
// The text of `path`; none when it is missing or unreadable, logged as
// "Failed to load JSON file: <path>" (with the reason for an unreadable one).
std::optional<std::string> ReadJsonConfigText(const std::filesystem::path& path);
// The same error line for a file that was read but could not be parsed.
void LogJsonConfigFailure(const std::filesystem::path& path);
} // namespace Detail

// The record of `folder`/`fileName`, read with the record's own reader (LevelsConfiguration::Create,
// else T::Parse). None when the file is missing, unreadable or no such record: the reader logs
// what is wrong with the text, and "Failed to load JSON file: <path>" is logged for each.
template <typename T>
std::optional<T> LoadJsonConfig(std::string_view fileName, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / std::filesystem::path(fileName);
    const std::optional<std::string> text = Detail::ReadJsonConfigText(path);
    if (!text) return std::nullopt;
    std::optional<T> record;
    if constexpr (std::is_same_v<T, Runtime::LevelsConfiguration>)
        record = Runtime::LevelsConfiguration::Create(*text);
    else
        record = T::Parse(*text);
    if (!record) Detail::LogJsonConfigFailure(path);
    return record;
}

} // namespace Client::LevelEditor
