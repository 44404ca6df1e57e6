#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace LevelEditorApp {

// Exit codes of level_editor.
enum ExitCode : int {
    kExitOk = 0,      // the loop ended (window closed, --frames reached) or --help
    kExitFailure = 1, // the editor could not start
    kExitUsage = 2,   // a bad command line: unknown flag, missing or malformed value
};

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<long> frames; // none: until the window closes (headless: one frame)
    std::optional<std::string> dataDir;
    std::optional<std::string> resourcesDir;
    std::optional<std::string> screenshot; // PNG of the last frame (needs a window)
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
// The text --help prints: every flag, the data-folder rule and the exit codes.
std::string UsageText();

} // namespace LevelEditorApp
