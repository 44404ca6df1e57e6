/*
 * Formats levels as CSV lines and works out the chapter number that each line carries. The append
 * functions add to the caller's string, so one buffer can serve a whole table. ChapterNumbers is
 * built once from the order and the chapters; a caller asks it for a level's position, then for
 * the chapter holding that position, and passes the number to AppendLine.
 */
#include "editor/Export/LevelsCsv.h"

#include <vector>

#include "engine/Core/Text.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"

namespace Client::LevelEditor::LevelsCsv {

namespace {

using Runtime::CellConfiguration;

void AppendNumber(std::string& out, int value) { out += Engine::Strings::ToString(value); }

// A cell behind a score, score-percent, score-table or moves lock.
bool IsLocked(const CellConfiguration& cell) {
    // One lock is enough, and a cell with several still counts once. A score table that is present
    // but empty is no lock.
    return cell.ScoreToUnlock >= 1 || cell.ScorePercentToUnlock >= 1 ||
           (cell.ScoreTableToUnlock && !cell.ScoreTableToUnlock->empty()) || cell.MovesToUnlock >= 1;
}

} // namespace

void AppendQuoted(std::string& out, std::string_view value) {
    out += '"';
    for (const char c : value) {
        // The text a"b comes out as "a""b", which a CSV reader turns back into a"b.
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendBare(std::string& out, std::string_view value) {
    // The value 12 stays 12, while 1,2 becomes "1,2"; left bare, its comma would push every later
    // value one column to the right.
    if (value.find_first_of(",\"\r\n") != std::string_view::npos)
        AppendQuoted(out, value);
    else
        out += value;
}

void AppendLine(std::string& out, const Runtime::LevelConfiguration& level, int chapter) {
    static const std::vector<std::string> noCellStrings;
    static const std::vector<CellConfiguration> noCells;
    const auto& field = level.Field();
    const std::vector<std::string>& cellStrings = field ? field->CellsString() : noCellStrings;
    const std::vector<CellConfiguration>& cells = field ? field->Cells() : noCells;

    std::string joined;
    for (std::size_t i = 0; i < cellStrings.size(); ++i) {
        if (i > 0) joined += ',';
        joined += cellStrings[i];
    }
    AppendQuoted(out, joined);
    out += ',';
    AppendNumber(out, level.TargetScore());
    out += ',';
    AppendBare(out, level.InvisibleHand().value_or(std::string()));
    out += ',';
    AppendNumber(out, level.TargetWoodPlanks());
    out += ',';
    // Stacks are joined by ',' and hands by '/': a hand of A and B followed by a hand of C gives
    // "A,B/C". Only the second half of each pair is written. Without predefined hands the column
    // is empty, without quotes, but its comma still follows so that later columns keep their
    // places.
    if (const auto& hands = level.PredefinedHandBRC()) {
        joined.clear();
        for (std::size_t i = 0; i < hands->size(); ++i) {
            if (i > 0) joined += '/';
            const std::vector<std::string>& stacks = (*hands)[i].second;
            for (std::size_t j = 0; j < stacks.size(); ++j) {
                if (j > 0) joined += ',';
                joined += stacks[j];
            }
        }
        AppendQuoted(out, joined);
    }
    out += ',';
    AppendBare(out, level.ContentHash().value_or(std::string()));
    out += ',';
    joined.clear();
    for (std::size_t i = 0; i < level.Colors().size(); ++i) {
        if (i > 0) joined += ',';
        joined += Runtime::ChipText::ToUtf8(level.Colors()[i]);
    }
    AppendQuoted(out, joined);
    out += ',';
    AppendBare(out, level.Id().value_or(std::string()));
    // The values here and in the second list below must keep the order of Header, which names the
    // columns separately; the cell count comes last here, under "Total Hexes".
    for (const int value : {chapter, level.TargetGems(), level.TargetHeartGems(), level.TargetStarGems(),
                            level.TargetSleepingTile(), static_cast<int>(cells.size())}) {
        out += ',';
        AppendNumber(out, value);
    }
    int stacks = 0;
    int videos = 0;
    int locked = 0;
    // The three tallies are independent: a cell with a preset, RVToUnlock and a score lock adds
    // one to each.
    for (const CellConfiguration& cell : cells) {
        stacks += cell.Preset ? 1 : 0;
        videos += cell.RVToUnlock ? 1 : 0;
        locked += IsLocked(cell) ? 1 : 0;
    }
    for (const int value : {stacks, videos, locked, static_cast<int>(level.Colors().size())}) {
        out += ',';
        AppendNumber(out, value);
    }
    out += ',';
    out += Engine::Strings::ToString(level.ScaleBRC());
    out += ',';
    out += Engine::Strings::BoolText(level.IsHard());
    out += '\n';
}

ChapterNumbers::ChapterNumbers(const Runtime::LevelsOrderConfiguration& order, const Runtime::ChaptersConfiguration& chapters) {
    m_positions.reserve(order.Levels.size());
    int position = 0;
    // The position advances even when the id is already known: the order A, B, A, C gives A 0, B 1
    // and C 3.
    for (const auto& entry : order.Levels) m_positions.emplace(entry.first, position++); // keeps the first
    // Without ChaptersOrder there are no ranges, so ChapterOf finds no chapter for any position.
    if (!chapters.ChaptersOrder) return;
    m_ranges.reserve(chapters.ChaptersOrder->size());
    // A chapter without a value gets the range 1 to 0, which holds no position, yet it keeps its
    // slot so that the numbers of later chapters do not shift.
    for (const auto& entry : *chapters.ChaptersOrder)
        m_ranges.emplace_back(entry.second ? entry.second->LevelFrom() : 1, entry.second ? entry.second->LevelTo() : 0);
}

int ChapterNumbers::Position(const std::optional<std::string>& levelId) const {
    const auto found = m_positions.find(levelId);
    return found == m_positions.end() ? -1 : found->second;
}

std::optional<int> ChapterNumbers::ChapterOf(int position) const {
    // Both ends belong to the range and numbers start at 0: with ranges 0 to 9 and 10 to 19,
    // position 10 gives 1. Where ranges overlap, the lower number wins.
    for (std::size_t number = 0; number < m_ranges.size(); ++number)
        if (m_ranges[number].first <= position && position <= m_ranges[number].second) return static_cast<int>(number);
    return std::nullopt;
}

} // namespace Client::LevelEditor::LevelsCsv
