#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Sources/Runtime/Activities/GameField/Solver/SolverDocument.h"
#include "game/Sources/Runtime/Configuration/CellUnlockScoreTableConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameplayMechanicsConfiguration.h"
#include "game/Sources/Runtime/Activities/GameField/Turn/LevelPlaySetup.h"

namespace Autoplay {

using HandRecords = Client::Runtime::LevelPlaySetup::HandRecords;

enum class PlayerKind { Random, Greedy };

struct RunOptions {
    PlayerKind Player = PlayerKind::Random;
    std::uint32_t Seed = 1; // the engine random source and the player's generator
    int MaxMoves = 300;
    int FrameBound = 20000;  // frames without progress before a run is stuck
    bool CheckTurns = false; // compare the views with the solver's final board after each turn
    // Draw every frame (a headless renderer) and, 1.5 s after each turn, compare what the last
    // frame drew with the level (tests/support/SettledFrame.h).
    bool CheckFrames = false;
    // Play-ons the game-over popup grants a run (a full board then empties four cells and the
    // run goes on); 0: a full board is the loss.
    int PlayOns = 0;
    // The scores of the cells locked by a score table; without one such a lock counts as not
    // set and the cell's next lock decides.
    std::shared_ptr<const Client::Runtime::CellUnlockScoreTableConfiguration> ScoreTable;
    // Where pepper-bomb rockets fly; none: the game's built-in targets.
    std::shared_ptr<const Client::Runtime::GameplayMechanicsConfiguration> PepperTargets;
};

struct RunReport {
    std::uint32_t Seed = 0;
    std::string Outcome; // "win", "loss", "cap" or "stuck"
    int Moves = 0;
    int PlayOns = 0;            // play-ons taken
    bool LevelWonPopup = false; // a win: the level-won popup came up and its continue was pressed
    int HandsGenerated = 0;
    std::map<std::string, int> HandAlgorithms;
    double SolverSeconds = 0.0;
    int CheckedTurns = 0;
    int RocketTurns = 0; // with --check: solved turns that launched pepper-bomb rockets
    std::vector<std::string> Mismatches; // turns whose views differ from the solver's board
    int CheckedFrames = 0;
    std::vector<std::string> FrameMismatches; // turns whose settled frame differs from the level

    nlohmann::ordered_json ToJson() const;
    friend bool operator==(const RunReport&, const RunReport&) = default;
};

// Plays one run of the level through the game-field scene ("Activity_Main", its start-up,
// trees and popups) in a fresh headless runtime on a fake clock: drops with scripted pointer
// input, one drop at a time, each after the turn has ended and the hand shows. The popups are
// answered as their stand-ins allow: continue on the level-won popup; on the game-over popup a
// play-on while options.PlayOns lasts, else the loss.
RunReport PlayOnce(const Client::Runtime::SolverDocument::Document& document, const HandRecords& records,
                   const RunOptions& options);

// Per level: the share of wins and the median moves of the runs.
nlohmann::ordered_json Summary(const std::vector<RunReport>& runs);

} // namespace Autoplay
