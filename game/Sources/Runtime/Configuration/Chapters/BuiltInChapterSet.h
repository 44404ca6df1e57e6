#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

namespace Client::Runtime {

// The chapter set shipped with the application and its packs, made from the three level
// files: one pack per chapter (the chapter's levels in journey order, one line each), each
// named by the SHA-256 of its file, served as "resources://BuiltInLevels/pack_<n>". Rebuilt by
// the chapter-set download, they give back the same levels, order and chapters.
struct BuiltInChapterSet {
    static constexpr std::string_view Folder = "BuiltInLevels";

    std::string config;                                      // "config.json"
    std::vector<std::pair<std::string, std::string>> packs; // file name -> text

    // FormatError naming what a rebuild could not give back: chapters that do not follow
    // each other from level 0 to the order's end, an order entry with an override or without
    // a level record.
    static BuiltInChapterSet Make(const LevelsConfiguration& levels, const LevelsOrderConfiguration& order,
                                  const ChaptersConfiguration& chapters);
};

} // namespace Client::Runtime
