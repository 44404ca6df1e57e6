#pragma once

// The positions that bench_solver measures, shared with the solver tests that pin their
// chosen results and compare them with the plain search.
//   NoMerge/N               hex boards of N cells where nothing can merge
//   Typical/N/C/rho         1000 seeded random positions (C colours, rho = filled share x 10)
//   Cluster/M               M connected equal tops that can never complete a block
//   IndependentPairs/P      P separate pairs of equal tops, all to be checked
//   OneColour/N             N cells of one colour that can never complete a block
//   FirstMerge/<preset>     a level's first solve, which looks at the whole board

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/Sources/Runtime/Activities/GameField/FieldModel.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/Solver/FieldChangesSolver.h"
#include "game/Sources/Runtime/Configuration/Board/ChipText.h"
#include "game/Sources/Runtime/Configuration/CellConfigurationExtensions.h"

namespace SolverFixtures {

using namespace Client::Runtime;
using C = FieldCoordinates;

struct Position {
    FieldModel board;
    std::vector<C> changed;
    bool firstMerge = false;
};

// One fixture: its name, its positions and the settings they are solved with.
struct Fixture {
    std::string name;
    std::vector<Position> positions;
    FieldChangesSolverSettings settings;
};

// Cells of a hexagon of the given radius, centre first, then ring by ring.
inline std::vector<C> Hexagon(int radius) {
    std::vector<C> cells;
    for (int ring = 0; ring <= radius; ++ring)
        for (int q = -ring; q <= ring; ++q)
            for (int r = -ring; r <= ring; ++r) {
                const int s = -q - r;
                if (std::max({std::abs(q), std::abs(r), std::abs(s)}) != ring) continue;
                // Axial to this board's columns: odd columns sit half a cell higher.
                cells.push_back({q, r + (q - (q & 1)) / 2});
            }
    return cells;
}

inline int RadiusFor(int cells) {
    int radius = 0;
    while (1 + 3 * radius * (radius + 1) < cells) ++radius;
    return radius;
}

inline FieldModel MakeBoard(const std::vector<C>& coords, const std::vector<std::string>& stacks) {
    FieldModel board;
    for (std::size_t i = 0; i < coords.size(); ++i) {
        CellModel cell;
        cell.Chips = ChipText::FromUtf8(stacks[i]);
        board.Add(coords[i], std::move(cell));
    }
    return board;
}

inline FieldChangesSolverSettings Settings(int blockSize) {
    FieldChangesSolverSettings s;
    s.MaxBlockSize = blockSize;
    s.ScorePerChip = 1;
    s.Targets[static_cast<int>(PepperBombScoreElement::ChipsRemoves)] = 500;
    return s;
}

// Tops coloured so that no two neighbours share one (a greedy colouring of 7 letters).
inline std::vector<std::string> NoMergeStacks(const std::vector<C>& coords) {
    std::vector<char> colour(coords.size(), 0);
    for (std::size_t i = 0; i < coords.size(); ++i) {
        std::string used;
        for (const C& n : GameFieldHelpers::AdjacentCoordinates(coords[i]))
            for (std::size_t j = 0; j < i; ++j)
                if (coords[j] == n) used += colour[j];
        for (char c = 'a';; ++c)
            if (used.find(c) == std::string::npos) {
                colour[i] = c;
                break;
            }
    }
    std::vector<std::string> stacks;
    for (std::size_t i = 0; i < coords.size(); ++i) stacks.push_back(std::string("hg") + colour[i] + colour[i]);
    return stacks;
}

inline Fixture NoMerge(int cells) {
    const auto coords = Hexagon(RadiusFor(cells));
    return {"NoMerge/" + std::to_string(cells), {{MakeBoard(coords, NoMergeStacks(coords)), {coords[0]}, false}},
            Settings(10)};
}

inline std::string RandomStack(std::mt19937_64& rng, int colours, int minHeight, int maxHeight) {
    const int height = minHeight + static_cast<int>(rng() % static_cast<unsigned>(maxHeight - minHeight + 1));
    std::string stack;
    while (static_cast<int>(stack.size()) < height) {
        const char c = static_cast<char>('a' + rng() % static_cast<unsigned>(colours));
        const int run = 1 + static_cast<int>(rng() % 3);
        for (int k = 0; k < run && static_cast<int>(stack.size()) < height; ++k) stack += c;
    }
    return stack;
}

// A position as play leaves it: the board filled to the given share with stacks of 1
// to 6 chips, settled so that no two neighbouring stacks show the same top (every
// earlier turn has merged what it could; where the colours run out a pair may stay),
// and a stack of 2 to 6 chips dropped on a random free cell.
inline std::vector<Position> TypicalPositions(int cells, int colours, double density, std::uint64_t seed,
                                              int count = 1000) {
    const auto coords = Hexagon(RadiusFor(cells));
    std::vector<std::array<int, 6>> around(coords.size());
    for (std::size_t i = 0; i < coords.size(); ++i) {
        const auto adjacent = GameFieldHelpers::AdjacentCoordinates(coords[i]);
        for (int k = 0; k < 6; ++k) {
            const auto it = std::find(coords.begin(), coords.end(), adjacent[k]);
            around[i][k] = it == coords.end() ? -1 : static_cast<int>(it - coords.begin());
        }
    }
    std::mt19937_64 rng(seed);
    std::vector<Position> positions;
    for (int n = 0; n < count; ++n) {
        std::vector<std::string> stacks;
        std::vector<std::size_t> empty;
        for (std::size_t i = 0; i < coords.size(); ++i) {
            const bool filled = static_cast<double>(rng() >> 11) / 9007199254740992.0 < density;
            stacks.push_back(filled ? RandomStack(rng, colours, 1, 6) : std::string());
            if (!filled) empty.push_back(i);
        }
        for (std::size_t i = 0; i < coords.size(); ++i) {
            std::string& stack = stacks[i];
            if (stack.empty()) continue;
            std::string taken;
            for (const int j : around[i])
                if (j >= 0 && !stacks[j].empty()) taken += stacks[j].back();
            if (taken.find(stack.back()) == std::string::npos) continue;
            const std::size_t start = rng() % static_cast<unsigned>(colours);
            for (int k = 0; k < colours; ++k) {
                const char c = static_cast<char>('a' + (start + static_cast<std::size_t>(k)) % static_cast<std::size_t>(colours));
                if (taken.find(c) != std::string::npos) continue;
                const char old = stack.back();
                for (auto it = stack.rbegin(); it != stack.rend() && *it == old; ++it) *it = c;
                break;
            }
        }
        const std::size_t drop = empty.empty() ? rng() % coords.size() : empty[rng() % empty.size()];
        stacks[drop] += RandomStack(rng, colours, 2, 6);
        positions.push_back({MakeBoard(coords, stacks), {coords[drop]}, false});
    }
    return positions;
}

inline Fixture Typical(int cells, int colours, int rho10, int count = 1000) {
    return {"Typical/N:" + std::to_string(cells) + "/C:" + std::to_string(colours) + "/rho10:" + std::to_string(rho10),
            TypicalPositions(cells, colours, rho10 / 10.0, 1000003ull * static_cast<std::uint64_t>(cells) +
                                                              101ull * static_cast<std::uint64_t>(colours) +
                                                              static_cast<std::uint64_t>(rho10),
                             count),
            Settings(10)};
}

// The Typical fixtures measured: cells x colours x density.
inline constexpr int TypicalCells[] = {19, 61, 127};
inline constexpr int TypicalColours[] = {3, 5, 7};
inline constexpr int TypicalDensities[] = {5, 7, 9};

// M equal tops (up to 19) in one connected blob around the centre of a 61-cell board
// whose other cells cannot merge; each blob cell shows its own colour under the shared top.
inline Fixture Cluster(int m) {
    const auto coords = Hexagon(4);
    auto stacks = NoMergeStacks(coords);
    for (int i = 0; i < m; ++i) stacks[i] = std::string(1, static_cast<char>('A' + i)) + "z";
    return {"Cluster/" + std::to_string(m), {{MakeBoard(coords, stacks), {coords[0]}, false}}, Settings(100)};
}

// P pairs of equal tops, two columns apart, every cell in the changed list.
inline Fixture IndependentPairs(int pairs) {
    std::vector<C> coords;
    std::vector<std::string> stacks;
    std::vector<C> changed;
    for (int i = 0; i < pairs; ++i) {
        const C a{(i % 5) * 3, (i / 5) * 3};
        const C b{a.X, a.Y + 1};
        const std::string top(1, static_cast<char>('A' + i));
        coords.push_back(a);
        stacks.push_back("y" + top);
        coords.push_back(b);
        stacks.push_back("z" + top);
        changed.push_back(a);
        changed.push_back(b);
    }
    return {"IndependentPairs/" + std::to_string(pairs), {{MakeBoard(coords, stacks), changed, false}}, Settings(10)};
}

// A 6-wide rectangle of N cells, every stack two chips of one colour, with a block size
// no stack can reach: every order of merging the whole board is a result.
inline Fixture OneColour(int cells) {
    std::vector<C> coords;
    for (int i = 0; i < cells; ++i) coords.push_back({i % 6, i / 6});
    const std::vector<std::string> stacks(coords.size(), "aa");
    return {"OneColour/" + std::to_string(cells), {{MakeBoard(coords, stacks), {coords[coords.size() / 2]}, false}},
            Settings(1000)};
}

// Level presets as cell strings: the first solve of a level that can merge looks at
// every cell.
struct Preset {
    const char* name;
    std::vector<const char*> cells;
    const char* drop;
};

inline const std::vector<Preset>& Presets() {
    static const std::vector<Preset> presets = {
        {"opening",
         {"pos:0.0;stack:aab", "pos:0.1;stack:b", "pos:1.0;stack:cb", "pos:1.1", "pos:2.0;stack:ca", "pos:2.1",
          "pos:0.2", "pos:1.2;stack:a", "pos:2.2;stack:bc", "pos:3.0", "pos:3.1;stack:cc", "pos:3.2"},
         "pos:1.1"},
        {"planks",
         {"pos:0.0;stack:ab;w:1", "pos:0.1;stack:bb", "pos:1.0", "pos:1.1;stack:ab", "pos:2.0;stack:cc;m:3",
          "pos:2.1;stack:bca", "pos:0.2;stack:aa", "pos:1.2", "pos:2.2;stack:cab", "pos:3.0;pb:1", "pos:3.1;stack:bb",
          "pos:3.2;stack:ab", "pos:0.3;stack:cc", "pos:1.3;stack:ca", "pos:2.3", "pos:3.3;ch:True"},
         "pos:1.0"},
    };
    return presets;
}

inline Position PresetPosition(const Preset& preset, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    FieldModel board;
    for (const char* text : preset.cells) {
        const CellConfiguration cell = CellConfigurationExtensions::Parse(text);
        CellModel model;
        model.Chips = cell.Preset.value_or(ChipArray{});
        model.MovesToUnlock = cell.MovesToUnlock;
        model.WoodPlanks = model.InitWoodPlanks = cell.WoodPlanks;
        model.PepperBombs = cell.PepperBombs;
        model.CellLockedByChicken = cell.IsChickenOccupies;
        board.Add(cell.Coordinates(), std::move(model));
    }
    const C drop = CellConfigurationExtensions::Parse(preset.drop).Coordinates();
    const std::string stack = RandomStack(rng, 3, 2, 5);
    for (const char c : stack) board.AddChipsOnTop(drop, {static_cast<Chip>(c)});
    return {std::move(board), {drop}, true};
}

inline Fixture FirstMerge(int preset) {
    const Preset& p = Presets()[static_cast<std::size_t>(preset)];
    Fixture f{std::string("FirstMerge/") + p.name, {}, Settings(5)};
    for (std::uint64_t seed = 1; seed <= 100; ++seed) f.positions.push_back(PresetPosition(p, seed));
    return f;
}

} // namespace SolverFixtures
