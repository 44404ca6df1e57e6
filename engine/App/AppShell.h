#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/App/Runtime.h"
#include "engine/Storage/DataFolders.h"

// What every program does around its own run: the exit codes, main's handling of the parsed
// command line, the runtime's options over the data folders and the end of the loop.
namespace Engine::AppShell {

enum ExitCode : int {
    kExitOk = 0,      // the loop ended (window closed, --frames reached) or --help
    kExitFailure = 1, // the program could not start
    kExitUsage = 2,   // a bad command line: unknown flag, missing or malformed value
};

// A program's main after parsing: an `error` prints "<program>: <error>", a blank line and the
// usage on stderr (kExitUsage); else `help` prints the usage on stdout (kExitOk); else `run`'s
// exit code, an exception out of it logged with "Starting <program>" (kExitFailure).
int Main(std::string_view program, const std::string& error, bool help, const std::string& usage,
         const std::function<int()>& run);

// The runtime's options over the folders: their paths and the settings store
// "settings.sqlite3" of the persistent-data folder.
RuntimeOptions Options(const DataFolders& folders, bool headless);

// Settings saved, then the runtime shut down (quit messages first).
void ShutDown(Runtime& runtime);

// The loop's tail: `frames` run (-1: until the window closes), `afterLoop` called, the runtime
// shut down and "<program>: ran <n> frames in a window|headless" printed; kExitOk.
int RunToEnd(Runtime& runtime, long frames, std::string_view program, bool windowed,
             const std::function<void()>& afterLoop = {});

} // namespace Engine::AppShell
