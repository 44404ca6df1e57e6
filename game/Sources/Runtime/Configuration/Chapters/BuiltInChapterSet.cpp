/*
 * Checks the three level files against each other, then builds the set's JSON and its pack texts
 * in one walk over the chapters. Each chapter that has levels gives one pack, and the set's entry
 * for it carries the hash of the very text stored in packs. Level indexes are 0-based on the way
 * in and 1-based in the output. A mismatch throws, so no partial set is returned.
 */
#include "game/Sources/Runtime/Configuration/Chapters/BuiltInChapterSet.h"

#include <map>

#include <fmt/format.h>

#include "engine/Core/Errors.h"
#include "engine/Crypto/Crypto.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/LevelConfig.h"
#include "game/Sources/Runtime/Configuration/LevelLayoutConfig.h"

namespace Client::Runtime {

BuiltInChapterSet BuiltInChapterSet::Make(const LevelsConfiguration& levels, const LevelsOrderConfiguration& order,
                                          const ChaptersConfiguration& chapters) {
    // Records without an id are left out; for a repeated id, emplace keeps the first record.
    std::map<std::string, std::shared_ptr<LevelConfiguration>> byId;
    if (levels.Levels)
        for (const auto& level : *levels.Levels)
            if (level && level->Id()) byId.emplace(*level->Id(), level);

    // Checking the whole order first lets the chapter loop dereference each id and call byId.at
    // without tests of its own.
    for (std::size_t i = 0; i < order.Levels.size(); ++i) {
        const auto& [id, override] = order.Levels[i];
        if (!id || byId.count(*id) == 0)
            throw Engine::FormatError(fmt::format("The order's entry {} names no level record.", i));
        if (override) throw Engine::FormatError(fmt::format("The order's entry {} ({}) has an override.", i, *id));
    }

    BuiltInChapterSet result;
    Engine::Json set = {{"id", chapters.ChapterSetId}, {"levels", Engine::Json::array()}, {"chapters", Engine::Json::array()}};
    int next = 0; // the first level index of the next chapter
    int packNumber = 0;
    if (chapters.ChaptersOrder) {
        for (const auto& [chapterId, chapter] : *chapters.ChaptersOrder) {
            if (!chapter) throw Engine::FormatError(fmt::format("The chapter {} is null.", chapterId));
            // LevelTo may be LevelFrom - 1, which makes a chapter without levels: with next at 5,
            // the range 5..4 passes, counts 0 and leaves next at 5.
            if (chapter->LevelFrom() != next || chapter->LevelTo() < chapter->LevelFrom() - 1)
                throw Engine::FormatError(fmt::format("The chapter {} covers {}..{}; it must start at {}.", chapterId,
                                                      chapter->LevelFrom(), chapter->LevelTo(), next));
            const int count = chapter->LevelTo() - chapter->LevelFrom() + 1;
            // The count test is for an empty first chapter, 0..-1: the cast turns -1 into a huge
            // value, which would be refused although no level is needed.
            if (static_cast<std::size_t>(chapter->LevelTo()) >= order.Levels.size() && count > 0)
                throw Engine::FormatError(fmt::format("The chapter {} ends at {}, past the order's {} levels.", chapterId,
                                                      chapter->LevelTo(), order.Levels.size()));
            Engine::Json visuals = Engine::Json::array();
            if (count > 0) {
                std::string text;
                for (int index = chapter->LevelFrom(); index <= chapter->LevelTo(); ++index) {
                    const std::string& id = *order.Levels[static_cast<std::size_t>(index)].first;
                    const LevelConfiguration& level = *byId.at(id);
                    LevelConfig line;
                    line.Id = id;
                    line.BankId = level.BankId();
                    line.Name = id;
                    line.ContentHash = level.ContentHash();
                    line.IsValid = true;
                    line.Position = index + 1;
                    line.LayoutConfig = LevelLayoutConfig(level);
                    // dump() without an indent stays on one line, so line n of the pack, counted
                    // from 0, is level LevelFrom + n.
                    text.append(Engine::Json(line).dump()).append("\n");
                    visuals.push_back({{"v", ""}});
                }
                // Counts packs, not chapters: an empty chapter uses up no number, so the chapter
                // after an empty first one gets pack_1.
                ++packNumber;
                const std::string name = fmt::format("pack_{}", packNumber);
                // The hash has to be taken before text is moved into packs below. For levels 0..9
                // the entry reads from 1 to 10.
                set["levels"].push_back({{"from", chapter->LevelFrom() + 1},
                                         {"to", chapter->LevelTo() + 1},
                                         {"sha256", Engine::Crypto::ToHex(Engine::Crypto::Sha256(text))},
                                         {"file", fmt::format("resources://{}/{}", Folder, name)}});
                result.packs.emplace_back(name + ".txt", std::move(text));
            }
            Engine::Json entry = {{"id", chapterId},
                                  {"name", chapter->Name() ? Engine::Json(*chapter->Name()) : Engine::Json()},
                                  {"levels_number", count},
                                  {"config", {{"ui_theme_asset_bundle_key", chapter->AssetBundleKey() ? Engine::Json(*chapter->AssetBundleKey()) : Engine::Json()}}},
                                  {"levels", std::move(visuals)}};
            set["chapters"].push_back(std::move(entry));
            next = chapter->LevelTo() + 1;
        }
    }
    // Levels left over after the last chapter are caught here; without chapters, only an empty
    // order passes.
    if (static_cast<std::size_t>(next) != order.Levels.size())
        throw Engine::FormatError(fmt::format("The chapters cover {} levels; the order has {}.", next, order.Levels.size()));
    result.config = set.dump(2);
    result.config.append("\n");
    return result;
}

} // namespace Client::Runtime
