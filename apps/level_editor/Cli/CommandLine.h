#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/App/CommandLineFlags.h"

namespace LevelEditorApp {

// The shared flags and the editor's own. Exit codes: Engine::AppShell's.
struct CommandLine : Engine::CommandLineFlags {
    std::optional<std::string> screenshot; // PNG of the last frame (needs a window)
    std::optional<std::string> gameServerUrl; // the level-layout service's host for the run
};

struct ParsedCommandLine {
    CommandLine options;
    // Empty when the command line is good; otherwise what is wrong with it, one line.
    std::string error;
};

// Reads the arguments after the program name. Flags take their value as the next argument
// or after "=" ("--frames 5", "--frames=5"). An unknown flag, a stray argument, a missing
// value or a bad number is an error; --help wins once it is seen.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);
// --game-server-url when given and not empty, else $HEXGAME_GAME_SERVER_URL when set and not
// empty, else none.
std::optional<std::string> GameServerUrl(const CommandLine& options);
// The text --help prints: every flag, the data-folder rule and the exit codes.
std::string UsageText();

} // namespace LevelEditorApp
