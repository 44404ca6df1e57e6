#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"

// The table of journey levels, one line of 20 values per level, values separated by ',',
// lines ended by '\n'. The cells, the predefined hands and the colours are enclosed in double
// quotes; InvisibleHand, ContentHash and Id are written as they are. A '"' inside a quoted
// value is doubled, and a bare value holding ',', '"', CR or LF is quoted the same way, so
// every line keeps its 20 columns; text that needs neither is written unchanged.
namespace Client::LevelEditor::LevelsCsv {

// One name over each value; "HeartGems,StarGems,SleepingTiles" stand over values 11 to 13.
inline constexpr std::string_view Header =
    "CellsString,TargetScore,InvisibleHand,TargetWoodPlanks,PredefinedHandBRC,content_hash,Colors,Id,Saga Ch,Gems,"
    "HeartGems,StarGems,SleepingTiles,Total Hexes,Stacks on Board,RV,Locked,Colors,ScaleBRC,IsHard";

// `value` enclosed in double quotes, each '"' in it doubled.
void AppendQuoted(std::string& out, std::string_view value);
// `value` as it is, or quoted as AppendQuoted does when it holds ',', '"', CR or LF.
void AppendBare(std::string& out, std::string_view value);

// The 20 values of `level` in the chapter numbered `chapter`, and the line end.
void AppendLine(std::string& out, const Runtime::LevelConfiguration& level, int chapter);

// The chapter number of a level: the position of the chapter, among the keys of ChaptersOrder
// in map order, that holds the level's position in the levels order (the first pair with the
// level's id; -1 when none). Both lookups take the first match. The order's positions are
// indexed once, so numbering every level of the journey stays linear in the order's size.
class ChapterNumbers final {
public:
    ChapterNumbers(const Runtime::LevelsOrderConfiguration& order, const Runtime::ChaptersConfiguration& chapters);

    // The level's position in the order, -1 when the order does not list it.
    int Position(const std::optional<std::string>& levelId) const;
    // The number of the first chapter whose LevelFrom..LevelTo holds `position`; none when no chapter does.
    std::optional<int> ChapterOf(int position) const;

private:
    std::unordered_map<std::optional<std::string>, int> m_positions;
    std::vector<std::pair<int, int>> m_ranges; // LevelFrom, LevelTo of each chapter in map order
};

} // namespace Client::LevelEditor::LevelsCsv
