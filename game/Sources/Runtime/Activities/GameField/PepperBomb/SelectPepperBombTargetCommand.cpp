/*
 * Picks a target cell for each missile of each launcher. Execute makes sure the filter table is
 * filled, then works on indices into the current board and turns them into coordinates only for
 * the output. For each missile Selection gathers candidates, first in the unique pass and, if that
 * yields nothing, in the mechanics pass; one candidate is drawn and its hit counted. The hit
 * counts live for one Execute call and are shared by its launchers, so earlier choices steer later
 * ones.
 */
#include "game/Sources/Runtime/Activities/GameField/PepperBomb/SelectPepperBombTargetCommand.h"

#include <exception>
#include <numeric>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime {

namespace {

enum class Pass { Unique, Mechanics };

struct Selection {
    const FieldCellsMap& board;
    const TargetCellsTable& table;
    const OverrideLevelConfiguration* level;
    std::vector<int> hits; // outputs so far per board position
    std::vector<char> excluded;

    // An untargeted cell passes in both passes whatever it holds. For a repeat hit the first
    // matching content sets the limit, planks before chips before eggs: a cell with 3 planks and 2
    // hits still passes, and with 3 hits it does not.
    bool Keeps(Pass pass, int i) const {
        const int c = hits[static_cast<std::size_t>(i)];
        if (c == 0) return true;
        if (pass == Pass::Unique) return false;
        const CellModel& cell = board[static_cast<std::size_t>(i)].second;
        if (cell.WoodPlanks >= 1) return c < cell.WoodPlanks;
        if (!cell.Chips.empty()) return c < SelectPepperBombTargetCommand::CountSpecialBlocks(cell.Chips);
        // Without a level configuration the limit is 0, so a nest takes no second hit.
        if (cell.CellLockedByChicken) return c < (level ? level->TargetEggs() : 0);
        if (cell.CellLockedByChickenBrown) return c < (level ? level->TargetEggsBrown() : 0);
        return false;
    }

    // The pass check, then the exclusion by every key-0 filter run on the checked cells.
    std::vector<int> CheckAndExclude(Pass pass, const std::vector<int>& cells, FieldCoordinates launcher) {
        std::vector<int> checked;
        checked.reserve(cells.size());
        for (int i : cells)
            if (Keeps(pass, i)) checked.push_back(i);
        bool any = false;
        for (const auto& [key, chains] : table) {
            if (key != 0) continue;
            // Unlike the group chains in Candidates, these filters do not narrow one another: each
            // sees the full checked list, and a cell returned by one of them is enough to exclude
            // it.
            for (const TargetCellsChain& chain : chains)
                for (const auto& filter : chain)
                    for (int i : filter->Execute(board, checked, launcher)) {
                        excluded[static_cast<std::size_t>(i)] = 1;
                        any = true;
                    }
        }
        if (!any) return checked;
        std::vector<int> kept;
        kept.reserve(checked.size());
        for (int i : checked) {
            if (!excluded[static_cast<std::size_t>(i)]) kept.push_back(i);
            // The flag vector is reused between calls, so each checked cell's flag is cleared as
            // soon as it has been read.
            excluded[static_cast<std::size_t>(i)] = 0;
        }
        return kept;
    }

    std::vector<int> Candidates(Pass pass, const std::vector<int>& all, FieldCoordinates launcher) {
        // This start value is returned only when the table has no group above 0, and then without
        // the pass check or the exclusion.
        std::vector<int> set = all;
        for (const auto& [key, chains] : table) {
            if (key <= 0) continue;
            std::vector<std::vector<int>> candidates;
            // Stays the whole board for a group that has no chains; otherwise it ends as the last
            // chain's result, which is empty whenever no chain left candidates.
            std::vector<int> last = all;
            for (const TargetCellsChain& chain : chains) {
                std::vector<int> x = all;
                for (const auto& filter : chain) x = filter->Execute(board, x, launcher);
                x = CheckAndExclude(pass, x, launcher);
                last = x;
                if (!x.empty()) candidates.push_back(std::move(x));
            }
            std::vector<int> chosen =
                candidates.empty()
                    ? std::move(last)
                    : std::move(candidates[static_cast<std::size_t>(
                          Engine::Random::Range(0, static_cast<int>(candidates.size())))]);
            // For a group without chains this is the only check its cells go through. An empty
            // result moves on to the next group; if the last group is empty too, the pass finds
            // nothing.
            set = CheckAndExclude(pass, chosen, launcher);
            if (!set.empty()) break;
        }
        return set;
    }
};

} // namespace

// For a special chip S and a plain chip A, the stack S S A S counts 2: the second S continues a
// run, and the last one starts a new run.
int SelectPepperBombTargetCommand::CountSpecialBlocks(std::span<const Chip> chips) {
    int count = 0;
    for (std::size_t i = 0; i < chips.size(); ++i)
        if ((i == 0 || chips[i] != chips[i - 1]) && ChipConstants::IsSpecial(chips[i])) ++count;
    return count;
}

void SelectPepperBombTargetCommand::FillTable() {
    if (!m_getTargetCellsCommandsDictionary.empty() || !m_getTargetCellsFactory) return;
    try {
        m_getTargetCellsCommandsDictionary = m_getTargetCellsFactory->Execute();
        m_lastFailure.reset();
    } catch (const std::exception& e) {
        // The table stays empty, so the next use builds it again; a configuration that keeps
        // failing the same way is logged once.
        if (m_lastFailure == e.what()) return;
        m_lastFailure = e.what();
        Engine::Log::Error("[PepperBombs] The pepper-bomb targets do not build ({}); every cell may be targeted",
                           e.what());
    }
}

std::vector<GetPepperBombTargetOutput> SelectPepperBombTargetCommand::Execute(
    const std::vector<GetPepperBombTargetInput>& inputs) {
    std::vector<GetPepperBombTargetOutput> outputs;
    FillTable();
    std::shared_ptr<ReadonlyFieldModel> model = m_currentFieldModeState ? m_currentFieldModeState->Value() : nullptr;
    if (!model) return outputs;
    const FieldCellsMap& board = model->FieldCells();
    Selection selection{board, m_getTargetCellsCommandsDictionary, m_levelConfiguration.get(),
                        std::vector<int>(board.size(), 0), std::vector<char>(board.size(), 0)};
    // The filters and the hit counts work on board positions, so the start set is 0 to size - 1.
    std::vector<int> all(board.size());
    std::iota(all.begin(), all.end(), 0);
    for (const GetPepperBombTargetInput& input : inputs) {
        for (int missile = 0; missile < input.MissileCount; ++missile) {
            // If a cell with 2 planks is the only candidate of a group, missile one takes it in
            // the unique pass, missile two in the mechanics pass (1 < 2), and missile three gets
            // no output.
            for (Pass pass : {Pass::Unique, Pass::Mechanics}) {
                std::vector<int> set = selection.Candidates(pass, all, input.LauncherCoordinate);
                // Goes on to the next pass, not to the next missile; the break below ends the
                // passes once a target is found.
                if (set.empty()) continue;
                RandomUtils::ShuffleList(set);
                const int target = set.front();
                ++selection.hits[static_cast<std::size_t>(target)];
                outputs.push_back({input.LauncherCoordinate, board[static_cast<std::size_t>(target)].first});
                break;
            }
        }
    }
    return outputs;
}

} // namespace Client::Runtime
