/*
 * Brings the saved global table up to date with the player's level and returns the rows to show.
 * The row models are shared pointers edited in place, so a new rank reaches every list holding the
 * same model. With an unchanged level only the daily drift applies; otherwise the player passes
 * the rows it now equals or beats, the neighbourhood is trimmed and refilled, and the result is
 * saved. When a move is to be shown, the returned list also holds the player's old row, with
 * shifted copies of the opponents from that rank down.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/Global/UpdateGlobalLeaderboardCommand.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Global/GlobalLeaderboardFactory.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

namespace {

using GlobalLeaderboardFactory::Added;
using Row = std::shared_ptr<GlobalLeaderboardPlayerModel>;

// Sorts a copy of the list, so callers may change ranks while walking it; rows of equal rank keep
// their order.
GlobalRows SortedByPosition(GlobalRows rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a->Position < b->Position; });
    return rows;
}

// `up` takes the place of `down`, which goes one rank lower.
void Pass(GlobalLeaderboardPlayerModel& up, GlobalLeaderboardPlayerModel& down) {
    down.Position = Added(down.Position, 1);
    up.Position = Added(up.Position, -1);
}

Row FirstPlayer(const GlobalRows& rows) {
    for (const Row& row : rows)
        if (row->IsMe) return row;
    return nullptr;
}

bool Holds(const GlobalRows& rows, const Row& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); }

} // namespace

GlobalRows UpdateGlobalLeaderboardCommand::Execute() {
    if (!m_profile || !m_save) throw Engine::InvalidOperationError("The global leaderboard update is missing a dependency.");
    const std::shared_ptr<const BotNamesConfiguration> names = m_names ? m_names->Get() : nullptr;
    GlobalRows table;
    // Null rows are dropped here, because the code below dereferences each row unchecked.
    if (m_save->PlayersGlobal())
        for (const Row& row : *m_save->PlayersGlobal())
            if (row) table.push_back(row);
    Row me = FirstPlayer(table);
    if (!me) {
        Engine::Log::Info("Global leaderboard: the saved table has no player's row; a new table is made");
        table = GlobalLeaderboardFactory::CreateLeaderboard(*m_profile, m_configuration.get(), names.get(), m_avatars.get());
        m_save->SetPlayersGlobal(table);
        me = FirstPlayer(table);
    }
    const int oldLevel = me->Level;
    const int oldRank = me->Position;
    const int level = m_profile->CurrentLevel();

    if (oldLevel == level) {
        GlobalRows sorted = SortedByPosition(table);
        UpdateBotsPosition(sorted, *me);
        m_save->SetPlayersGlobal(sorted);
        return sorted;
    }

    const int around = m_configuration ? std::max(0, m_configuration->DisplayedBotCountAroundPlayer) : 0;
    const GlobalRows remembered = table;
    // Compares with the fixed oldRank, as me->Position changes with each pass. The player at 10
    // reaches level 8, rows at 8 and 9 have levels 7 and 6: they go to 9 and 10, the player to 8.
    // Against the moving rank the row at 9 would be missed.
    for (const Row& row : SortedByPosition(table))
        if (row != me && row->Position < oldRank && row->Level <= level) Pass(*me, *row);
    me->Level = level;
    const GlobalRows ranking = SortedByPosition(table);

    GlobalRows result;
    for (const Row& row : ranking)
        if (row->Position > me->Position) result.push_back(row);
    const long long lead = m_configuration ? static_cast<long long>(m_configuration->StartPlayerPosition) - me->Position : 0;
    // `result` still holds just the rows below the player, nearest first, so the resize drops the
    // farthest. With a start at 100, the player at 90 and 5 around, the lead of 10 keeps ranks 91
    // to 95.
    if (lead > around && result.size() > static_cast<std::size_t>(around)) result.resize(static_cast<std::size_t>(around));
    result.push_back(me);
    int above = 0;
    for (const Row& row : ranking)
        if (row->Position < me->Position) {
            result.push_back(row);
            ++above;
        }

    // The top three do not count as neighbours: 5 rows above leave 2, so with 4 wanted 4 - 5 + 3 =
    // 2 are added.
    if (above - 3 < around) {
        const int count = around - above + 3;
        if (ranking.size() < 4) {
            Engine::Log::Warning("Global leaderboard: {} rows hold no fourth row; no opponents are added", ranking.size());
        } else {
            const Row& fourth = ranking[3];
            // The draw excludes its upper bound: from level 5 to 8 the gain is 4, and new rows get
            // 1 to 3 levels more than the fourth row.
            const int gain = Added(level, 1 - static_cast<long long>(oldLevel));
            std::vector<int> levels;
            for (int i = 0; i < count; ++i) levels.push_back(Added(fourth->Level, Engine::Random::Range(1, gain)));
            std::sort(levels.begin(), levels.end());
            // Checked against the whole former table, since dropped rows can return to the shown
            // list.
            const std::vector<std::string> free = GlobalLeaderboardFactory::FreeNames(names.get(), table, static_cast<std::size_t>(count));
            for (int j = 0; j < count; ++j)
                result.push_back(std::make_shared<GlobalLeaderboardPlayerModel>(free[static_cast<std::size_t>(j)],
                                                                                GlobalLeaderboardFactory::RandomAvatarId(m_avatars.get()),
                                                                                Added(fourth->Position, -1 - static_cast<long long>(j)),
                                                                                levels[static_cast<std::size_t>(j)], false));
        }
    }

    // Runs after me->Level is set, since the drift compares it, and before the save and the test
    // for a move, since opponents may pass the player.
    UpdateBotsPosition(result, *me);
    m_save->SetPlayersGlobal(result);
    bool moved = me->Position != oldRank;
    if (m_moveState) {
        if (moved) m_moveState->SetValue(true);
        moved = m_moveState->Value();
    }
    if (!moved) return result;

    GlobalRows shown = result;
    shown.push_back(std::make_shared<GlobalLeaderboardPlayerModel>(me->Name, me->AvatarId, oldRank, oldLevel, true));
    const long long wanted = m_configuration ? m_configuration->MinBotsCountBelowPlayer : 0;
    long long belowOld = std::count_if(shown.begin(), shown.end(), [oldRank](const Row& row) { return row->Position > oldRank; });
    // Rows trimmed from the saved table return for display until enough stand below the old rank.
    for (const Row& row : remembered) {
        if (belowOld >= wanted) break;
        if (row->Position > oldRank && !Holds(shown, row)) {
            shown.push_back(row);
            ++belowOld;
        }
    }
    for (Row& row : shown)
        if (!row->IsMe && row->Position >= oldRank) {
            // Copied first, as the saved table holds the same model and its rank must not shift.
            // An opponent at the old rank 10 shows as 11, leaving 10 to the old row.
            row = std::make_shared<GlobalLeaderboardPlayerModel>(*row);
            row->Position = Added(row->Position, 1);
        }
    return shown;
}

void UpdateGlobalLeaderboardCommand::UpdateBotsPosition(GlobalRows& rows, GlobalLeaderboardPlayerModel& player) const {
    if (!m_profile || !m_configuration) return;
    try {
        if (!(m_profile->LastActiveTime().AddDays(1) < Engine::DateTime::UtcNow())) return;
    } catch (const Engine::ArgumentOutOfRangeError&) {
        return; // a day after the last activity lies beyond the calendar
    }
    const GlobalLeaderboardConfiguration& c = *m_configuration;
    if (c.DailyUpdateBotsPercent.size() < 2 || c.DailyUpdateBotsLevel.size() < 2) {
        Engine::Log::Error("Global leaderboard: DailyUpdateBotsPercent and DailyUpdateBotsLevel need two numbers each; no daily drift");
        return;
    }
    const int percent = Engine::Random::Range(c.DailyUpdateBotsPercent[0], c.DailyUpdateBotsPercent[1]);
    const float share = static_cast<float>(percent) / 100.0f * static_cast<float>(2 * std::max(0, c.DisplayedBotCountAroundPlayer));
    // 50 percent with 5 around gives 0.5 * 10 = 5 rows: 2 from below, 3 from above. The cap comes
    // before the cast, since a float too large for int has no defined conversion.
    const int n = share > 0.0f ? static_cast<int>(std::min(share, static_cast<float>(rows.size()))) : 0;

    GlobalRows picked;
    for (const Row& row : rows)
        if (static_cast<int>(picked.size()) < n / 2 && !row->IsMe && row->Position > player.Position) picked.push_back(row);
    GlobalRows above;
    for (const Row& row : rows)
        if (!row->IsMe && row->Position < player.Position) above.push_back(row);
    std::stable_sort(above.begin(), above.end(), [](const Row& a, const Row& b) { return a->Position > b->Position; });
    for (std::size_t i = 0; i < above.size() && static_cast<int>(i) < n - n / 2; ++i) picked.push_back(above[i]);

    for (const Row& row : picked) {
        const int gained = Added(row->Level, Engine::Random::Range(c.DailyUpdateBotsLevel[0], c.DailyUpdateBotsLevel[1]));
        const int from = row->Position;
        // The player's row takes part too, so an opponent can push it down. The order is taken
        // anew for each climber, as earlier climbs have changed the ranks.
        for (const Row& other : SortedByPosition(rows))
            if (other != row && other->Position < from && other->Level <= gained) Pass(*row, *other);
        row->Level = gained;
    }
}

} // namespace Client::Runtime
