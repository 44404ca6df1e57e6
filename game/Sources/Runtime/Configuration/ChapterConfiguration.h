#pragma once

#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Client::Runtime {

// One chapter of the journey: a name, the closed range [LevelFrom, LevelTo] of level
// indexes it covers, and the key of its theme assets.
class ChapterConfiguration final {
public:
    ChapterConfiguration() = default;
    ChapterConfiguration(std::optional<std::string> name, int levelNumberStart, int levelNumberFinish,
                         std::optional<std::string> assetBundleKey)
        : m_name(std::move(name)), m_levelFrom(levelNumberStart), m_levelTo(levelNumberFinish),
          m_assetBundleKey(std::move(assetBundleKey)) {}

    const std::optional<std::string>& Name() const noexcept { return m_name; }
    int LevelFrom() const noexcept { return m_levelFrom; }
    int LevelTo() const noexcept { return m_levelTo; }
    const std::optional<std::string>& AssetBundleKey() const noexcept { return m_assetBundleKey; }

    bool Contains(int levelIndex) const noexcept { return m_levelFrom <= levelIndex && levelIndex <= m_levelTo; }

private:
    std::optional<std::string> m_name;
    int m_levelFrom = 0;
    int m_levelTo = 0;
    std::optional<std::string> m_assetBundleKey;
};

// Keys "Name", "LevelFrom", "LevelTo", "AssetBundleKey"; matched without regard to case,
// missing ones read as null or 0, values of the wrong type are logged and defaulted.
void to_json(nlohmann::ordered_json& json, const ChapterConfiguration& chapter);
void from_json(const nlohmann::ordered_json& json, ChapterConfiguration& chapter);

} // namespace Client::Runtime
