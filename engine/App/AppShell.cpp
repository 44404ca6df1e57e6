/*
 * Wraps a program's run from the parsed command line to the exit code. Main decides whether to run
 * at all and turns an exception into a failure code; Options prepares the runtime's settings and
 * paths; RunToEnd drives the loop and closes the runtime through ShutDown.
 */
#include "engine/App/AppShell.h"

#include <cstdio>
#include <exception>

#include "engine/Core/Log.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Storage/SqliteSettingsStore.h"

namespace Engine::AppShell {

int Main(std::string_view program, const std::string& error, bool help, const std::string& usage,
         const std::function<int()>& run) {
    const std::string name(program);
    // Tested before help, so a bad command line that also asks for help still ends with
    // kExitUsage.
    if (!error.empty()) {
        std::fprintf(stderr, "%s: %s\n\n%s", name.c_str(), error.c_str(), usage.c_str());
        return kExitUsage;
    }
    if (help) {
        std::fputs(usage.c_str(), stdout);
        return kExitOk;
    }
    try {
        return run();
    } catch (...) {
        Log::Exception(std::current_exception(), "Starting " + name);
        return kExitFailure;
    }
}

RuntimeOptions Options(const DataFolders& folders, bool headless) {
    RuntimeOptions options;
    options.headless = headless;
    options.persistentDataPath = folders.persistentData;
    options.resourcesPath = folders.resources;
    options.settings = OpenSettingsStore(folders.persistentData / "settings.sqlite3");
    return options;
}

void ShutDown(Runtime& runtime) {
    runtime.Settings().Save();
    runtime.Shutdown();
}

int RunToEnd(Runtime& runtime, long frames, std::string_view program, bool windowed,
             const std::function<void()>& afterLoop) {
    const long ran = runtime.Run(frames);
    // Called before ShutDown, so the callback can still use the running runtime.
    if (afterLoop) afterLoop();
    ShutDown(runtime);
    // A string_view need not end in a zero byte, so its length is passed along.
    std::printf("%.*s: ran %ld frames %s\n", static_cast<int>(program.size()), program.data(), ran,
                windowed ? "in a window" : "headless");
    return kExitOk;
}

} // namespace Engine::AppShell
