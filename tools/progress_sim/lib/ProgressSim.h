#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Time/DateTime.h"
#include "tools/progress_sim/lib/ProgressScript.h"

// progress_sim: a script of player steps run on the real win-streak and weekly-quests
// services over the profile of a data folder, on a clock that starts at a given time and moves
// only by "advance". One JSON line for the loaded profile ("step" "load", line 0), then one
// per step: "line", "step", "time", "level", "streak" and "weeklyQuests" (the records after
// the step), "analytics" (the events it sent) and "log" (the warnings and errors it logged).
// At the end the profile is written back as the game saves it (the old file becomes the
// backup; both written atomically).
namespace ProgressSim {

struct Options {
    std::filesystem::path dataDir;
    Engine::DateTime now;
    std::uint32_t seed = 1;
    Script script;
};

enum ExitCode : int { Done = 0, NotSaved = 1, BadInput = 2 };

// Runs the script; the lines go to `out`, a profile that cannot be loaded safely or written
// to `err` (NotSaved).
int Run(const Options& options, std::ostream& out, std::ostream& err);

// The command line: progress_sim --data-dir DIR --now TIME --script FILE [--seed N].
// Bad arguments or a bad script: one short line and the usage on `err`, BadInput.
int Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace ProgressSim
