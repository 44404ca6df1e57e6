#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Hexgame {

// Exit codes of hexgame.
enum ExitCode : int {
    kExitOk = 0,       // the loop ended (window closed, --frames reached) or --help
    kExitFailure = 1,  // the game could not start
    kExitUsage = 2,    // a bad command line: unknown flag, missing or malformed value
};

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<long> frames; // none: until the window closes (headless: one frame)
    std::optional<std::string> dataDir;
    std::optional<std::string> resourcesDir;
    std::optional<std::string> gameServerUrl;
    std::optional<std::string> liveOpsUrl;
    std::optional<std::string> reachability; // "none", "carrier" or "local"
    bool bootReport = false;
    // --show-level FILE ID: the board of one level of a levels file, to look at.
    std::optional<std::string> showLevelFile;
    std::optional<std::string> showLevelId;
    std::optional<std::string> screenshot; // PNG of the last level frame, or of the first activity
    // --play-level FILE ID: plays one level of a levels file with the mouse (or headless).
    std::optional<std::string> playLevelFile;
    std::optional<std::string> playLevelId;
    // --scripted-drag SLOT X Y (tests): with --play-level, drags hand slot SLOT onto cell
    // (X, Y) through the engine's scripted input instead of the window's.
    struct Drag {
        int slot = 0;
        int x = 0;
        int y = 0;
    };
    std::optional<Drag> scriptedDrag;
};

struct ParsedCommandLine {
    CommandLine options;
    // Empty when the command line is good; otherwise what is wrong with it, one line.
    std::string error;
};

// Reads the arguments after the program name. Flags take their value as the next argument
// or after "=" ("--frames 5", "--frames=5"). An unknown flag, a stray argument, a missing
// value or a bad number is an error; --help wins over everything after it is seen.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

// The text --help prints: every flag, the data-folder rule and the exit codes.
std::string UsageText();

// The development override of the device's reachability: --reachability, else
// $HEXGAME_REACHABILITY ("none", "carrier" or "local"; anything else counts as absent).
std::optional<std::string> Reachability(const CommandLine& options);

// The development override of the game server's URL: --game-server-url, else
// $HEXGAME_GAME_SERVER_URL; none when both are absent or empty.
std::optional<std::string> GameServerUrl(const CommandLine& options);

// The development override of the live-operations service's URL: --liveops-url, else
// $HEXGAME_LIVEOPS_URL; none when both are absent or empty.
std::optional<std::string> LiveOpsUrl(const CommandLine& options);

} // namespace Hexgame
