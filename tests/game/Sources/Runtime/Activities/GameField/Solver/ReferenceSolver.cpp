/*
 * Searches the merges that can follow a turn, branching wherever a stack could flip in more than
 * one way, and picks the finished line with the highest score. Execute seeds one step from
 * turn.ChangedCells and hands it to the recursive calculate lambda, which repeats a collection, a
 * merge and a removal pass until a round changes nothing. A line is a vector of shared steps; only
 * its last step is written to, and only that step's FieldModel is the line's board. ScoreOf serves
 * both the pruning in the search and ReferenceResultScore. The turn is output as well as input.
 */
#include "tests/game/Sources/Runtime/Activities/GameField/Solver/ReferenceSolver.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"

namespace Client::Runtime::Testing {

namespace {

using Coord = FieldCoordinates;
using StepPtr = std::shared_ptr<FieldChanges>;
using Steps = std::vector<StepPtr>;
using Snapshot = std::vector<std::pair<Coord, CellModel>>;

bool Contains(const std::vector<Coord>& list, const Coord& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// A coordinate the board lacks and an empty cell are both refused, so once this returns true the
// callers may use At(c) and Chips.back(). A single remaining lock, plank or pepper bomb keeps the
// cell out of merging, as source and as target alike.
bool IsMovable(const FieldModel& f, const Coord& c) {
    const CellModel* cell = f.FieldCells().Find(c);
    if (!cell || cell->Chips.empty()) return false;
    return !cell->CellLockedByChicken && !cell->CellLockedByChickenBrown && !cell->CellLockedByRv &&
           cell->MovesToUnlock < 1 && cell->ScoreToUnlock < 1 && cell->WoodPlanks < 1 && !cell->CellHardLocked &&
           cell->PepperBombs < 1;
}

// A flip moves exactly this many chips. The removal pass calls this for every cell, so for an
// empty stack the index handed on is -1.
int TopRun(const ChipArray& chips) {
    return GameFieldHelpers::GetBlockSizeForChip(chips, static_cast<int>(chips.size()) - 1);
}

// The result keeps the helper's neighbour order, and the search depends on it: calculate itself
// goes on with a flip onto the first entry, while flips onto the others become recursive calls.
std::vector<Coord> GetAdjacentCellsWithColor(const FieldModel& f, const Coord& c, Chip color) {
    std::vector<Coord> found;
    for (const Coord& n : GameFieldHelpers::GetAdjacentCellsCoordinates(c))
        if (IsMovable(f, n) && f.FieldCells().At(n).Chips.back() == color) found.push_back(n);
    return found;
}

int FreeCells(const FieldModel& f) {
    int count = 0;
    for (const auto& [c, cell] : f.FieldCells())
        if (cell.Chips.empty() && !cell.CellLocked()) ++count;
    return count;
}

Snapshot TakeSnapshot(const FieldModel& f) { return Snapshot(f.FieldCells().begin(), f.FieldCells().end()); }

// A copy for a branch: earlier steps shared, the last one deep with its own board.
Steps Copy(const Steps& r) {
    Steps copy(r.begin(), r.end() - 1);
    auto last = std::make_shared<FieldChanges>(*r.back());
    // Copying FieldChanges copies only the pointer to the board. Without a board of its own, a
    // flip in one branch would show up in its siblings.
    last->FieldModel = std::make_shared<FieldModel>(*r.back()->FieldModel);
    copy.push_back(std::move(last));
    return copy;
}

void AppendStep(Steps& r, std::vector<Coord> cellsToCheck) {
    auto step = std::make_shared<FieldChanges>();
    // The board is shared with the step before, whose FieldModel therefore goes on changing and is
    // no picture of that earlier moment. Read a line's board only through r.back().
    step->FieldModel = r.back()->FieldModel;
    step->CellsToCheck = std::move(cellsToCheck);
    r.push_back(std::move(step));
}

FieldChangesResult ToResult(const Steps& r) {
    FieldChangesResult result;
    for (const auto& step : r) {
        FieldChanges copy = *step;
        // Boards of earlier steps may have been changed by later steps or other branches, so they
        // are dropped. The last step gets a copy below, which makes the result independent of the
        // search.
        copy.FieldModel.reset();
        copy.CellsToCheck.clear();
        result.Changes.push_back(std::move(copy));
    }
    result.Changes.back().FieldModel = std::make_shared<FieldModel>(*r.back()->FieldModel);
    return result;
}

} // namespace

namespace {

// The score of the steps that forEach visits, with f the board after the last one.
template <typename ForEachStep>
float ScoreOf(const ForEachStep& forEach, const FieldModel& f, int f0, const FieldModel& b0,
              const FieldChangesSolverSettings& settings, const TargetArray& counters) {
    int flips = 0, removed = 0, coins = 0, wood = 0, gems = 0, heart = 0, star = 0, eggs = 0, brown = 0, sleeping = 0,
        pepper = 0;
    forEach([&](const FieldChanges& s) {
        // A flip counts once however many chips it moves, whereas a block removal counts by its
        // chips.
        flips += static_cast<int>(s.Flips.size());
        for (const auto& b : s.BlockRemoves) removed += b.BlockSize;
        coins += static_cast<int>(s.CollectCoins.size());
        wood += static_cast<int>(s.WoodRemoves.size());
        gems += static_cast<int>(s.CollectGems.size());
        heart += static_cast<int>(s.CollectHeartGems.size());
        star += static_cast<int>(s.CollectStarGems.size());
        eggs += static_cast<int>(s.CollectEggs.size());
        brown += static_cast<int>(s.CollectEggsBrown.size());
        sleeping += static_cast<int>(s.CollectSleepingTile.size());
        pepper += static_cast<int>(s.PepperBombLaunching.size());
    });
    const int free1 = FreeCells(f);
    int revealed = 0;
    // A cell counts as revealed when it held chips before and still does, but shows a different
    // top. Cells that were emptied or newly filled are left out.
    for (const auto& [c, cell] : f.FieldCells()) {
        const CellModel* before = b0.FieldCells().Find(c);
        if (!cell.Chips.empty() && before && !before->Chips.empty() && cell.Chips.back() != before->Chips.back())
            ++revealed;
    }

    // Kinds: score, coins, wood, gems, heart gems, star gems, eggs, brown eggs, sleeping tiles.
    const auto& T = settings.Targets;
    const auto& c = counters;
    long long p[9] = {removed, coins, wood, gems, heart, star, eggs, brown, sleeping};
    int m = 0;
    for (int k = 0; k < 9; ++k)
        if (T[k] > 0 && c[k] < T[k]) ++m;
    // The open targets share 100 points evenly, and each share is spread over the target's full
    // size, not over what is left of it. With a weight of 1 and open targets of 10 and 4, one unit
    // is worth 50 / 10 = 5 and 50 / 4 = 12.5. The division by m is reached only for an open
    // target, so m is at least 1 there.
    const float tpw = settings.Weights.TargetProgressionWeight;
    float w[9];
    for (int k = 0; k < 9; ++k) {
        if (T[k] > 0 && c[k] < T[k]) {
            const float u = 100.0f / static_cast<float>(m);
            w[k] = tpw * (u / static_cast<float>(T[k]));
        } else {
            w[k] = 0.0f;
        }
    }

    // Bombs fill the unfinished target with the highest weight, the lowest index winning a tie,
    // and the rest moves on to the next. Take weights 5 (10 missing) and 12.5 (1 missing) with 3
    // bombs: one goes to the second target and two to the first. When no target is unfinished,
    // chosen falls back to 0 and the minimum of 1 for u still uses up the bombs, so the loop ends.
    long long bombs = pepper;
    if (pepper >= 1) {
        while (true) {
            int chosen = -1;
            for (int k = 0; k < 9; ++k)
                if (c[k] + p[k] < T[k] && (chosen < 0 || w[k] > w[chosen])) chosen = k;
            if (chosen < 0) chosen = 0;
            if (c[chosen] + p[chosen] + bombs <= T[chosen]) {
                p[chosen] += bombs;
                break;
            }
            const long long u = std::max<long long>(T[chosen] - (c[chosen] + p[chosen]), 1);
            p[chosen] = T[chosen] - c[chosen];
            bombs -= u;
            if (bombs < 1) break;
        }
    }

    float score = settings.Weights.RevealedBlockWeight * static_cast<float>(revealed) +
                  settings.Weights.MovementSolverMergeWeight * static_cast<float>(flips) +
                  (static_cast<float>(free1 - f0) / static_cast<float>(std::max(f0, 1))) *
                      settings.Weights.MovementSolverTilesWeight;
    // Progress is capped at what the target still lacks. The target weight is already part of w[k]
    // and is multiplied in again here, so it acts squared. Float sums depend on their order, so
    // coins before score is part of the exact result.
    for (const int k : {1, 0, 2, 3, 4, 5, 6, 7, 8}) {
        const long long P = p[k] < 0 ? 0 : std::min<long long>(p[k], T[k] - c[k]);
        score += w[k] * static_cast<float>(P) * tpw;
    }
    return score;
}

} // namespace

float ReferenceResultScore(const FieldChangesResult& r, int f0, const FieldModel& b0,
                           const FieldChangesSolverSettings& settings, const TargetArray& counters) {
    // Steps are held by value here and by pointer in the search, which is why ScoreOf takes a
    // visitor instead of a container.
    const auto forEach = [&](const auto& visit) {
        for (const auto& s : r.Changes) visit(s);
    };
    return ScoreOf(forEach, r.FinalFieldModel(), f0, b0, settings, counters);
}

FieldChangesOutcome ReferenceSolver::Execute(const FieldModel& b0, const FieldChangesSolverSettings& settings,
                                             const TargetArray& counters, FieldChangesTurn& turn) {
    // CallLimitExceeded leaves from inside the recursion without undoing what was already done to
    // turn, so a caller who wants to use the same turn again needs a copy.
    m_misbehaviours = 0;
    const int blockSize = settings.MaxBlockSize;
    const int thresholdStep = settings.MergeDepthThresholdStep;
    const auto& T = settings.Targets;
    // One flag governs the whole collection pass: a target for any one of these five kinds lets
    // all five be collected. The counters are not consulted, so a target already met still counts.
    const bool collects = T[3] > 0 || T[8] > 0 || T[4] > 0 || T[5] > 0 || T[1] > 0;

    // 1. First-merge rule.
    if (turn.FirstMerge) {
        // One changed cell with a matching neighbour is enough to put the whole board up for
        // checking. The loop must stop right after growing the list it walks. If nothing matches,
        // FirstMerge stays set and the rule applies again on the next call with this turn.
        for (std::size_t i = 0; i < turn.ChangedCells.size(); ++i) {
            const CellModel* cell = b0.FieldCells().Find(turn.ChangedCells[i]);
            if (!cell || cell->Chips.empty()) continue;
            if (!GetAdjacentCellsWithColor(b0, turn.ChangedCells[i], cell->Chips.back()).empty()) {
                for (const auto& [c, unused] : b0.FieldCells()) turn.ChangedCells.push_back(c);
                turn.FirstMerge = false;
                break;
            }
        }
    }

    // 2. - 4.
    const int emptyTilesNum = FreeCells(b0);
    Steps root;
    auto first = std::make_shared<FieldChanges>();
    first->FieldModel = std::make_shared<FieldModel>(b0);
    first->CellsToCheck = turn.ChangedCells;
    root.push_back(first);
    std::vector<Steps> finished;
    float best = 0.0f;
    FieldChangesSearchStats stats;

    auto score = [&](const Steps& r) {
        const auto forEach = [&](const auto& visit) {
            for (const auto& s : r) visit(*s);
        };
        return ScoreOf(forEach, *r.back()->FieldModel, emptyTilesNum, b0, settings, counters);
    };

    // CellsToCheck works as a stack, and both uses leave the target on top with the source below
    // it. From [p, x], flipping x onto y gives [p, x, y], and flipping y onto x gives [p, y, x].
    // Pushing a before erasing targetIndex is harmless, since that index lies below the pushed
    // entry.
    auto doFlips = [&](Steps& r, const Coord& a, const Coord& b, int sourceIndex, int targetIndex) {
        FieldChanges& s = *r.back();
        FieldModel& f = *s.FieldModel;
        const int n = TopRun(f.FieldCells().At(a).Chips);
        const ChipArray chips = f.RemoveChipsFromTop(a, n);
        f.AddChipsOnTop(b, chips);
        s.Flips.push_back({a, b, n});
        if (sourceIndex != -1) s.CellsToCheck.erase(s.CellsToCheck.begin() + sourceIndex);
        s.CellsToCheck.push_back(a);
        if (targetIndex != -1) s.CellsToCheck.erase(s.CellsToCheck.begin() + targetIndex);
        s.CellsToCheck.push_back(b);
    };

    std::function<void(Steps, int)> calculate = [&](Steps r, int d) {
        ++stats.Calls;
        if (m_callLimit >= 0 && stats.Calls > m_callLimit) throw CallLimitExceeded{};
        // This check runs only on entry, so the line a call carries on with is not cut halfway.
        // The shortfall allowed against best shrinks with depth: with a thresholdStep of 2, depth
        // 2 permits a third and depth 4 a sixth. At depth 4 and a best of 60, a score of 48 (0.2
        // short) is dropped and 51 (0.15 short) goes on. All branches share best, so their order
        // decides what is cut. thresholdStep must be above 0, as d is divided by it.
        const float sc = score(r);
        if (d >= thresholdStep && sc < best) {
            const int k = d / thresholdStep;
            if (1.0f - sc / best > 1.0f / static_cast<float>(3 * k)) {
                ++stats.AbandonedBranches;
                return;
            }
        } else if (sc > best) {
            best = sc;
        }

        while (true) {
            std::vector<Coord> changed; // N

            // a. Collection pass.
            if (collects) {
                FieldChanges& s = *r.back();
                FieldModel& f = *s.FieldModel;
                Snapshot snapshot = TakeSnapshot(f);
                bool any = false;
                for (int i = static_cast<int>(snapshot.size()) - 1; i >= 0; --i) {
                    const Coord c = snapshot[i].first;
                    const ChipArray& chips = snapshot[i].second.Chips;
                    if (chips.empty()) continue;
                    const Chip top = chips.back();
                    std::vector<Coord>* list = nullptr;
                    if (top == u'0') list = &s.CollectCoins;
                    else if (top == u'x') list = &s.CollectGems;
                    else if (top == u'v') list = &s.CollectHeartGems;
                    else if (top == u'w') list = &s.CollectStarGems;
                    else if (top == u's' && turn.AwakeSleepingTile && *turn.AwakeSleepingTile == c) {
                        list = &s.CollectSleepingTile;
                        // The turn is shared by the whole search, so once one branch has collected
                        // this tile, branches visited later no longer do.
                        turn.AwakeSleepingTile.reset();
                    }
                    if (!list) continue;
                    list->push_back(c);
                    f.RemoveChipsFromTop(c, 1);
                    snapshot[i].second = f.FieldCells().At(c);
                    if (!Contains(changed, c)) changed.push_back(c);
                    any = true;
                }
                if (any) {
                    // Merging takes cells from the end, so those already waiting come before the
                    // newly uncovered ones. The continue runs the pass again, and merging starts
                    // only once a pass finds nothing: a coin lying under a coin takes two steps.
                    changed.insert(changed.end(), s.CellsToCheck.begin(), s.CellsToCheck.end());
                    AppendStep(r, std::move(changed));
                    continue;
                }
            }

            // b. Merge phase.
            bool flipped = false;
            while (true) {
                FieldChanges& s = *r.back();
                if (s.CellsToCheck.empty()) break;
                const Coord x = s.CellsToCheck.back();
                const FieldModel& f = *s.FieldModel;
                std::vector<Coord> ys;
                if (IsMovable(f, x) && !ChipConstants::IsSpecial(f.FieldCells().At(x).Chips.back()))
                    ys = GetAdjacentCellsWithColor(f, x, f.FieldCells().At(x).Chips.back());
                if (ys.empty()) {
                    s.CellsToCheck.pop_back();
                    continue;
                }
                const int count = static_cast<int>(s.CellsToCheck.size());
                // With n partners there are 2n - 1 recursive calls, x onto each partner but the
                // first and each partner onto x; two partners make three calls. All copies are
                // taken from r while it is unchanged, so they start from the same board.
                Steps r0 = Copy(r);
                doFlips(r0, x, ys[0], count - 1, -1);
                for (std::size_t i = 0; i < ys.size(); ++i) {
                    if (i > 0) {
                        Steps ri = Copy(r);
                        doFlips(ri, x, ys[i], count - 1, -1);
                        calculate(std::move(ri), d + 1);
                    }
                    Steps back = Copy(r);
                    doFlips(back, ys[i], x, -1, count - 1);
                    calculate(std::move(back), d + 1);
                }
                // The kept line stays at depth d and collects nothing until CellsToCheck is empty,
                // whereas a recursive call begins with a collection pass.
                r = std::move(r0);
                flipped = true;
            }

            // c. Removal pass.
            bool removed = false;
            {
                FieldChanges& s = *r.back();
                FieldModel& f = *s.FieldModel;
                Snapshot snapshot = TakeSnapshot(f);
                // Outside stale mode a block goes only if its run was long enough at the start of
                // the pass and still is. With a blockSize of 10, ten equal chips under a sleeping
                // tile do not count as reached; if a neighbour's removal takes the tile, they wait
                // for the next round.
                std::vector<bool> reached(snapshot.size()), stale(snapshot.size());
                for (std::size_t i = 0; i < snapshot.size(); ++i) reached[i] = TopRun(snapshot[i].second.Chips) >= blockSize;
                for (int i = static_cast<int>(snapshot.size()) - 1; i >= 0; --i) {
                    const Coord c = snapshot[i].first;
                    const int run = TopRun(snapshot[i].second.Chips);
                    if (m_stale) {
                        if (run < blockSize) continue;
                        if (stale[i]) ++m_misbehaviours;
                    } else if (!reached[i] || run < blockSize) {
                        continue;
                    }
                    s.BlockRemoves.push_back({c, run});
                    f.RemoveChipsFromTop(c, run);
                    snapshot[i].second = f.FieldCells().At(c);
                    changed.push_back(c);
                    const ChipArray& rest = snapshot[i].second.Chips;
                    if (!rest.empty() && rest.back() == u's') {
                        s.CollectSleepingTile.push_back(c);
                        f.RemoveChipsFromTop(c, 1);
                        snapshot[i].second = f.FieldCells().At(c);
                        changed.push_back(c);
                    }
                    for (const Coord& nb : GameFieldHelpers::GetAdjacentCellsCoordinates(c)) {
                        if (!f.FieldCells().Contains(nb)) continue;
                        const CellModel& cell = f.FieldCells().At(nb);
                        if (!cell.Chips.empty() && cell.Chips.back() == u's') {
                            s.CollectSleepingTile.push_back(nb);
                            f.RemoveChipsFromTop(nb, 1);
                            changed.push_back(nb);
                            // The snapshot was copied in the board's iteration order, so the board
                            // index also finds the neighbour's entry. The update matters for lower
                            // indices, which this backward loop has yet to visit.
                            const int at = f.FieldCells().IndexOf(nb);
                            if (m_stale) stale[at] = true;
                            else snapshot[at].second = f.FieldCells().At(nb);
                        } else if (cell.CellLockedByChicken) {
                            // Eggs are only recorded and the board stays as it is, so two blocks
                            // removed beside the same cell record two eggs.
                            s.CollectEggs.push_back(nb);
                        } else if (cell.CellLockedByChickenBrown) {
                            s.CollectEggsBrown.push_back(nb);
                        } else {
                            if (cell.WoodPlanks != 0) {
                                f.RemoveWoodPlank(nb);
                                s.WoodRemoves.push_back(nb);
                            }
                            // The cell is looked up again because a plank may just have been taken
                            // from it. One removal can take both a plank and a bomb from the same
                            // neighbour.
                            if (f.FieldCells().At(nb).PepperBombs != 0) {
                                f.RemovePepperBomb(nb);
                                s.PepperBombLaunching.push_back(nb);
                            }
                        }
                    }
                    removed = true;
                }
            }

            // d.
            if (!flipped && !removed) {
                ++stats.FinishedResults;
                finished.push_back(std::move(r));
                return;
            }
            // A round that flipped but removed nothing passes on an empty list. The next round
            // still has to run, since the flips may have uncovered something to collect.
            AppendStep(r, std::move(changed));
        }
    };

    calculate(root, 0);

    // 5. Choose.
    FieldChangesOutcome outcome;
    // Only a strictly higher score replaces the choice, so among equals the line finished first
    // wins, and the visiting order of the search shows in the outcome.
    const Steps* chosen = nullptr;
    float chosenScore = 0.0f;
    for (const auto& r : finished) {
        const float s = score(r);
        if (!chosen || s > chosenScore) {
            chosen = &r;
            chosenScore = s;
        }
    }
    outcome.Stats = stats;
    if (!chosen) return outcome;

    // 6.
    outcome.Result = ToResult(*chosen);
    outcome.Score = chosenScore;
    for (const auto& s : outcome.Result->Changes) outcome.WasMerging = outcome.WasMerging || !s.Flips.empty();
    auto add = [&](const Coord& c) {
        if (!Contains(turn.ChangedCells, c)) turn.ChangedCells.push_back(c);
    };
    FieldChangesTotals& t = outcome.Totals;
    for (const auto& s : outcome.Result->Changes) {
        for (const auto& f : s.Flips) {
            add(f.Source);
            add(f.Target);
        }
        for (const auto& b : s.BlockRemoves) {
            add(b.Cell);
            // Totals count points here, while ScoreOf counts the removed chips themselves.
            t.Score += b.BlockSize * settings.ScorePerChip;
        }
        for (const auto& c : s.CollectCoins) add(c);
        for (const auto& c : s.WoodRemoves) add(c);
        for (const auto& c : s.PepperBombLaunching) add(c);
        for (const auto& c : s.CollectGems) add(c);
        for (const auto& c : s.CollectHeartGems) add(c);
        for (const auto& c : s.CollectStarGems) add(c);
        for (const auto& c : s.CollectEggs) add(c);
        for (const auto& c : s.CollectEggsBrown) add(c);
        for (const auto& c : s.CollectSleepingTile) add(c);
        t.GoldenCoins += static_cast<int>(s.CollectCoins.size());
        t.Wood += static_cast<int>(s.WoodRemoves.size());
        t.Gems += static_cast<int>(s.CollectGems.size());
        t.HeartGems += static_cast<int>(s.CollectHeartGems.size());
        t.StarGems += static_cast<int>(s.CollectStarGems.size());
        t.Eggs += static_cast<int>(s.CollectEggs.size());
        t.EggsBrown += static_cast<int>(s.CollectEggsBrown.size());
        t.SleepingTile += static_cast<int>(s.CollectSleepingTile.size());
    }
    return outcome;
}

} // namespace Client::Runtime::Testing
