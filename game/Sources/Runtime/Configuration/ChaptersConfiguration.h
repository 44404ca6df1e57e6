#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Configuration/ChapterConfiguration.h"
#include "game/Sources/Runtime/Configuration/OrderedMap.h"

namespace Client::Runtime {

// The chapter map: chapter id -> chapter, in the order of the file's keys. That order is
// the chapter order; a chapter's position in it (from 0) is its chapter index. The map is
// cleared and refilled in place by the chapter-set download; no map at all is not the same
// as an empty one.
struct ChaptersConfiguration final {
    using Chapters = OrderedMap<int, std::shared_ptr<ChapterConfiguration>>;

    static constexpr std::string_view ResourceName = "ChaptersConfiguration";
    static constexpr std::string_view FileName = "ChaptersConfiguration.json";

    // The chapters set that filled the map; -1 when none did.
    int ChapterSetId = -1;
    std::optional<Chapters> ChaptersOrder;

    ChaptersConfiguration() = default;
    // Same id, a new map holding the same chapter objects (no map when other has none).
    ChaptersConfiguration(const ChaptersConfiguration& other) = default;
    ChaptersConfiguration& operator=(const ChaptersConfiguration&) = default;
    ChaptersConfiguration(ChaptersConfiguration&&) noexcept = default;
    ChaptersConfiguration& operator=(ChaptersConfiguration&&) noexcept = default;

    // The chapter at `index`, clamped into 0 .. count - 1; null when there is no chapter.
    std::shared_ptr<ChapterConfiguration> GetChapterByIndex(int index) const;
    std::size_t Count() const noexcept { return ChaptersOrder ? ChaptersOrder->size() : 0; }

    // The map of a JSON text; none, with an error logged, when the text is no JSON object.
    static std::optional<ChaptersConfiguration> Parse(std::string_view text);
};

// "ChapterSetId" and "ChaptersOrder" (an object keyed by chapter ids in decimal). A key
// that is no whole number or a chapter that is no object is logged and skipped; a key
// naming an id already read ("1" and "01") replaces that chapter in its place, logged.
void to_json(nlohmann::ordered_json& json, const ChaptersConfiguration& chapters);
void from_json(const nlohmann::ordered_json& json, ChaptersConfiguration& chapters);

} // namespace Client::Runtime
