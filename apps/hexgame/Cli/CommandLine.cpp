/*
 * Turns the program's arguments into a CommandLine, holds the help text, and settles which
 * development setting applies when a flag and an environment variable can both give it. Parsing
 * comes first: the shared flags get the first look at an argument, the game's own flags follow,
 * and rules about pairs of flags wait until the loop has ended. The lookups take the parsed
 * options and read the environment at call time without storing anything, so main can ask for a
 * URL to check it and the start-up can ask again.
 */
#include "apps/hexgame/Cli/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace Hexgame {

namespace {
// A static function reached through CommandLine, so the parser can call it without an object or a
// qualified name.
constexpr auto TakeValue = &CommandLine::TakeValue;
} // namespace

// Stops at the first error or at a help flag, so one problem is reported per run and "--help
// --bogus" gives help with no error. Strings are copied out of the arguments, so the result
// doesn't depend on them afterwards. When a flag with a value is repeated, the last one wins.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    ParsedCommandLine parsed;
    CommandLine& options = parsed.options;
    std::string& error = parsed.error;
    for (std::size_t i = 0; i < arguments.size() && error.empty() && !options.help; ++i) {
        // Must come before the chain below: that chain ends in errors for whatever it doesn't
        // know, and would reject a shared flag. This call is also what sets options.help, which
        // the loop condition tests.
        if (options.Read(arguments, i, error)) continue;
        std::string_view arg = arguments[i];
        std::string value;
        // A true result means the flag matched, not that its value is usable. The error is
        // therefore tested before storing, here and in the branches like it, and the option stays
        // unset on failure.
        if (TakeValue(arguments, i, "--game-server-url", value, error)) {
            if (error.empty()) options.gameServerUrl = value;
        } else if (TakeValue(arguments, i, "--liveops-url", value, error)) {
            if (error.empty()) options.liveOpsUrl = value;
        } else if (TakeValue(arguments, i, "--store-script", value, error)) {
            if (error.empty()) options.storeScript = value;
        } else if (TakeValue(arguments, i, "--push-token-url", value, error)) {
            if (error.empty()) options.pushTokenUrl = value;
        } else if (TakeValue(arguments, i, "--reachability", value, error)) {
            // Leaves the argument loop with the error already set; going on would test a value
            // that was not read and append a second message to the first.
            if (!error.empty()) break;
            if (value != "none" && value != "carrier" && value != "local")
                error.append("--reachability takes none, carrier or local, got '").append(value).append("'");
            else
                options.reachability = value;
        } else if (TakeValue(arguments, i, "--test-ads", value, error)) {
            if (!error.empty()) break;
            if (value != "fill" && value != "no-fill")
                error.append("--test-ads takes fill or no-fill, got '").append(value).append("'");
            else
                options.testAds = value;
        } else if (arg == "--boot-report") {
            options.bootReport = true;
        } else if (arg == "--consent-required") {
            options.consentRequired = true;
        } else if (arg == "--liveops-debug") {
            options.liveOpsDebug = true;
        } else if (arg == "--show-level") {
            // The flag sits at i and its two values at i + 1 and i + 2, so i + 2 must be a valid
            // index. With three arguments and i = 0, 2 >= 3 is false and both values are read;
            // with two arguments, 2 >= 2 reports the error.
            if (i + 2 >= arguments.size()) {
                error.append("--show-level needs a levels file and a level id");
                break;
            }
            // File and id are set together, and later code relies on it: Run tests just
            // showLevelFile before it dereferences both.
            options.showLevelFile = std::string(arguments[++i]);
            options.showLevelId = std::string(arguments[++i]);
        } else if (arg == "--play-level") {
            if (i + 2 >= arguments.size()) {
                error.append("--play-level needs a levels file and a level id");
                break;
            }
            // Each ++i consumes one value and leaves i on the id, so the loop's own increment
            // moves on to the next flag. Whether the level exists is found out later, in
            // PlayLevel.
            options.playLevelFile = std::string(arguments[++i]);
            options.playLevelId = std::string(arguments[++i]);
        } else if (arg == "--scripted-drag") {
            if (i + 3 >= arguments.size()) {
                error.append("--scripted-drag needs a slot and a cell's X and Y");
                break;
            }
            int numbers[3] = {0, 0, 0};
            // Reads slot, X and Y in that order: "--scripted-drag 0 2 -1" gives {0, 2, -1}.
            // Negative numbers pass, as the range of slots and cells is not checked here.
            for (int& n : numbers) {
                const std::string_view text = arguments[++i];
                auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
                // Both tests are needed: ec catches empty text, text with no leading number and a
                // number too large for int, while ptr catches leftovers. "3x" parses as 3 without
                // an error, but ptr stops at the x.
                if (ec != std::errc{} || ptr != text.data() + text.size()) {
                    error.append("--scripted-drag takes whole numbers, got '").append(text).append("'");
                    break;
                }
            }
            // The break above leaves just the loop over the numbers. This one leaves the argument
            // loop, so a partly read drag is not stored.
            if (!error.empty()) break;
            options.scriptedDrag = CommandLine::Drag{numbers[0], numbers[1], numbers[2]};
        } else if (TakeValue(arguments, i, "--screenshot", value, error)) {
            if (error.empty()) options.screenshot = value;
        } else if (!arg.empty() && arg.front() == '-') {
            // A lone "-" also ends up here, while an empty argument goes to the branch below,
            // because front() may not be called on it.
            error.append("unknown option '").append(arg).append("'");
        } else {
            error.append("unexpected argument '").append(arg).append("'");
        }
    }
    if (options.help) return parsed;
    // A --help after an error still shows the usage, without the error.
    if (error.empty() && options.screenshot && options.bootReport) error = "--screenshot and --boot-report exclude each other";
    // Checked after the loop so that the two flags may come in either order. PlayLevel is the one
    // place that performs the drag; on other runs it would be silently ignored.
    if (error.empty() && options.scriptedDrag && !options.playLevelFile) error = "--scripted-drag needs --play-level";
    // Run tests showLevelFile first and playLevelFile in its else branch, so with both set the
    // level to play would be ignored.
    if (error.empty() && options.showLevelFile && options.playLevelFile)
        error = "--show-level and --play-level exclude each other";
    // The loop stopped at the error, so a later help flag has not been seen yet. For "--bogus
    // --help" it ended at i = 0 with an unknown option; this scan finds --help and replaces the
    // whole result.
    if (!error.empty())
        for (std::string_view arg : arguments)
            if (arg == "--help" || arg == "-h") {
                // Clears the options read so far together with the error, since error refers to a
                // member of parsed.
                parsed = {};
                parsed.options.help = true;
            }
    return parsed;
}

// Also printed after the reason when main refuses a URL.
std::string UsageText() {
    // The defaults and exit codes named here are repeated by hand: 3000 frames stands in
    // BootReport and ShotOfFirstActivity, 3 in ShootLastFrame. Change them together.
    return "Usage: hexgame [options]\n"
           "\n"
           "Starts the game: a window when a display is available, else the headless loop.\n"
           "\n"
           "Options:\n"
           "  -h, --help             print this text and exit\n"
           "  --headless             run the frame loop without a window, even with a display\n"
           "  --frames N             stop after N frames (N >= 0); without it a window runs\n"
           "                         until it is closed and the headless loop runs one frame\n"
           "  --data-dir DIR         the persistent-data folder (settings, saves, caches)\n"
           "  --resources-dir DIR    the folder of the built-in data\n"
           "  --game-server-url URL  the game server to talk to (development)\n"
           "  --liveops-url URL      the live-operations service to talk to (development)\n"
           "  --liveops-debug        the live-operations client's debug log lines (development):\n"
           "                         each call and answer, and why a call failed (an error\n"
           "                         code, a refused, cut or oversize answer, a redirect loop)\n"
           "  --store-script FILE    the device store's prices and purchase outcomes, as JSON\n"
           "                         (development; also $HEXGAME_STORE_SCRIPT); without it\n"
           "                         each product sells at its catalogue price in USD after\n"
           "                         500 ms; an unreadable or invalid file exits 2\n"
           "  --push-token-url URL   the push-token service to report to (development)\n"
           "  --reachability none|carrier|local  the network the device reports (development;\n"
           "                         also $HEXGAME_REACHABILITY): none makes every start-up\n"
           "                         wait end after 1 ms\n"
           "  --test-ads fill|no-fill  answer every request of the test ad provider 1 s later\n"
           "                         with a test ad or a failed load (development; also\n"
           "                         $HEXGAME_TEST_ADS); each test ad shows a \"Test ad\" card\n"
           "  --consent-required     the consent form's stand-in asks for consent until the\n"
           "                         player answers it (development; also\n"
           "                         $HEXGAME_CONSENT_REQUIRED): the form is drawn in the\n"
           "                         window and accepted by script headless\n"
           "  --boot-report          run until the loading screen is gone, then print one\n"
           "                         JSON line: the first activity, the wall and CPU ms from\n"
           "                         main and the frames until it was ready, the scenes\n"
           "                         opened and the analytics events sent; exit 1 when no\n"
           "                         activity is ready within --frames (default 3000)\n"
           "  --show-level FILE ID   build the board of level ID of the levels file FILE and\n"
           "                         show it; prints where each cell's top chip is drawn\n"
           "  --play-level FILE ID   play level ID of the levels file FILE: drag the stacks of\n"
           "                         the hand onto the board with the mouse\n"
           "  --screenshot PNG       write a frame to PNG and stop (needs a window): with\n"
           "                         --show-level or --play-level the last one (--frames\n"
           "                         defaults to 3), else the first activity's once the\n"
           "                         loading screen is gone (within --frames, default 3000)\n"
           "  --scripted-drag SLOT X Y  (tests) with --play-level: drop hand slot SLOT on cell\n"
           "                         X,Y through scripted pointer input, then print the board\n"
           "  Values may also follow an equals sign: --frames=10.\n"
           "\n"
           "Data folder: --data-dir, else $HEXGAME_DATA_DIR, else $XDG_DATA_HOME/hexgame (when\n"
           "XDG_DATA_HOME is an absolute path), else ~/.local/share/hexgame; it is created\n"
           "(mode 0700) when missing. Resources: --resources-dir, else $HEXGAME_RESOURCES_DIR,\n"
           "else the repository's resources/ folder. Game server: --game-server-url, else\n"
           "$HEXGAME_GAME_SERVER_URL, else the built-in configuration's, whose reserved hosts\n"
           "never answer (the game then plays offline); only https, or http to a loopback\n"
           "host, is accepted. Live operations: --liveops-url, else $HEXGAME_LIVEOPS_URL, else\n"
           "the built-in configuration's (reserved hosts as well), with the same rule; a URL\n"
           "refused by it is a bad command line. Push tokens: --push-token-url, else\n"
           "$HEXGAME_PUSH_TOKEN_URL, else the built-in hosts (reserved, never answering), with\n"
           "the same rule. Empty values count as absent.\n"
           "\n"
           "Exit codes:\n"
           "  0  the game ended normally (window closed, --frames reached) or --help\n"
           "  1  the game could not start\n"
           "  2  bad command line (unknown option, missing or malformed value)\n";
}

// The flag's value needs no second check, as the parser accepted just the three words. The
// variable is compared here, case included: "Carrier" counts as absent and raises no error, unlike
// the same word given to the flag.
std::optional<std::string> Reachability(const CommandLine& options) {
    if (options.reachability) return options.reachability;
    const char* value = std::getenv("HEXGAME_REACHABILITY");
    if (!value || !*value) return std::nullopt;
    const std::string text(value);
    if (text == "none" || text == "carrier" || text == "local") return text;
    return std::nullopt;
}

// Run starts the test ads driver only when this returns a value, and passes it whether that value
// is "fill".
std::optional<std::string> TestAds(const CommandLine& options) {
    if (options.testAds) return options.testAds;
    const char* value = std::getenv("HEXGAME_TEST_ADS");
    if (!value || !*value) return std::nullopt;
    const std::string text(value);
    if (text == "fill" || text == "no-fill") return text;
    return std::nullopt;
}

// The flag can only switch consent on; it can't undo the variable. Just the exact text "0" means
// no, so "false" or "00" still asks for consent.
bool ConsentRequired(const CommandLine& options) {
    if (options.consentRequired) return true;
    const char* value = std::getenv("HEXGAME_CONSENT_REQUIRED");
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// An empty flag value falls through to the variable instead of hiding it. The variable's text is
// copied, because getenv returns a pointer into storage the caller doesn't own.
std::optional<std::string> GameServerUrl(const CommandLine& options) {
    if (options.gameServerUrl && !options.gameServerUrl->empty()) return options.gameServerUrl;
    const char* variable = std::getenv("HEXGAME_GAME_SERVER_URL");
    if (variable != nullptr && *variable != '\0') return std::string(variable);
    return std::nullopt;
}

// The result replaces both the production and the staging host for the run, after main has checked
// that the URL is allowed.
std::optional<std::string> PushTokenUrl(const CommandLine& options) {
    if (options.pushTokenUrl && !options.pushTokenUrl->empty()) return options.pushTokenUrl;
    const char* variable = std::getenv("HEXGAME_PUSH_TOKEN_URL");
    if (variable != nullptr && *variable != '\0') return std::string(variable);
    return std::nullopt;
}

// Called twice on a plain start: main checks the URL and exits with the usage code if it is
// refused, then OverrideLiveOps asks again and writes it into the configuration.
std::optional<std::string> LiveOpsUrl(const CommandLine& options) {
    if (options.liveOpsUrl && !options.liveOpsUrl->empty()) return options.liveOpsUrl;
    const char* variable = std::getenv("HEXGAME_LIVEOPS_URL");
    if (variable != nullptr && *variable != '\0') return std::string(variable);
    return std::nullopt;
}

// Gives a file name without opening it. Run loads the file on a plain start and exits with the
// usage code when that fails; the level tools don't ask for it.
std::optional<std::string> StoreScriptFile(const CommandLine& options) {
    if (options.storeScript && !options.storeScript->empty()) return options.storeScript;
    const char* variable = std::getenv("HEXGAME_STORE_SCRIPT");
    if (variable != nullptr && *variable != '\0') return std::string(variable);
    return std::nullopt;
}

} // namespace Hexgame
