/*
 * Turns the program's arguments into options or one error line, finds the game server's URL, and
 * holds the help text. The shared flag reader sees an argument first, and the editor's own two
 * flags are tried when it declines. Parsing ends at the first error or at the help flag, so later
 * arguments are not looked at. The environment is read when the URL is asked for, not while
 * parsing.
 */
#include "apps/level_editor/Cli/CommandLine.h"

#include <cstdlib>

namespace LevelEditorApp {

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    ParsedCommandLine parsed;
    CommandLine& options = parsed.options;
    std::string& error = parsed.error;
    for (std::size_t i = 0; i < arguments.size() && error.empty() && !options.help; ++i) {
        // A value given as a separate argument is stepped over through i, so the loop's ++i lands
        // on the next flag rather than on the value.
        if (options.Read(arguments, i, error)) continue;
        std::string value;
        if (CommandLine::TakeValue(arguments, i, "--screenshot", value, error)) {
            // A match with a missing value also returns true, with error set; the option then
            // stays unset and the loop ends.
            if (error.empty()) options.screenshot = value;
        } else if (CommandLine::TakeValue(arguments, i, "--game-server-url", value, error)) {
            if (error.empty()) options.gameServerUrl = value;
        } else {
            error.append("unknown argument '").append(arguments[i]).append("'");
        }
    }
    return parsed;
}

std::optional<std::string> GameServerUrl(const CommandLine& options) {
    // An empty value counts as not given, so "--game-server-url=" still falls through to the
    // environment variable.
    if (options.gameServerUrl && !options.gameServerUrl->empty()) return options.gameServerUrl;
    const char* variable = std::getenv("HEXGAME_GAME_SERVER_URL");
    if (variable != nullptr && *variable != '\0') return std::string(variable);
    return std::nullopt;
}

std::string UsageText() {
    return "Usage: level_editor [options]\n"
           "\n"
           "The level editor: a board of 91 cells placed with the right mouse button and selected\n"
           "with the left, the selected cell's lock and chips, and the level's settings.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR       the persistent-data folder (settings)\n"
           "  --resources-dir DIR  the built-in resources folder\n"
           "  --headless           no window, even when a display exists\n"
           "  --frames N           stop after N frames (headless default: 1; window: until closed)\n"
           "  --screenshot FILE    write the last frame as PNG (needs a window)\n"
           "  --game-server-url URL  the game server holding the level-layout service (else\n"
           "                       $HEXGAME_GAME_SERVER_URL; plain http only to a loopback host)\n"
           "  --help, -h           this text\n"
           "\n"
           "Level-layout service: the user token is read from $HEXGAME_LEVEL_LAYOUT_USER_TOKEN at\n"
           "start; without one nothing is sent.\n"
           "\n"
           "Data folder: --data-dir, else $HEXGAME_DATA_DIR, else $XDG_DATA_HOME/hexgame (when\n"
           "XDG_DATA_HOME is an absolute path), else ~/.local/share/hexgame; resources:\n"
           "--resources-dir, else $HEXGAME_RESOURCES_DIR, else the repository's resources/.\n"
           "\n"
           "Exit status: 0 done, 1 the editor could not start, 2 a bad command line.\n";
}

} // namespace LevelEditorApp
