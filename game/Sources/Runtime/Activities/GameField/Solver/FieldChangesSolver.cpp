#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Configuration/Board/ChipConstants.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/OverrideLevelConfiguration.h"

namespace Client::Runtime {

FieldChangesSolverSettings FieldChangesSolverSettings::From(const OverrideLevelConfiguration& level,
                                                            const GameConfiguration& configuration) {
    FieldChangesSolverSettings s;
    s.MaxBlockSize = level.MaxBlockSize();
    if (s.MaxBlockSize < 1) {
        Engine::Log::Warning("The level's block size {} is below 1; 1 is used", s.MaxBlockSize);
        s.MaxBlockSize = 1;
    }
    s.MergeDepthThresholdStep = configuration.MergeDepthThresholdStep;
    if (s.MergeDepthThresholdStep < 1) {
        Engine::Log::Warning("MergeDepthThresholdStep {} is below 1; 3 is used", s.MergeDepthThresholdStep);
        s.MergeDepthThresholdStep = 3;
    }
    s.CallBudget = configuration.MergeSearchCallBudget;
    if (s.CallBudget < 1) {
        const int budget = GameConfiguration{}.MergeSearchCallBudget;
        Engine::Log::Warning("MergeSearchCallBudget {} is below 1; {} is used", s.CallBudget, budget);
        s.CallBudget = budget;
    }
    s.ScorePerChip = configuration.ScorePerChip;
    s.Weights = {configuration.TargetProgressionWeight, configuration.MovementSolverMergeWeight,
                 configuration.MovementSolverTilesWeight, configuration.RevealedBlockWeight};
    s.Targets = {level.TargetScore(),     level.TargetCoins(),     level.TargetWoodPlanks(),
                 level.TargetGems(),      level.TargetHeartGems(), level.TargetStarGems(),
                 level.TargetEggs(),      level.TargetEggsBrown(), level.TargetSleepingTile()};
    return s;
}

void WarnCallBudgetReached(std::string_view level, const std::vector<FieldCoordinates>& drop,
                           const FieldChangesSolverSettings& settings, const FieldChangesSearchStats& stats) {
    std::string cells;
    for (const auto& c : drop) {
        if (!cells.empty()) cells.append(", ");
        cells.append("(").append(std::to_string(c.X)).append(", ").append(std::to_string(c.Y)).append(")");
    }
    if (cells.empty()) cells = "no cell";
    Engine::Log::Warning("Level {}: the merge search of the drop at {} reached its budget of {} calls; {} branches "
                         "were not searched and the best result found so far is used",
                         level.empty() ? std::string_view("(unnamed)") : level, cells, settings.CallBudget,
                         stats.DroppedBranches);
}

bool FieldChangesSolverSettings::CollectsChips() const noexcept {
    using E = PepperBombScoreElement;
    auto t = [&](E e) { return Targets[static_cast<int>(e)] > 0; };
    return t(E::Gems) || t(E::SleepingTile) || t(E::GemsHeart) || t(E::GemsStar) || t(E::Coins);
}

namespace {

// The kinds of plain cell entries of a step (planks, bombs, collections, eggs).
enum CellList : int {
    WoodList = 0,
    PepperList,
    CoinList,
    GemList,
    HeartGemList,
    StarGemList,
    EggList,
    BrownEggList,
    SleepingList,
    CellListCount
};

bool IsCollectible(Chip chip) noexcept {
    return chip == ChipConstants::CoinChipId || chip == ChipConstants::GemChipId ||
           chip == ChipConstants::HeartGemChipId || chip == ChipConstants::StarGemChipId;
}

// Two independent 64-bit mixers (splitmix finalisers with different constants).
constexpr std::uint64_t Mix1(std::uint64_t x) noexcept {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}
constexpr std::uint64_t Mix2(std::uint64_t x) noexcept {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ull;
    return x ^ (x >> 33);
}
constexpr std::uint64_t Base1 = 0x9e3779b97f4a7c15ull; // odd multipliers of the polynomial hashes
constexpr std::uint64_t Base2 = 0xd6e8feb86659fd93ull;

int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

struct FieldChangesSolver::Impl {
    struct CellState {
        std::uint32_t Offset = 0; // first chip in the arena
        std::uint32_t Length = 0;
        std::int32_t Wood = 0;
        std::int32_t Pepper = 0;
    };
    // One entry of the table of explored positions: a 128-bit fingerprint of what the
    // continuation of a call reads, and the smallest depth at which it was searched.
    struct Seen {
        std::uint64_t Key1 = 0;
        std::uint64_t Key2 = 0;
        int Depth = 0;
        bool Used = false;
    };
    struct Fingerprint {
        std::uint64_t Key1, Key2;
    };
    struct Undo {
        int Cell;
        int OldRun;
        CellState Old;
    };
    struct FlipEntry {
        int Source, Target, Count, Step;
    };
    struct RemoveEntry {
        int Cell, Size, Step;
    };
    struct CellEntry {
        int Cell, Step;
        CellList List;
    };
    using ListCounts = std::array<int, CellListCount>;
    // Everything a branch restores on return.
    struct Mark {
        std::size_t Undo, Flips, Removes, Cells, Arena, Saved, Destroyed;
        ListCounts Counts;
        int Steps;
        std::int64_t Removed;
    };

    // Topology, kept while the board's coordinates stay the same.
    std::vector<FieldCoordinates> coords;
    std::unordered_map<FieldCoordinates, int> index;
    std::vector<std::array<int, 6>> neighbours;
    std::vector<int> component; // connected part of the board of each cell
    int components = 0;
    int n = 0;
    int words = 0;

    // Per solve.
    std::vector<std::uint8_t> staticLocked, chicken, chickenBrown, beforeNonEmpty;
    std::vector<Chip> beforeTop;
    FieldChangesSolverSettings settings;
    TargetArray counters{};
    std::optional<ResultScoreModel> scoring;
    bool collects = false;
    int emptyTilesNum = 0;
    float bestScore = 0.0f;
    int awake = -1;
    bool awakeCleared = false;
    FieldChangesSearchStats stats;

    // The board being searched and what is derived from it.
    std::vector<CellState> state;
    std::vector<int> topRun;
    std::vector<std::uint8_t> isFree, isRevealed;
    std::vector<std::uint64_t> runBits, collectBits, passBits;
    int freeCount = 0;
    int revealedCount = 0;
    std::vector<std::uint64_t> cellKey1, cellKey2;   // fingerprint of each cell as it last was fingerprinted
    std::vector<std::uint8_t> dirty;                 // changed since
    std::vector<int> dirtyCells;
    std::vector<std::uint64_t> partHash1, partHash2; // sum of the cell fingerprints per component
    std::vector<Chip> arena;
    std::vector<Undo> undo;
    // Chips on the board by symbol (symbols below 128), and the chips removed or
    // collected, for undoing.
    static constexpr int Symbols = 128;
    std::array<int, Symbols> chipCount{};
    std::vector<std::pair<int, int>> destroyed;

    // The result being built: every step's entries, tagged with their step.
    std::vector<FlipEntry> flips;
    std::vector<RemoveEntry> removes;
    std::vector<CellEntry> cellEntries; // wood, pepper, collections and eggs, in order
    ListCounts counts{};
    int steps = 1;
    std::int64_t removedSum = 0;
    std::vector<int> cellsToCheck, pending, saved, kept;

    // Explored positions (open addressing; a full table overwrites, which only loses hits).
    std::vector<Seen> seen;
    std::size_t seenCount = 0;
    std::vector<int> partStamp;
    int stamp = 0;
    std::int64_t callBudget = 0;
    bool budgetReached = false;
    // Read every CancelCheckCalls calls; once it is cancelled no new call starts (as past the
    // budget) and Solve throws OperationCanceledError.
    Engine::CancellationToken cancel = Engine::CancellationToken::None();
    bool canceled = false;
    static constexpr std::int64_t CancelCheckCalls = 1024;

    // The best finished result so far.
    bool haveBest = false;
    float bestFinished = 0.0f;
    std::vector<FlipEntry> bestFlips;
    std::vector<RemoveEntry> bestRemoves;
    std::vector<CellEntry> bestCells;
    int bestSteps = 0;
    std::vector<CellState> bestState;
    std::vector<Chip> bestArena;

    // ---- board ----

    void PrepareTopology(const ReadonlyFieldModel& board) {
        const auto& cells = board.FieldCells();
        bool same = cells.size() == coords.size();
        for (std::size_t i = 0; same && i < cells.size(); ++i) same = cells[i].first == coords[i];
        if (same) return;
        n = static_cast<int>(cells.size());
        words = (n + 63) / 64;
        coords.clear();
        index.clear();
        index.reserve(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            coords.push_back(cells[i].first);
            index.emplace(cells[i].first, static_cast<int>(i));
        }
        neighbours.assign(cells.size(), {});
        for (int i = 0; i < n; ++i) {
            const AdjacentCells around = GameFieldHelpers::AdjacentCoordinates(coords[i]);
            for (int k = 0; k < 6; ++k) {
                const auto it = index.find(around[k]);
                neighbours[i][k] = it == index.end() ? -1 : it->second;
            }
        }
        component.assign(cells.size(), -1);
        components = 0;
        std::vector<int> stack;
        for (int i = 0; i < n; ++i) {
            if (component[i] >= 0) continue;
            component[i] = components;
            stack.push_back(i);
            while (!stack.empty()) {
                const int c = stack.back();
                stack.pop_back();
                for (const int j : neighbours[c])
                    if (j >= 0 && component[j] < 0) {
                        component[j] = components;
                        stack.push_back(j);
                    }
            }
            ++components;
        }
    }

    int IndexOf(const FieldCoordinates& c) const {
        const auto it = index.find(c);
        return it == index.end() ? -1 : it->second;
    }

    Chip Top(int i) const { return arena[state[i].Offset + state[i].Length - 1]; }

    bool Movable(int i) const {
        const CellState& s = state[i];
        return s.Length > 0 && !staticLocked[i] && s.Wood < 1 && s.Pepper < 1;
    }

    static void SetBit(std::vector<std::uint64_t>& bits, int i, bool on) {
        const std::uint64_t mask = std::uint64_t{1} << (i & 63);
        if (on) bits[i >> 6] |= mask;
        else bits[i >> 6] &= ~mask;
    }

    int ScanRun(const CellState& s) const {
        if (s.Length == 0) return 0;
        const Chip* chips = arena.data() + s.Offset;
        const Chip top = chips[s.Length - 1];
        int run = 1;
        for (std::uint32_t k = s.Length - 1; k > 0 && chips[k - 1] == top; --k) ++run;
        return run;
    }

    // A cell's fingerprints: its place, stack (two polynomial hashes of the chips),
    // planks and bombs, mixed so that the sums over many cells do not cancel.
    std::pair<std::uint64_t, std::uint64_t> CellKeys(int i, const CellState& s) const {
        std::uint64_t h1 = 0, h2 = 0;
        const Chip* chips = arena.data() + s.Offset;
        for (std::uint32_t k = 0; k < s.Length; ++k) {
            h1 = h1 * Base1 + static_cast<std::uint64_t>(chips[k]) + 1;
            h2 = h2 * Base2 + static_cast<std::uint64_t>(chips[k]) + 1;
        }
        const std::uint64_t wood = static_cast<std::uint32_t>(s.Wood), pepper = static_cast<std::uint32_t>(s.Pepper);
        const std::uint64_t place = static_cast<std::uint64_t>(i + 1), length = s.Length;
        return {Mix1(h1 + place * 0x8cb92ba72f3d8dd7ull + length * 0x52dce729da3ed5b5ull + wood * 0xa0761d6478bd642full +
                     pepper * 0xe7037ed1a0b428dbull),
                Mix2(h2 ^ (place * 0x589965cc75374cc3ull + length * 0x1d8e4e27c47d124full + wood * 0x3c6ef372fe94f82bull +
                           pepper * 0xbb67ae8584caa73bull))};
    }

    // Stores a cell's state with its top run length and brings the derived counts and
    // sets up to date; its fingerprint is brought up to date when next taken.
    void Apply(int i, const CellState& s, int run) {
        if (!dirty[i]) {
            dirty[i] = 1;
            dirtyCells.push_back(i);
        }
        state[i] = s;
        topRun[i] = run;
        const bool free = s.Length == 0 && !staticLocked[i] && s.Wood <= 0 && s.Pepper <= 0;
        const bool revealed = s.Length > 0 && beforeNonEmpty[i] && Top(i) != beforeTop[i];
        freeCount += static_cast<int>(free) - static_cast<int>(isFree[i]);
        revealedCount += static_cast<int>(revealed) - static_cast<int>(isRevealed[i]);
        isFree[i] = free;
        isRevealed[i] = revealed;
        SetBit(runBits, i, run >= settings.MaxBlockSize);
        SetBit(collectBits, i, s.Length > 0 && IsCollectible(Top(i)));
    }

    void Change(int i, const CellState& s, int run) {
        undo.push_back({i, topRun[i], state[i]});
        Apply(i, s, run);
    }
    void Change(int i, const CellState& s) { Change(i, s, topRun[i]); } // same stack

    // Takes count chips off the top of a stack and off the board.
    void Destroy(int i, std::uint32_t count) {
        const Chip chip = Top(i);
        if (chip < Symbols) {
            chipCount[chip] -= static_cast<int>(count);
            destroyed.emplace_back(static_cast<int>(chip), static_cast<int>(count));
        }
        Shorten(i, count);
    }

    void Shorten(int i, std::uint32_t count) {
        CellState s = state[i];
        s.Length -= count;
        const int run = static_cast<int>(count) < topRun[i] ? topRun[i] - static_cast<int>(count) : ScanRun(s);
        Change(i, s, run);
    }

    // Puts count chips of one kind on top of a stack; extends in place when the stack
    // ends the arena (chips below any saved length are never overwritten).
    void Extend(int i, Chip chip, std::uint32_t count) {
        CellState s = state[i];
        if (s.Offset + s.Length != arena.size()) {
            const std::size_t offset = arena.size();
            arena.resize(offset + s.Length);
            std::copy_n(arena.begin() + s.Offset, s.Length, arena.begin() + static_cast<std::ptrdiff_t>(offset));
            s.Offset = static_cast<std::uint32_t>(offset);
        }
        const int run = s.Length > 0 && Top(i) == chip ? topRun[i] + static_cast<int>(count) : static_cast<int>(count);
        arena.insert(arena.end(), count, chip);
        s.Length += count;
        Change(i, s, run);
    }

    void Load(const ReadonlyFieldModel& board) {
        const auto& cells = board.FieldCells();
        arena.clear();
        state.assign(n, {});
        topRun.assign(n, 0);
        isFree.assign(n, 0);
        isRevealed.assign(n, 0);
        runBits.assign(words, 0);
        collectBits.assign(words, 0);
        passBits.assign(words, 0);
        staticLocked.assign(n, 0);
        chicken.assign(n, 0);
        chickenBrown.assign(n, 0);
        beforeNonEmpty.assign(n, 0);
        beforeTop.assign(n, 0);
        freeCount = 0;
        revealedCount = 0;
        chipCount.fill(0);
        destroyed.clear();
        cellKey1.assign(n, 0); // an empty sum: every cell is fingerprinted at the first Take
        cellKey2.assign(n, 0);
        dirty.assign(n, 0);
        dirtyCells.clear();
        partHash1.assign(components, 0);
        partHash2.assign(components, 0);
        partStamp.assign(components, 0);
        stamp = 0;
        for (int i = 0; i < n; ++i) {
            const CellModel& cell = cells[i].second;
            staticLocked[i] = cell.CellLockedByChicken || cell.CellLockedByChickenBrown || cell.CellLockedByRv ||
                              cell.MovesToUnlock > 0 || cell.ScoreToUnlock > 0 || cell.CellHardLocked;
            chicken[i] = cell.CellLockedByChicken;
            chickenBrown[i] = cell.CellLockedByChickenBrown;
            beforeNonEmpty[i] = !cell.Chips.empty();
            beforeTop[i] = cell.Chips.empty() ? Chip{0} : cell.Chips.back();
            CellState s;
            s.Offset = static_cast<std::uint32_t>(arena.size());
            s.Length = static_cast<std::uint32_t>(cell.Chips.size());
            s.Wood = cell.WoodPlanks;
            s.Pepper = cell.PepperBombs;
            arena.insert(arena.end(), cell.Chips.begin(), cell.Chips.end());
            for (const Chip chip : cell.Chips)
                if (chip < Symbols) ++chipCount[chip];
            Apply(i, s, ScanRun(s));
        }
    }

    // ---- result ----

    int Step() const { return steps - 1; }

    void AddCell(CellList list, int cell) {
        cellEntries.push_back({cell, Step(), list});
        ++counts[list];
    }

    Mark Save() {
        Mark m;
        m.Undo = undo.size();
        m.Flips = flips.size();
        m.Removes = removes.size();
        m.Cells = cellEntries.size();
        m.Counts = counts;
        m.Arena = arena.size();
        m.Saved = saved.size();
        m.Destroyed = destroyed.size();
        m.Steps = steps;
        m.Removed = removedSum;
        saved.insert(saved.end(), cellsToCheck.begin(), cellsToCheck.end());
        return m;
    }

    void Restore(const Mark& m) {
        for (std::size_t k = undo.size(); k > m.Undo; --k) {
            const Undo& u = undo[k - 1];
            Apply(u.Cell, u.Old, u.OldRun);
        }
        undo.resize(m.Undo);
        flips.resize(m.Flips);
        removes.resize(m.Removes);
        cellEntries.resize(m.Cells);
        counts = m.Counts;
        steps = m.Steps;
        removedSum = m.Removed;
        cellsToCheck.assign(saved.begin() + static_cast<std::ptrdiff_t>(m.Saved), saved.end());
        saved.resize(m.Saved);
        arena.resize(m.Arena);
        for (std::size_t k = destroyed.size(); k > m.Destroyed; --k) chipCount[destroyed[k - 1].first] += destroyed[k - 1].second;
        destroyed.resize(m.Destroyed);
    }

    float Score() const {
        ResultTotals t;
        t.Flips = static_cast<int>(flips.size());
        t.PepperBombs = counts[PepperList];
        t.FreeCells = freeCount;
        t.RevealedCells = revealedCount;
        t.Progress = {ClampToInt(removedSum), counts[CoinList],     counts[WoodList],
                      counts[GemList],         counts[HeartGemList], counts[StarGemList],
                      counts[EggList],         counts[BrownEggList], counts[SleepingList]};
        return scoring->Score(t, emptyTilesNum);
    }

    void Finish() {
        ++stats.FinishedResults;
        const float score = Score();
        if (haveBest && !(score > bestFinished)) return;
        haveBest = true;
        bestFinished = score;
        bestFlips = flips;
        bestRemoves = removes;
        bestCells = cellEntries;
        bestSteps = steps;
        bestArena.clear();
        bestState = state;
        for (auto& s : bestState) {
            const std::uint32_t offset = static_cast<std::uint32_t>(bestArena.size());
            bestArena.insert(bestArena.end(), arena.begin() + s.Offset, arena.begin() + s.Offset + s.Length);
            s.Offset = offset;
        }
    }

    // Moves the top run of a onto b and updates the work list: the receiving cell
    // ends the list, so it is checked next.
    void DoFlips(int a, int b, int sourceIndex, int targetIndex) {
        const int count = topRun[a];
        const Chip chip = Top(a);
        Shorten(a, static_cast<std::uint32_t>(count));
        Extend(b, chip, static_cast<std::uint32_t>(count));
        flips.push_back({a, b, count, Step()});
        if (sourceIndex != -1) cellsToCheck.erase(cellsToCheck.begin() + sourceIndex);
        cellsToCheck.push_back(a);
        if (targetIndex != -1) cellsToCheck.erase(cellsToCheck.begin() + targetIndex);
        cellsToCheck.push_back(b);
    }

    void NewStep() {
        ++steps;
        cellsToCheck.swap(pending);
        pending.clear();
    }

    // Takes one coin or gem (or the awake sleeping tile) off every stack showing one,
    // from the last cell to the first. True when anything was taken.
    bool CollectionPass() {
        pending.clear();
        bool any = false;
        for (int w = words - 1; w >= 0; --w) {
            std::uint64_t bits = collectBits[w];
            if (awake >= 0 && (awake >> 6) == w) bits |= std::uint64_t{1} << (awake & 63);
            while (bits) {
                const int b = 63 - std::countl_zero(bits);
                bits &= ~(std::uint64_t{1} << b);
                const int i = w * 64 + b;
                if (state[i].Length == 0) continue;
                const Chip top = Top(i);
                CellList list;
                if (top == ChipConstants::CoinChipId) list = CoinList;
                else if (top == ChipConstants::GemChipId) list = GemList;
                else if (top == ChipConstants::HeartGemChipId) list = HeartGemList;
                else if (top == ChipConstants::StarGemChipId) list = StarGemList;
                else if (top == ChipConstants::SleepingChipId && i == awake) {
                    list = SleepingList;
                    awake = -1;
                    awakeCleared = true;
                } else {
                    continue;
                }
                AddCell(list, i);
                Destroy(i, 1);
                pending.push_back(i);
                any = true;
            }
        }
        return any;
    }

    // Removes every top run of at least the block size, from the last cell to the
    // first, and hits the neighbours. True when anything was removed. A cell counts
    // when its run reached the block size as the pass began; its run is measured as
    // it stands, since a neighbour's removal may have collected its top sleeping tile.
    bool RemovalPass() {
        pending.clear();
        bool any = false;
        std::copy(runBits.begin(), runBits.end(), passBits.begin());
        for (int w = words - 1; w >= 0; --w) {
            std::uint64_t bits = passBits[w];
            while (bits) {
                const int b = 63 - std::countl_zero(bits);
                bits &= ~(std::uint64_t{1} << b);
                const int i = w * 64 + b;
                const int run = topRun[i];
                if (run < settings.MaxBlockSize) continue;
                removes.push_back({i, run, Step()});
                removedSum += run;
                Destroy(i, static_cast<std::uint32_t>(run));
                pending.push_back(i);
                if (state[i].Length > 0 && Top(i) == ChipConstants::SleepingChipId) {
                    AddCell(SleepingList, i);
                    Destroy(i, 1);
                    pending.push_back(i);
                }
                for (const int j : neighbours[i]) {
                    if (j < 0) continue;
                    if (state[j].Length > 0 && Top(j) == ChipConstants::SleepingChipId) {
                        AddCell(SleepingList, j);
                        Destroy(j, 1);
                        pending.push_back(j);
                    } else if (chicken[j]) {
                        AddCell(EggList, j);
                    } else if (chickenBrown[j]) {
                        AddCell(BrownEggList, j);
                    } else {
                        CellState s = state[j];
                        if (s.Wood != 0) {
                            --s.Wood;
                            Change(j, s);
                            AddCell(WoodList, j);
                        }
                        if (s.Pepper != 0) {
                            --s.Pepper;
                            Change(j, s);
                            AddCell(PepperList, j);
                        }
                    }
                }
                any = true;
            }
        }
        return any;
    }

    // ---- explored positions ----
    //
    // What a call does from its start depends on the board, the work list, the totals
    // that the score reads, the awake cell, its depth and the best score so far. Two
    // calls that agree on all but the last two (the later one at least as deep) search
    // alike, except that the later one prunes at least as much (the best score only
    // grows, and pruning cuts more with depth and with the best score): each result it
    // finishes was finished by the earlier one with the same score, and none of its
    // scores exceeds the best score the earlier one left. So it can change neither the
    // choice (the first of equal scores wins) nor the pruning of later calls, and is
    // skipped. Parts of the board that no work can reach (connected parts holding no
    // listed cell, no block and nothing to collect) are never read again; of them only
    // their free and revealed cells count, and those are in the totals.

    static constexpr std::size_t MaxSeen = std::size_t{1} << 14; // 384 KB: stays in the cache
    static constexpr int Probes = 4;

    // Whether the merge phase takes x off the work list without a flip.
    bool Idle(int x) const {
        if (x < 0 || !Movable(x) || ChipConstants::IsSpecial(Top(x))) return true;
        const Chip chip = Top(x);
        for (const int y : neighbours[x])
            if (y >= 0 && Movable(y) && Top(y) == chip) return false;
        return true;
    }

    // Whether x stays idle for the rest of the search: off the board, or its top run is
    // an ordinary colour below the block size holding every chip of that colour on
    // the board. No neighbour can then ever show that colour, so x never flips, and
    // its run never grows; a hit on it can change its locks only.
    bool IdleForGood(int x) const {
        if (x < 0) return true;
        if (state[x].Length == 0) return false;
        const Chip top = Top(x);
        return top < Symbols && !ChipConstants::IsSpecial(top) && topRun[x] < settings.MaxBlockSize &&
               chipCount[top] == topRun[x];
    }

    // Whether the collection pass would take anything.
    bool Collectable() const {
        if (!collects) return false;
        for (int w = 0; w < words; ++w)
            if (collectBits[w]) return true;
        return awake >= 0 && state[awake].Length > 0 && Top(awake) == ChipConstants::SleepingChipId;
    }

    Fingerprint Take() {
        // When nothing is to be collected, the merge phase starts by dropping the idle
        // cells at the end of the work list; positions that differ only there continue
        // alike.
        std::size_t listed = cellsToCheck.size();
        if (!Collectable())
            while (listed > 0 && Idle(cellsToCheck[listed - 1])) --listed;
        // Cells idle for good are dropped wherever they are reached: they are left out.
        kept.clear();
        for (std::size_t k = 0; k < listed; ++k)
            if (!IdleForGood(cellsToCheck[k])) kept.push_back(cellsToCheck[k]);

        for (const int i : dirtyCells) {
            const auto [key1, key2] = CellKeys(i, state[i]);
            partHash1[component[i]] += key1 - cellKey1[i];
            partHash2[component[i]] += key2 - cellKey2[i];
            cellKey1[i] = key1;
            cellKey2[i] = key2;
            dirty[i] = 0;
        }
        dirtyCells.clear();

        ++stamp;
        auto reach = [&](int i) { partStamp[component[i]] = stamp; };
        for (const int x : kept) reach(x);
        for (int w = 0; w < words; ++w) {
            std::uint64_t bits = runBits[w] | (collects ? collectBits[w] : 0);
            while (bits) {
                const int b = std::countr_zero(bits);
                bits &= bits - 1;
                reach(w * 64 + b);
            }
        }
        if (collects && awake >= 0) reach(awake);

        std::uint64_t k1 = 0, k2 = 0;
        for (int p = 0; p < components; ++p)
            if (partStamp[p] == stamp) {
                k1 += Mix1(partHash1[p] ^ Mix2(static_cast<std::uint64_t>(p) + 1));
                k2 += Mix2(partHash2[p] + Mix1(static_cast<std::uint64_t>(p) + 7));
            }
        auto fold = [&](std::int64_t v) {
            k1 = Mix1(k1 ^ static_cast<std::uint64_t>(v)) * Base1;
            k2 = Mix2(k2 + static_cast<std::uint64_t>(v)) * Base2;
        };
        // The work list as two polynomial hashes (cheap: it can be long).
        std::uint64_t l1 = kept.size(), l2 = kept.size();
        for (const int cell : kept) {
            const std::uint64_t x = static_cast<std::uint64_t>(cell + 2);
            l1 = l1 * Base1 + x;
            l2 = l2 * Base2 + x;
        }
        k1 = Mix1(k1 ^ l1) * Base1;
        k2 = Mix2(k2 + l2) * Base2;
        fold(freeCount);
        fold(revealedCount);
        fold(static_cast<std::int64_t>(flips.size()));
        fold(removedSum);
        for (const int c : counts) fold(c);
        fold(awake);
        return {k1, k2};
    }

    std::size_t Slot(const Fingerprint& f, int probe) const {
        return (static_cast<std::size_t>(f.Key1) + static_cast<std::size_t>(probe)) & (seen.size() - 1);
    }

    bool WasSearched(const Fingerprint& f, int depth) const {
        for (int k = 0; k < Probes; ++k) {
            const Seen& e = seen[Slot(f, k)];
            if (!e.Used) return false;
            if (e.Key1 == f.Key1 && e.Key2 == f.Key2) return e.Depth <= depth;
        }
        return false;
    }

    void Remember(const Fingerprint& f, int depth) {
        if (seenCount * 2 >= seen.size() && seen.size() < MaxSeen) {
            std::vector<Seen> old(seen.size() * 2);
            old.swap(seen);
            seenCount = 0;
            for (const Seen& e : old)
                if (e.Used) Remember({e.Key1, e.Key2}, e.Depth);
        }
        for (int k = 0; k < Probes; ++k) {
            Seen& e = seen[Slot(f, k)];
            if (!e.Used) {
                e = {f.Key1, f.Key2, depth, true};
                ++seenCount;
                return;
            }
            if (e.Key1 == f.Key1 && e.Key2 == f.Key2) {
                e.Depth = std::min(e.Depth, depth);
                return;
            }
        }
        seen[Slot(f, 0)] = {f.Key1, f.Key2, depth, true}; // full: the older entry is lost
    }

    void Search(int depth) {
        if (stats.Calls % CancelCheckCalls == 0 && !canceled && cancel.IsCancellationRequested()) {
            canceled = true;
            callBudget = stats.Calls;
        }
        if (stats.Calls >= callBudget) { // past the budget: not searched
            budgetReached = true;
            ++stats.DroppedBranches;
            return;
        }
        ++stats.Calls;
        const float score = Score();
        if (depth >= settings.MergeDepthThresholdStep && score < bestScore) {
            if (IsPruned(depth, settings.MergeDepthThresholdStep, score, bestScore)) {
                ++stats.AbandonedBranches;
                return;
            }
        } else if (score > bestScore) {
            bestScore = score;
        }

        // (A position searched before left a best score of at least this one's score,
        // so the update above changed nothing if it is skipped here.)
        const Fingerprint fingerprint = Take();
        if (depth > 0 && WasSearched(fingerprint, depth)) {
            ++stats.Transpositions;
            return;
        }
        const int awakeAtStart = awake;
        struct Recall {
            Impl& s;
            const Fingerprint& f;
            int depth, awake;
            ~Recall() {
                // A call that collected the awake tile changed what later calls see.
                if (!s.budgetReached && s.awake == awake) s.Remember(f, depth);
            }
        } recall{*this, fingerprint, depth, awakeAtStart};
        SearchFrom(depth);
    }

    void SearchFrom(int depth) {

        while (true) {
            if (collects && CollectionPass()) {
                pending.insert(pending.end(), cellsToCheck.begin(), cellsToCheck.end());
                NewStep();
                continue;
            }

            bool flipped = false;
            while (!cellsToCheck.empty()) {
                const int x = cellsToCheck.back();
                if (x < 0 || !Movable(x) || ChipConstants::IsSpecial(Top(x))) {
                    cellsToCheck.pop_back();
                    continue;
                }
                const Chip chip = Top(x);
                std::array<int, 6> matching;
                int count = 0;
                for (const int y : neighbours[x])
                    if (y >= 0 && Movable(y) && Top(y) == chip) matching[count++] = y;
                if (count == 0) {
                    cellsToCheck.pop_back();
                    continue;
                }
                const int last = static_cast<int>(cellsToCheck.size()) - 1;
                for (int i = 0; i < count; ++i) {
                    if (i > 0) Branch(x, matching[i], last, -1, depth + 1);
                    Branch(matching[i], x, -1, last, depth + 1);
                }
                DoFlips(x, matching[0], last, -1);
                flipped = true;
            }

            const bool removed = RemovalPass();
            if (!flipped && !removed) {
                Finish();
                return;
            }
            NewStep();
        }
    }

    // Searches one branch on a copy of the position; past the call budget the branch
    // is dropped and only the continuations already running go on.
    void Branch(int source, int target, int sourceIndex, int targetIndex, int depth) {
        if (budgetReached) {
            ++stats.DroppedBranches;
            return;
        }
        const Mark m = Save();
        DoFlips(source, target, sourceIndex, targetIndex);
        Search(depth);
        Restore(m);
    }

    FieldChangesResult BuildBest(const ReadonlyFieldModel& board) const {
        FieldChangesResult result;
        result.Changes.resize(static_cast<std::size_t>(bestSteps));
        for (const auto& f : bestFlips)
            result.Changes[f.Step].Flips.push_back({coords[f.Source], coords[f.Target], f.Count});
        for (const auto& r : bestRemoves) result.Changes[r.Step].BlockRemoves.push_back({coords[r.Cell], r.Size});
        static constexpr std::vector<FieldCoordinates> FieldChanges::*members[CellListCount] = {
            &FieldChanges::WoodRemoves,      &FieldChanges::PepperBombLaunching, &FieldChanges::CollectCoins,
            &FieldChanges::CollectGems,      &FieldChanges::CollectHeartGems,    &FieldChanges::CollectStarGems,
            &FieldChanges::CollectEggs,      &FieldChanges::CollectEggsBrown,    &FieldChanges::CollectSleepingTile};
        for (const auto& e : bestCells) (result.Changes[e.Step].*members[e.List]).push_back(coords[e.Cell]);

        FieldCellsMap cells;
        cells.Reserve(static_cast<std::size_t>(n));
        const auto& before = board.FieldCells();
        for (int i = 0; i < n; ++i) {
            CellModel cell = before[i].second;
            const CellState& s = bestState[i];
            cell.Chips.assign(bestArena.begin() + s.Offset, bestArena.begin() + s.Offset + s.Length);
            cell.WoodPlanks = s.Wood;
            cell.PepperBombs = s.Pepper;
            cells.Add(coords[i], std::move(cell));
        }
        result.Changes.back().FieldModel = std::make_shared<FieldModel>(std::move(cells));
        return result;
    }

    std::size_t BufferBytes() const {
        std::size_t bytes = arena.capacity() * sizeof(Chip) + bestArena.capacity() * sizeof(Chip) +
                            undo.capacity() * sizeof(Undo) + flips.capacity() * sizeof(FlipEntry) +
                            bestFlips.capacity() * sizeof(FlipEntry) + removes.capacity() * sizeof(RemoveEntry) +
                            bestRemoves.capacity() * sizeof(RemoveEntry) +
                            (cellEntries.capacity() + bestCells.capacity()) * sizeof(CellEntry) +
                            (cellsToCheck.capacity() + pending.capacity() + saved.capacity()) * sizeof(int) +
                            (state.capacity() + bestState.capacity()) * sizeof(CellState) +
                            seen.capacity() * sizeof(Seen) +
                            (cellKey1.capacity() + cellKey2.capacity() + partHash1.capacity() + partHash2.capacity()) *
                                sizeof(std::uint64_t);
        return bytes;
    }
};

bool FieldChangesSolver::IsPruned(int depth, int thresholdStep, float score, float best) noexcept {
    if (depth < thresholdStep || !(score < best)) return false;
    // A best of 0 cuts every lower score: the ratio is infinite.
    if (best == 0.0f) return true;
    const int k = depth / thresholdStep;
    return 1.0f - score / best > 1.0f / static_cast<float>(3 * k);
}

FieldChangesSolver::FieldChangesSolver() : m_impl(std::make_unique<Impl>()) {}
FieldChangesSolver::~FieldChangesSolver() = default;

FieldChangesOutcome FieldChangesSolver::Solve(const ReadonlyFieldModel& board, const FieldChangesSolverSettings& settings,
                                              const TargetArray& counters, FieldChangesTurn& turn,
                                              const Engine::CancellationToken& cancel) {
    Impl& s = *m_impl;
    cancel.ThrowIfCancellationRequested();
    s.settings = settings;
    if (s.settings.MaxBlockSize < 1) {
        Engine::Log::Warning("The block size {} is below 1; 1 is used", s.settings.MaxBlockSize);
        s.settings.MaxBlockSize = 1;
    }
    if (s.settings.MergeDepthThresholdStep < 1) {
        Engine::Log::Warning("MergeDepthThresholdStep {} is below 1; 3 is used", s.settings.MergeDepthThresholdStep);
        s.settings.MergeDepthThresholdStep = 3;
    }
    s.counters = counters;
    s.scoring.emplace(s.settings.Targets, counters, s.settings.Weights);
    s.collects = s.settings.CollectsChips();
    s.stats = {};

    s.PrepareTopology(board);
    s.Load(board);
    s.emptyTilesNum = s.freeCount;

    // First-merge rule: the first solve that can merge anything looks at the whole board.
    if (turn.FirstMerge) {
        const std::size_t count = turn.ChangedCells.size();
        for (std::size_t c = 0; c < count; ++c) {
            const int i = s.IndexOf(turn.ChangedCells[c]);
            if (i < 0 || s.state[i].Length == 0) continue;
            const Chip top = s.Top(i);
            bool matches = false;
            for (const int j : s.neighbours[i]) matches = matches || (j >= 0 && s.Movable(j) && s.Top(j) == top);
            if (matches) {
                turn.ChangedCells.insert(turn.ChangedCells.end(), s.coords.begin(), s.coords.end());
                turn.FirstMerge = false;
                break;
            }
        }
    }

    s.cellsToCheck.clear();
    for (const auto& c : turn.ChangedCells) s.cellsToCheck.push_back(s.IndexOf(c));
    s.pending.clear();
    s.saved.clear();
    s.undo.clear();
    s.flips.clear();
    s.removes.clear();
    s.cellEntries.clear();
    s.counts = {};
    s.steps = 1;
    s.removedSum = 0;
    s.awake = turn.AwakeSleepingTile ? s.IndexOf(*turn.AwakeSleepingTile) : -1;
    s.awakeCleared = false;
    s.bestScore = 0.0f;
    s.haveBest = false;
    s.callBudget = std::max<std::int64_t>(s.settings.CallBudget, 1);
    s.budgetReached = false;
    s.cancel = cancel;
    s.canceled = false;
    // Every solve starts from the same small table, so that which positions it
    // remembers (and so its calls and where a budget stops it) depends on its input only.
    s.seen.assign(256, Impl::Seen{});
    s.seenCount = 0;

    s.Search(0);
    s.cancel = Engine::CancellationToken::None();
    if (s.canceled) throw Engine::OperationCanceledError("The merge search was cancelled.");

    if (s.awakeCleared) turn.AwakeSleepingTile.reset();
    s.stats.BudgetReached = s.budgetReached;

    FieldChangesOutcome outcome;
    outcome.ChangedCellsAtSearchStart = turn.ChangedCells.size();
    if (s.haveBest) {
        outcome.Result = s.BuildBest(board);
        outcome.Score = s.bestFinished;
        outcome.WasMerging = !s.bestFlips.empty();
        auto touch = [&](const FieldCoordinates& c) {
            if (std::find(turn.ChangedCells.begin(), turn.ChangedCells.end(), c) == turn.ChangedCells.end())
                turn.ChangedCells.push_back(c);
        };
        std::int64_t score = 0;
        FieldChangesTotals& t = outcome.Totals;
        for (const auto& step : outcome.Result->Changes) {
            for (const auto& f : step.Flips) {
                touch(f.Source);
                touch(f.Target);
            }
            for (const auto& r : step.BlockRemoves) {
                touch(r.Cell);
                score += static_cast<std::int64_t>(r.BlockSize) * settings.ScorePerChip;
            }
            for (const auto* list : {&step.CollectCoins, &step.WoodRemoves, &step.PepperBombLaunching, &step.CollectGems,
                                     &step.CollectHeartGems, &step.CollectStarGems, &step.CollectEggs,
                                     &step.CollectEggsBrown, &step.CollectSleepingTile})
                for (const auto& c : *list) touch(c);
            t.GoldenCoins += static_cast<int>(step.CollectCoins.size());
            t.Wood += static_cast<int>(step.WoodRemoves.size());
            t.Gems += static_cast<int>(step.CollectGems.size());
            t.HeartGems += static_cast<int>(step.CollectHeartGems.size());
            t.StarGems += static_cast<int>(step.CollectStarGems.size());
            t.Eggs += static_cast<int>(step.CollectEggs.size());
            t.EggsBrown += static_cast<int>(step.CollectEggsBrown.size());
            t.SleepingTile += static_cast<int>(step.CollectSleepingTile.size());
        }
        t.Score = ClampToInt(score);
    }
    s.stats.BufferBytes = s.BufferBytes();
    outcome.Stats = s.stats;
    return outcome;
}

} // namespace Client::Runtime
