#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/App/CommandLineFlags.h"

namespace Hexgame {

// The shared flags and the game's own. Exit codes: Engine::AppShell's.
struct CommandLine : Engine::CommandLineFlags {
    std::optional<std::string> gameServerUrl;
    std::optional<std::string> liveOpsUrl;
    std::optional<std::string> storeScript;
    std::optional<std::string> pushTokenUrl;
    std::optional<std::string> reachability; // "none", "carrier" or "local"
    std::optional<std::string> testAds;      // "fill" or "no-fill"
    bool bootReport = false;
    bool consentRequired = false;
    bool liveOpsDebug = false; // the live-operations client's debug log lines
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

// The test ads' answer to each loading unit of the test provider: --test-ads, else
// $HEXGAME_TEST_ADS when it is "fill" or "no-fill"; none otherwise.
std::optional<std::string> TestAds(const CommandLine& options);

// Whether the consent form's stand-in asks for consent (until it is answered): --consent-required,
// else $HEXGAME_CONSENT_REQUIRED set to anything but empty or "0".
bool ConsentRequired(const CommandLine& options);

// The development override of the live-operations service's URL: --liveops-url, else
// $HEXGAME_LIVEOPS_URL; none when both are absent or empty.
std::optional<std::string> LiveOpsUrl(const CommandLine& options);

// The store script file: --store-script, else $HEXGAME_STORE_SCRIPT (empty: none).
std::optional<std::string> StoreScriptFile(const CommandLine& options);

// The development override of the push-token service's URL (both of its hosts):
// --push-token-url, else $HEXGAME_PUSH_TOKEN_URL; none when both are absent or empty.
std::optional<std::string> PushTokenUrl(const CommandLine& options);

} // namespace Hexgame
